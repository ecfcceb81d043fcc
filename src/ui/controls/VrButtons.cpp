/*
 * Two painted buttons whose Click() only emits their signal. ToggleButton also keeps an active
 * flag that selects its fill colour.
 */
#include "VrButtons.h"
#include "ControlTags.h"
#include <QPainter>
namespace marlo {
// Provisional: replaced by the full control.
ToggleButton::ToggleButton(QWidget *parent, const QString &name, const QString &caption, int tag) : QAbstractButton(parent)
{ setObjectName(name); setText(caption); SetTag(this, tag); }
// Only repaints; no click signal is raised.
void ToggleButton::SetActive(bool a) { m_active = a; update(); }
// Emits clickedToggle without changing m_active.
void ToggleButton::Click() { emit clickedToggle(this); }
void ToggleButton::paintEvent(QPaintEvent *) { QPainter p(this); p.fillRect(rect(), m_active ? Qt::darkCyan : Qt::darkGray); p.setPen(Qt::white); p.drawText(rect(), Qt::AlignCenter, text()); }
// Empty, so a click changes no checked state; the look follows only SetActive.
void ToggleButton::nextCheckState() {}
void ToggleButton::checkStateSet() {}
PushButton::PushButton(QWidget *parent, const QString &name, const QString &caption, int tag) : QAbstractButton(parent)
{ setObjectName(name); setText(caption); SetTag(this, tag); }
// Emits clickedPush; Qt's own clicked is not raised.
void PushButton::Click() { emit clickedPush(this); }
void PushButton::paintEvent(QPaintEvent *) { QPainter p(this); p.fillRect(rect(), Qt::darkGray); p.setPen(Qt::white); p.drawText(rect(), Qt::AlignCenter, text()); }
}
