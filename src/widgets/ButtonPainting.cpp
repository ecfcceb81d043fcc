/*
 * Paints one button face from a ButtonFace description. It draws a rounded gradient body with a
 * focus or border outline, then an optional lamp, then the centred caption, whose colour is
 * darkened on light latched fills.
 */
#include "widgets/ButtonPainting.h"

#include "widgets/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace marlo {

namespace {

// Readable caption on a light fill (amber) needs a dark text; the caption
// colour the owner chose wins wherever it stays readable.
QColor captionOn(const QColor &fill, const QColor &wanted)
{
    // An up button has no fill colour, so the wanted colour is used as it is.
    if (!fill.isValid())
        return wanted;
    const auto luma = [](const QColor &c) { return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF(); };
    // Luma uses the Rec. 601 weights. AmberDown gives about 0.26 + 0.35 + 0.01 = 0.63, so it
    // counts as light, and a white caption on it turns black.
    const bool lightFill = luma(fill) > 0.55;
    const bool lightText = luma(wanted) > 0.55;
    return lightFill && lightText ? QColor(Qt::black) : wanted;
}

} // namespace

void PaintButton(QPainter &painter, const QWidget &button, const ButtonFace &face)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel inset centres the 1-pixel pen on pixel rows, so the outline stays sharp and
    // inside the widget.
    const QRectF body = QRectF(button.rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    if (face.downFill.isValid()) {
        // Lit from inside: the colour, a little lighter at the top.
        fill.setColorAt(0, face.downFill.lighter(125));
        fill.setColorAt(1, face.downFill.darker(115));
    } else if (face.pressed) {
        fill.setColorAt(0, theme::ButtonUpBottom);
        fill.setColorAt(1, theme::ButtonUpTop);
    } else {
        fill.setColorAt(0, theme::ButtonUpTop);
        fill.setColorAt(1, theme::ButtonUpBottom);
    }
    // Pressed and latched at once: these stops replace the ones set above at the same positions,
    // giving a darker version of the latched colour.
    if (face.pressed && face.downFill.isValid()) {
        fill.setColorAt(0, face.downFill.darker(110));
        fill.setColorAt(1, face.downFill.darker(130));
    }
    painter.setPen(QPen(face.focused ? theme::Focus : theme::Border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, theme::Radius, theme::Radius);

    QRect textRect = button.rect().adjusted(3, 1, -3, -1);
    if (face.lamp) {
        // The lamp diameter follows the height less 10, clamped to 4..8; a button 16 px high gets
        // a 6 px lamp.
        const int d = qMin(8, qMax(4, button.height() - 10));
        const QRectF lamp(textRect.left() + 2, button.height() / 2.0 - d / 2.0, d, d);
        painter.setPen(QPen(theme::Border.darker(130), 1));
        painter.setBrush(face.lampOn ? theme::CaptionCurrent : theme::GrooveFill);
        painter.drawEllipse(lamp);
        // The caption then starts 2 px right of the lamp.
        textRect.setLeft(int(lamp.right()) + 2);
    }

    // A disabled button always uses CaptionDisabled, whatever its fill or chosen colour.
    QColor text = face.enabled ? captionOn(face.downFill, face.captionColour) : theme::CaptionDisabled;
    painter.setPen(text);
    painter.setFont(button.font());
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, face.caption);
}

} // namespace marlo
