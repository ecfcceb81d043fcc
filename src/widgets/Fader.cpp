#include "widgets/Fader.h"

#include "widgets/ControlTags.h"
#include "widgets/ReleaseOnBlock.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace marlo {

namespace {
constexpr int GrooveWidth = 4;
constexpr int WheelNotch = 120;
} // namespace

Fader::Fader(QWidget *parent, const QString &name, int min, int max, int tag, int pageSize)
    : QAbstractSlider(parent)
{
    setObjectName(name);
    SetTag(this, tag);
    setOrientation(Qt::Vertical);
    setFocusPolicy(Qt::StrongFocus);
    setPageStep(pageSize);
    setSingleStep(1);
    m_settingFromCode = true;
    setRange(min, max);
    // Like the slider it resembles, a new fader sits at 0 pulled into its range.
    m_position = std::clamp(0, minimum(), maximum());
    setValue(m_position);
    m_settingFromCode = false;
    // A modal dialog that opens during a drag keeps the release to itself:
    // the filter hands it over, or the next press in the groove would drag.
    ReleaseOnBlock::Install(*this);
}

void Fader::SetPosition(int position)
{
    if (position == m_position)
        return;
    m_position = std::clamp(position, minimum(), maximum());
    syncSlider();
    emit changed(this);
}

void Fader::SetRange(int min, int max)
{
    const int before = m_position;
    const bool outer = std::exchange(m_settingFromCode, true);
    setRange(min, max);
    m_settingFromCode = outer;
    m_position = std::clamp(m_position, minimum(), maximum());
    syncSlider();
    // A range that moves Position is a change of Position like any other.
    if (m_position != before)
        emit changed(this);
}

void Fader::syncSlider()
{
    // QAbstractSlider's value is what screen readers read; it follows
    // Position without coming back into SetPosition.
    const bool outer = std::exchange(m_settingFromCode, true);
    setValue(m_position);
    m_settingFromCode = outer;
    update();
}

void Fader::sliderChange(SliderChange change)
{
    QAbstractSlider::sliderChange(change);
    // A value written into QAbstractSlider by anybody but us (an accessibility
    // value set, a keyboard action of the base class) is a request for that
    // Position, taking the same path as SetPosition.
    if (change == SliderValueChange && !m_settingFromCode && value() != m_position)
        SetPosition(value());
    update();
}

int Fader::capHeight() const
{
    return std::clamp(height() / 5, 8, 16);
}

QRect Fader::grooveRect() const
{
    const int travelTop = capHeight() / 2;
    const int travelBottom = height() - capHeight() / 2 - 1;
    return {width() / 2 - GrooveWidth / 2, travelTop, GrooveWidth, std::max(1, travelBottom - travelTop + 1)};
}

int Fader::positionToPixel(int position) const
{
    // The centre line of the cap: Max at the top of the travel, Min at the bottom.
    const QRect groove = grooveRect();
    const int span = maximum() - minimum();
    if (span <= 0)
        return groove.bottom();
    const double fraction = double(position - minimum()) / span;
    return int(std::lround(groove.bottom() - fraction * (groove.height() - 1)));
}

int Fader::pixelToPosition(int y) const
{
    const QRect groove = grooveRect();
    const int span = maximum() - minimum();
    if (groove.height() <= 1 || span <= 0)
        return minimum();
    const double fraction = double(groove.bottom() - y) / (groove.height() - 1);
    return minimum() + int(std::lround(fraction * span));
}

QRect Fader::capRect() const
{
    const int h = capHeight();
    const int w = std::max(6, std::min(width() - 2, 28));
    const int centre = positionToPixel(m_position);
    return {(width() - w) / 2, centre - h / 2, w, h};
}

void Fader::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    const QRect cap = capRect();
    if (cap.contains(at)) {
        m_dragging = true;
        m_dragOffset = at.y() - (cap.top() + cap.height() / 2);
        setSliderDown(true);
    } else {
        // Clicking the groove pages towards the click.
        SetPosition(m_position + (at.y() < cap.top() ? pageStep() : -pageStep()));
    }
    event->accept();
}

