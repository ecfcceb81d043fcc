/*
 * Keeps two point lists, indexed 0 and 1, and maps dB pairs onto a margin-inset plot area. Every
 * edit calls update() to repaint.
 */
#include "TransferPlot.h"
#include <QPainter>
namespace marlo {
// Provisional: replaced by the full control.
TransferPlot::TransferPlot(QWidget *parent, const QString &name) : QWidget(parent) { setObjectName(name); }
// A negative count removes nothing, and a count above the size removes every point. at() throws
// std::out_of_range for a channel other than 0 or 1.
void TransferPlot::DeletePoints(int channel, int count) { auto &v = m_channels.at(channel); v.erase(v.begin(), v.begin() + std::min<size_t>(size_t(std::max(count, 0)), v.size())); update(); }
void TransferPlot::AddXY(int channel, double x, double y) { m_channels.at(channel).push_back({x, y}); update(); }
const std::vector<QPointF> &TransferPlot::Points(int channel) const { return m_channels.at(channel); }
int TransferPlot::Count(int channel) const { return int(m_channels.at(channel).size()); }
// Maps -100..20 dB linearly, with y flipped so higher levels sit higher. For example, x = -40 is
// 60/120 of the axis, so it lands half the width right of left().
QPointF TransferPlot::DataToPixel(QPointF d) const { QRect r = PlotRect(); return {r.left() + (d.x() - AxisMin) / (AxisMax - AxisMin) * r.width(), r.bottom() - (d.y() - AxisMin) / (AxisMax - AxisMin) * r.height()}; }
// Margins are 30 px left, 10 top, 10 right and 20 bottom.
QRect TransferPlot::PlotRect() const { return rect().adjusted(30, 10, -10, -20); }
void TransferPlot::paintEvent(QPaintEvent *) { QPainter p(this); p.fillRect(rect(), Qt::black); }
}
