/*
 * A spin box that tracks its own min, max and position. Arrows and SetPosition both pass through
 * request(), where changingEx handlers may refuse the value.
 */
#include "UpDown.h"
#include "ControlTags.h"
#include <QPainter>
namespace marlo {
// Provisional: replaced by the full control.
UpDown::UpDown(QWidget *parent, const QString &name, int min, int max, int tag) : QAbstractSpinBox(parent), m_min(min), m_max(max), m_position(min)
{ setObjectName(name); SetTag(this, tag); }
void UpDown::SetPosition(int position) { if (position != m_position) request(position); }
void UpDown::SetRange(int min, int max) { m_min = min; m_max = max; }
void UpDown::stepBy(int steps) { request(m_position + steps); }
// Handlers see the unclamped value, such as max+1 from an up arrow. Only an allowed value is
// clamped and stored.
void UpDown::request(int v) { bool allow = true; emit changingEx(this, v, &allow); if (allow) m_position = std::clamp(v, m_min, m_max); }
// Both arrows stay enabled, so stepping past either end still raises changingEx.
QAbstractSpinBox::StepEnabled UpDown::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }
void UpDown::paintEvent(QPaintEvent *e) { QAbstractSpinBox::paintEvent(e); }
}
