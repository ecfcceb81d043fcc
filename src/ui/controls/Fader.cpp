/*
 * A vertical slider that keeps its own position, separate from QAbstractSlider's value. The
 * constructor sets the range and page step and starts the position at min. SetPosition clamps the
 * value and signals; SetRange re-clamps without a signal.
 */
#include "Fader.h"
#include "ControlTags.h"
#include <QPainter>
namespace marlo {
// Provisional: replaced by the full control.
Fader::Fader(QWidget *parent, const QString &name, int min, int max, int tag, int pageSize) : QAbstractSlider(parent)
{ setObjectName(name); SetTag(this, tag); setOrientation(Qt::Vertical); setRange(min, max); setPageStep(pageSize); m_position = min; }
// A value equal to the current position returns before clamping. Any other value is clamped to
// minimum()..maximum() and raises changed; on 0..100, 150 stores 100.
void Fader::SetPosition(int position) { if (position == m_position) return; m_position = std::clamp(position, minimum(), maximum()); emit changed(this); }
// The re-clamp raises no changed signal, even when the position moves.
void Fader::SetRange(int min, int max) { setRange(min, max); m_position = std::clamp(m_position, min, max); }
void Fader::paintEvent(QPaintEvent *) { QPainter p(this); p.fillRect(rect(), Qt::darkGray); }
void Fader::mousePressEvent(QMouseEvent *) {}
void Fader::mouseMoveEvent(QMouseEvent *) {}
void Fader::mouseReleaseEvent(QMouseEvent *) {}
void Fader::sliderChange(SliderChange change) { QAbstractSlider::sliderChange(change); }
QSize Fader::sizeHint() const { return {20, 120}; }
}