void Fader::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    SetPosition(pixelToPosition(event->position().toPoint().y() - m_dragOffset));
    event->accept();
}

void Fader::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    endDrag();
    event->accept();
}

void Fader::endDrag()
{
    m_dragging = false;
    const bool outer = std::exchange(m_settingFromCode, true);
    setSliderDown(false);
    m_settingFromCode = outer;
    update();
}

// Hidden or disabled, the fader gets no release for a drag under way: the
// drag ends here.
void Fader::hideEvent(QHideEvent *event)
{
    QAbstractSlider::hideEvent(event);
    if (m_dragging)
        endDrag();
}

void Fader::changeEvent(QEvent *event)
{
    QAbstractSlider::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled() && m_dragging)
        endDrag();
}

void Fader::keyPressEvent(QKeyEvent *event)
{
    // Max is on top: up and right raise the fader.
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        step = singleStep();
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        step = -singleStep();
        break;
    case Qt::Key_PageUp:
        step = pageStep();
        break;
    case Qt::Key_PageDown:
        step = -pageStep();
        break;
    case Qt::Key_Home:
        SetPosition(maximum());
        event->accept();
        return;
    case Qt::Key_End:
        SetPosition(minimum());
        event->accept();
        return;
    default:
        event->ignore();
        return;
    }
    SetPosition(m_position + step);
    event->accept();
}

void Fader::wheelEvent(QWheelEvent *event)
{
    // High-resolution wheels deliver fractions of a notch: collect them and
    // move one step per whole notch.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / WheelNotch;
    m_wheelRemainder -= notches * WheelNotch;
    if (notches != 0) {
        const bool paging = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        SetPosition(m_position + notches * (paging ? pageStep() : singleStep()));
    }
    event->accept();
}

QSize Fader::sizeHint() const
{
    return {22, 150};
}

void Fader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QRect groove = grooveRect();
    const QRect cap = capRect();

    // Scale ticks left and right of the slot: ten divisions of the travel.
    painter.setPen(QPen(theme::Tick, 1));
    const int tickLength = std::max(2, std::min(5, (width() - GrooveWidth) / 2 - 4));
    for (int i = 0; i <= 10; ++i) {
        const double y = groove.bottom() - i * (groove.height() - 1) / 10.0 + 0.5;
        const int len = (i % 5 == 0) ? tickLength : tickLength - 2;
        painter.drawLine(QPointF(groove.left() - 3 - len, y), QPointF(groove.left() - 3, y));
        painter.drawLine(QPointF(groove.right() + 4, y), QPointF(groove.right() + 4 + len, y));
    }

    // The slot, lit from the bottom up to the cap.
    painter.setPen(QPen(theme::Border, 1));
    painter.setBrush(theme::GrooveFill);
    painter.drawRoundedRect(QRectF(groove).adjusted(-0.5, -0.5, 0.5, 0.5), 2, 2);
    const int capCentre = cap.top() + cap.height() / 2;
    if (capCentre < groove.bottom()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? theme::GrooveLit : theme::Border);
        painter.drawRoundedRect(QRectF(groove.left() + 0.5, capCentre, groove.width() - 1, groove.bottom() - capCentre), 1,
                                1);
    }

    // The cap: a ridged grey block with a white index line at the position.
    QLinearGradient fill(cap.topLeft(), cap.bottomLeft());
    // A disabled fader's cap fades towards the slot.
    const int dim = isEnabled() ? 100 : 170;
    fill.setColorAt(0, theme::CapTop.darker(dim));
    fill.setColorAt(0.5, theme::CapBottom.darker(dim));
    fill.setColorAt(1, theme::CapTop.darker(140 * dim / 100));
    painter.setPen(QPen(hasFocus() ? theme::Focus : theme::GrooveFill, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(cap).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.setPen(QPen(isEnabled() ? theme::CapLine : theme::CaptionDisabled, 2));
    painter.drawLine(QPointF(cap.left() + 2, capCentre), QPointF(cap.right() - 1, capCentre));
}

} // namespace marlo
