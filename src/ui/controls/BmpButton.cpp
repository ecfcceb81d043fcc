/*
 * A button with a down flag and a caption colour, each repainting it when set. The constructor
 * stores the tag and group index through ControlTags. It paints a dark-cyan face when down and
 * dark grey otherwise, with the caption centred.
 */
#include "BmpButton.h"
#include "ControlTags.h"
#include <QPainter>
namespace marlo {
// Provisional: replaced by the full control.
BmpButton::BmpButton(QWidget *parent, const QString &name, const QString &caption, int tag, int groupIndex, bool allowAllUp, Look look)
    : QAbstractButton(parent), m_allowAllUp(allowAllUp), m_look(look), m_captionColor(Qt::white)
{ setObjectName(name); setText(caption); SetTag(this, tag); SetGroupIndex(this, groupIndex); }
void BmpButton::SetDown(bool down) { m_down = down; update(); }
void BmpButton::SetCaptionColor(const QColor &c) { m_captionColor = c; update(); }
// Emits clickedButton with itself, without changing the down flag.
void BmpButton::Click() { emit clickedButton(this); }
void BmpButton::ReleaseGroup(QWidget *, int) {}
void BmpButton::paintEvent(QPaintEvent *) { QPainter p(this); p.fillRect(rect(), m_down ? Qt::darkCyan : Qt::darkGray); p.setPen(m_captionColor); p.drawText(rect(), Qt::AlignCenter, text()); }
void BmpButton::nextCheckState() {}
void BmpButton::checkStateSet() {}
void BmpButton::userClick() {}
}
