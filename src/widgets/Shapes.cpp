/*
 * Paints passive widgets: a group box whose caption sits in a gap of its top border, a panel drawn
 * either framed or as a flat backdrop, a rounded rectangle with a settable fill, a
 * downward-pointing drag tab, and a box that hands its painting to a function from its owner. Each
 * setter stores its value and calls update(), so the next paint uses it.
 */
#include "widgets/Shapes.h"

#include "widgets/ControlTags.h"
#include "widgets/Theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace marlo {

namespace {
// Pixels from the left edge to the caption's gap in the border; CaptionPadding is the blank space
// on each side of the text inside that gap.
constexpr int CaptionIndent = 8;
constexpr int CaptionPadding = 3;
} // namespace

GroupBox::GroupBox(QWidget *parent, const QString &name, const QString &caption) : QFrame(parent), m_caption(caption)
{
    setObjectName(name);
    setFont(theme::UiFont());
    setAutoFillBackground(false);
}

void GroupBox::SetCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

int GroupBox::CaptionHeight() const
{
    return m_caption.isEmpty() ? 0 : QFontMetrics(font()).height();
}

void GroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetrics metrics(font());
    // With a caption the frame starts at the caption's middle, which then
    // sits in a gap of the top border line.
    const double top = m_caption.isEmpty() ? 0.5 : metrics.height() / 2.0;
    // Half-pixel offsets put the 1 px pen on pixel centres. For example, a 13 px line height gives
    // top 6.5, so a box 100 px tall gets a frame 93 px high.
    const QRectF frame(0.5, top, width() - 1.0, height() - top - 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::GroupFill);
    painter.drawRoundedRect(frame, theme::Radius, theme::Radius);

    QRectF captionBox;
    if (!m_caption.isEmpty()) {
        // The text width is capped so the gap stays within the indents: in a box 100 px wide the
        // text gets at most 84 px and the gap 90 px.
        const int textWidth = std::min(metrics.horizontalAdvance(m_caption), width() - 2 * CaptionIndent);
        captionBox = QRectF(CaptionIndent, 0, textWidth + 2 * CaptionPadding, metrics.height());
    }
    painter.save();
    // The clip excludes the caption box, so the border line breaks there while the fill painted
    // before it still shows through the gap.
    if (!captionBox.isNull()) {
        QPainterPath outside;
        outside.addRect(rect());
        QPainterPath gap;
        gap.addRect(captionBox);
        painter.setClipPath(outside.subtracted(gap));
    }
    painter.setPen(QPen(theme::Border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, theme::Radius, theme::Radius);
    // Restoring drops the clip; without it the caption text, which lies inside the excluded box,
    // would not appear.
    painter.restore();

    if (!captionBox.isNull()) {
        painter.setPen(theme::Caption);
        painter.setFont(font());
        // Elided only when the box is really narrower than the caption.
        const int room = int(captionBox.width()) - 2 * CaptionPadding;
        const QString shown = metrics.horizontalAdvance(m_caption) <= room
                                  ? m_caption
                                  : metrics.elidedText(m_caption, Qt::ElideRight, room);
        painter.drawText(captionBox, Qt::AlignCenter, shown);
    }
}

Panel::Panel(QWidget *parent, const QString &name, bool background) : QFrame(parent), m_background(background)
{
    setObjectName(name);
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background panels meet edge to edge into one backdrop: no frame.
    if (m_background) {
        painter.fillRect(rect(), theme::BackgroundFill);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(theme::Border, 1));
    painter.setBrush(theme::PanelFill);
    // The half-pixel inset keeps the antialiased 1 px border inside the widget's rect.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme::Radius, theme::Radius);
}

RoundedShape::RoundedShape(QWidget *parent, const QString &name, const QColor &fill) : QWidget(parent), m_fill(fill)
{
    setObjectName(name);
}

void RoundedShape::SetFill(const QColor &fill)
{
    m_fill = fill;
    update();
}

void RoundedShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(theme::Border, 1));
    painter.setBrush(m_fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme::Radius, theme::Radius);
}

DelayHandle::DelayHandle(QWidget *parent, const QString &name, int tag) : QWidget(parent)
{
    setObjectName(name);
    SetTag(this, tag);
    // Starts at the hint's 30 x 20; the painted shape follows width() and height(), so a later
    // resize scales it.
    resize(sizeHint());
    // The handle is dragged along its delay line.
    setCursor(Qt::SizeHorCursor);
}

QSize DelayHandle::sizeHint() const
{
    return {30, 20};
}

void DelayHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A tab with a point at the bottom centre: the point marks the delay on
    // the line below; three grip lines show it can be dragged.
    const double w = width() - 1.0;
    const double h = height() - 1.0;
    // The point's depth is 30% of the height but at least 4 px: for the default size h is 19, so
    // tip is 5.7.
    const double tip = std::max(4.0, h * 0.3);
    QPainterPath shape;
    // The outline runs clockwise from the end of the top-left corner. The two top corners are
    // rounded by quadTo with the corner point as control, and straight edges lead down to the
    // point.
    shape.moveTo(0.5 + theme::Radius, 0.5);
    shape.lineTo(w + 0.5 - theme::Radius, 0.5);
    shape.quadTo(w + 0.5, 0.5, w + 0.5, 0.5 + theme::Radius);
    shape.lineTo(w + 0.5, h + 0.5 - tip);
    shape.lineTo(w / 2 + 0.5 + tip, h + 0.5 - tip);
    shape.lineTo(w / 2 + 0.5, h + 0.5);
    shape.lineTo(w / 2 + 0.5 - tip, h + 0.5 - tip);
    shape.lineTo(0.5, h + 0.5 - tip);
    shape.lineTo(0.5, 0.5 + theme::Radius);
    shape.quadTo(0.5, 0.5, 0.5 + theme::Radius, 0.5);
    shape.closeSubpath();
    painter.setPen(QPen(theme::HandleEdge, 1));
    painter.setBrush(theme::HandleFill);
    painter.drawPath(shape);

    painter.setPen(QPen(theme::Window, 1));
    const double gripTop = 4.5;
    const double gripBottom = h - tip - 2.5;
    for (int i = -1; i <= 1; ++i) {
        const double x = w / 2 + 0.5 + i * 4;
        painter.drawLine(QPointF(x, gripTop), QPointF(x, gripBottom));
    }
}

PaintBox::PaintBox(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
}

void PaintBox::SetPainter(Painter painter)
{
    m_painter = std::move(painter);
    update();
}

void PaintBox::paintEvent(QPaintEvent *)
{
    if (!m_painter)
        return;
    QPainter painter(this);
    // The function gets the widget's full rect rather than the event's update region, while the
    // QPainter stays clipped to that region.
    m_painter(painter, rect());
}

} // namespace marlo
