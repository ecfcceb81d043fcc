#include "widgets/UpDown.h"

#include "widgets/ControlTags.h"
#include "widgets/ReleaseOnBlock.h"
#include "widgets/Theme.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

namespace marlo {

namespace {
constexpr int FirstRepeatMs = 400;
constexpr int RepeatMs = 60;
constexpr int WheelNotch = 120;
} // namespace

UpDown::UpDown(QWidget *parent, const QString &name, int min, int max, int tag)
    : QAbstractSpinBox(parent), m_min(std::min(min, max)), m_max(std::max(min, max))
{
    setObjectName(name);
    SetTag(this, tag);
    // Only the arrows: the value shows in a value box beside it, so the
    // spin box's own text field is emptied, hidden and kept out of the focus
    // chain (it would otherwise take the focus meant for the arrows).
    lineEdit()->clear();
    lineEdit()->hide();
    lineEdit()->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setFrame(false);
    m_position = std::clamp(0, m_min, m_max);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(RepeatMs);
        stepBy(m_pressed);
    });
    // A modal dialog that takes the window while an arrow is held keeps the
    // release to itself: the filter hands it over, or the arrow would go on
    // stepping (and sending) behind the dialog.
    ReleaseOnBlock::Install(*this);
}

void UpDown::SetPosition(int position)
{
    if (position != m_position)
        request(position);
}

void UpDown::SetRange(int min, int max)
{
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    m_position = std::clamp(m_position, m_min, m_max);
    update();
}

void UpDown::stepBy(int steps)
{
    // Past either end the handlers still hear of the step, with the value
    // beyond the end; Position itself then stays clamped.
    if (steps != 0)
        request(m_position + steps);
}

void UpDown::request(int newValue)
{
    bool allow = true;
    emit changingEx(this, newValue, &allow);
    if (!allow)
        return;
    const int clamped = std::clamp(newValue, m_min, m_max);
    if (clamped != m_position) {
        m_position = clamped;
        emit valueChanged(m_position);
    }
    update();
}

QAbstractSpinBox::StepEnabled UpDown::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

void UpDown::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // The top half is the up arrow, the bottom half the down arrow; holding
    // one repeats like a keyboard.
    m_pressed = event->position().y() < height() / 2.0 ? 1 : -1;
    update();
    stepBy(m_pressed);
    m_repeat.start(FirstRepeatMs);
    event->accept();
}

void UpDown::mouseReleaseEvent(QMouseEvent *event)
{
    endPress();
    event->accept();
}

void UpDown::endPress()
{
    m_repeat.stop();
    m_pressed = 0;
    update();
}

void UpDown::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(1);
        break;
    case Qt::Key_Down:
        stepBy(-1);
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void UpDown::keyReleaseEvent(QKeyEvent *event)
{
    event->ignore();
}

void UpDown::wheelEvent(QWheelEvent *event)
{
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / WheelNotch;
    m_wheelRemainder -= notches * WheelNotch;
    // One changing event per notch, as one arrow press each.
    for (int i = 0; i < std::abs(notches); ++i)
        stepBy(notches > 0 ? 1 : -1);
    event->accept();
}

void UpDown::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void UpDown::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    endPress();
}

// Hidden or disabled, the up-down gets no release for an arrow still held:
// the press ends here. (Its focus may leave with it, but an up-down in a
// window that is not active never had the focus to lose.)
void UpDown::hideEvent(QHideEvent *event)
{
    QAbstractSpinBox::hideEvent(event);
    endPress();
}

void UpDown::changeEvent(QEvent *event)
{
    QAbstractSpinBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        endPress();
}

QSize UpDown::sizeHint() const
{
    return {17, 24};
}

QSize UpDown::minimumSizeHint() const
{
    return {9, 12};
}

void UpDown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int half = height() / 2;
    const QRectF halves[2] = {QRectF(0.5, 0.5, width() - 1, half - 1), QRectF(0.5, half + 0.5, width() - 1, height() - half - 1)};
    for (int i = 0; i < 2; ++i) {
        const QRectF &r = halves[i];
        const bool pressed = m_pressed == (i == 0 ? 1 : -1);
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, pressed ? theme::ButtonUpBottom : theme::ButtonUpTop);
        fill.setColorAt(1, pressed ? theme::ButtonUpTop : theme::ButtonUpBottom);
        painter.setPen(QPen(hasFocus() ? theme::Focus : theme::Border, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(r, 2, 2);

        // The arrow: a small filled triangle, pointing up in the top half.
        const double size = std::max(2.0, std::min(r.width() - 6, r.height() - 4) / 2.0);
        const QPointF c = r.center();
        QPainterPath arrow;
        if (i == 0) {
            arrow.moveTo(c.x() - size, c.y() + size / 2);
            arrow.lineTo(c.x() + size, c.y() + size / 2);
            arrow.lineTo(c.x(), c.y() - size / 2);
        } else {
            arrow.moveTo(c.x() - size, c.y() - size / 2);
            arrow.lineTo(c.x() + size, c.y() - size / 2);
            arrow.lineTo(c.x(), c.y() + size / 2);
        }
        arrow.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? theme::Caption : theme::CaptionDisabled);
        painter.drawPath(arrow);
    }
}

} // namespace marlo
