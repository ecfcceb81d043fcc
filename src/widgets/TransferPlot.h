#pragma once
// The transfer-curve plot of the Gate, Comp and Limit pages (`ip` controls):
// input level in dB across, output level up, both -100..+20 dB with a grid.
// Channel 0 is the curve (white), channel 1 one marker point (light red).
// The plot only shows what it is given; it takes no mouse input.
#include <QColor>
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
    static constexpr int ChannelCount = 2;
    static constexpr double XLabelStep = 20.0;
    static constexpr double YLabelStep = 10.0;
    static constexpr int CurveWidth = 2;
    static constexpr int MarkerSize = 5;
    static constexpr int MarkerPenWidth = 3;
    static QColor MarkerColour();

    TransferPlot(QWidget *parent, const QString &name);

    // Removes up to `count` points from the start of a channel; never more
    // than it holds. A channel outside 0..1 is ignored.
    void DeletePoints(int channel, int count);
    void AddXY(int channel, double x, double y);
    // An empty list for a channel outside 0..1.
    const std::vector<QPointF> &Points(int channel) const;
    int Count(int channel) const;

    // Data (dB, dB) to control pixels and back.
    QPointF DataToPixel(QPointF data) const;
    QPointF PixelToData(QPointF pixel) const;
    QRect PlotRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static bool validChannel(int channel) { return channel >= 0 && channel < ChannelCount; }
    std::array<std::vector<QPointF>, ChannelCount> m_channels;
};

} // namespace marlo
