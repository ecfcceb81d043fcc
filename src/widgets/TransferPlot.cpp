#include "widgets/TransferPlot.h"

#include "curves/controls/TColorRef.h"
#include "widgets/Theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace marlo {

namespace {
// The marker's colour as the processor-side tables give it.
constexpr std::uint32_t MarkerTColor = 8421631;
constexpr int MarginTop = 8;
constexpr int MarginRight = 14;
constexpr int LabelGap = 4;

QString dbLabel(double value)
{
    return QString::number(int(std::lround(value)));
}
} // namespace

QColor TransferPlot::MarkerColour()
{
    return colorFromTColor(MarkerTColor);
}

TransferPlot::TransferPlot(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    setFont(theme::UiFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TransferPlot::DeletePoints(int channel, int count)
{
    if (!validChannel(channel) || count <= 0)
        return;
    auto &points = m_channels[std::size_t(channel)];
    const auto removed = std::min(points.size(), std::size_t(count));
    points.erase(points.begin(), points.begin() + std::ptrdiff_t(removed));
    update();
}

void TransferPlot::AddXY(int channel, double x, double y)
{
    if (!validChannel(channel))
        return;
    m_channels[std::size_t(channel)].push_back({x, y});
    update();
}

const std::vector<QPointF> &TransferPlot::Points(int channel) const
{
    static const std::vector<QPointF> none;
    return validChannel(channel) ? m_channels[std::size_t(channel)] : none;
}

int TransferPlot::Count(int channel) const
{
    return int(Points(channel).size());
}

QRect TransferPlot::PlotRect() const
{
    // Room left of the grid for the widest y label and below it for the x
    // labels, from the font actually used.
    const QFontMetrics metrics(font());
    const int left = metrics.horizontalAdvance(QStringLiteral("-100")) + 2 * LabelGap;
    const int bottom = metrics.height() + LabelGap;
    return QRect(QPoint(left, MarginTop), QPoint(width() - 1 - MarginRight, height() - 1 - bottom));
}

// The data range spans the grid from its first to its last pixel row and
// column, so both ends of each axis are drawn on the grid's edge.
QPointF TransferPlot::DataToPixel(QPointF data) const
{
    const QRect r = PlotRect();
    const double span = AxisMax - AxisMin;
    return {r.left() + (data.x() - AxisMin) / span * (r.right() - r.left()),
            r.bottom() - (data.y() - AxisMin) / span * (r.bottom() - r.top())};
}

QPointF TransferPlot::PixelToData(QPointF pixel) const
{
    const QRect r = PlotRect();
    const double span = AxisMax - AxisMin;
    return {AxisMin + (pixel.x() - r.left()) / (r.right() - r.left()) * span,
            AxisMin + (r.bottom() - pixel.y()) / (r.bottom() - r.top()) * span};
}

void TransferPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), theme::GroupFill);
    const QRect plot = PlotRect();
    if (plot.width() < 2 || plot.height() < 2)
        return;
    painter.fillRect(plot, theme::PlotFill);
    const QFontMetrics metrics(font());

    // Grid and labels, counted down from the top end so that a line always
    // sits on +20 whatever the step.
    painter.setFont(font());
    for (double v = AxisMax; v >= AxisMin - 1e-9; v -= YLabelStep) {
        const double y = std::round(DataToPixel({AxisMin, v}).y()) + 0.5;
        painter.setPen(QPen(theme::PlotGrid, 1, v == 0.0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(theme::PlotLabel);
        const QString text = dbLabel(v);
        const QRectF box(0, y - metrics.height() / 2.0, plot.left() - LabelGap, metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
    }
    for (double v = AxisMax; v >= AxisMin - 1e-9; v -= XLabelStep) {
        const double x = std::round(DataToPixel({v, AxisMin}).x()) + 0.5;
        painter.setPen(QPen(theme::PlotGrid, 1, v == 0.0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(theme::PlotLabel);
        const QString text = dbLabel(v);
        const int w = metrics.horizontalAdvance(text);
        // Centred under its line, except the first one: it starts at the
        // grid's left edge so that it keeps clear of the lowest label up.
        const double left = v <= AxisMin + 1e-9 ? plot.left() - 1 : x - w / 2.0 - 1;
        painter.drawText(QRectF(left, plot.bottom() + LabelGap / 2.0, w + 2, metrics.height()), Qt::AlignCenter, text);
    }
    painter.setPen(QPen(theme::Border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(plot).adjusted(0.5, 0.5, -0.5, -0.5));

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(plot);
    const auto &curve = m_channels[0];
    if (!curve.empty()) {
        QPainterPath path(DataToPixel(curve.front()));
        for (std::size_t i = 1; i < curve.size(); ++i)
            path.lineTo(DataToPixel(curve[i]));
        painter.setPen(QPen(theme::PlotCurve, CurveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(QPen(MarkerColour(), MarkerPenWidth));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF &point : m_channels[1])
        painter.drawEllipse(DataToPixel(point), MarkerSize, MarkerSize);
}

} // namespace marlo
