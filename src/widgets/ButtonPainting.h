#pragma once
// The one drawing of the editor's gradient buttons, shared by the bitmap
// buttons and the Vr buttons so that every button of the window looks alike.
#include <QColor>
#include <QString>

class QPainter;
class QWidget;

namespace marlo {

struct ButtonFace
{
    QString caption;
    QColor captionColour;
    // The fill of a latched button; invalid while the button is up.
    QColor downFill;
    bool pressed = false;  // the mouse or the space bar holds it right now
    bool focused = false;
    bool enabled = true;
    // A small lamp left of the caption (power buttons), lit when `lampOn`.
    bool lamp = false;
    bool lampOn = false;
};

void PaintButton(QPainter &painter, const QWidget &button, const ButtonFace &face);

} // namespace marlo
