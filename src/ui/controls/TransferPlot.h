#pragma once
// The transfer-curve plot of the Gate, Comp and Limit pages (`ip` controls):
// input level in dB across, output level up, both -100..+20 dB with a grid.
// Channel 0 is the curve (white), channel 1 one marker point (light red).
#include <QPointF>
#include <QWidget>

#include <array>
#include <vector>

namespace marlo {

class TransferPlot : public QWidget
{
    Q_OBJECT
public:
    static constexpr double AxisMin = -100.0;
    static constexpr double AxisMax = 20.0;

    TransferPlot(QWidget *parent, const QString &name);

    // Removes up to `count` points from the start of a channel.
    void DeletePoints(int channel, int count);
    void AddXY(int channel, double x, double y);
    const std::vector<QPointF> &Points(int channel) const;
    int Count(int channel) const;

    // Data (dB, dB) to control pixels and back.
    QPointF DataToPixel(QPointF data) const;
    QRect PlotRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<std::vector<QPointF>, 2> m_channels;
};

} // namespace marlo
