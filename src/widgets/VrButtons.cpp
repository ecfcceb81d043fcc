/*
 * Two caption buttons painted through the shared ButtonFace and PaintButton helpers and sized from
 * their caption's font metrics. ToggleButton keeps its own Active flag and mirrors it into
 * QAbstractButton's checked state, so screen readers see the state. m_syncing marks the button's
 * own writes of that state, so checkStateSet lets them through and treats any other write as a
 * click. A user's click flips Active in nextCheckState before clicked fires and is relayed as
 * clickedToggle. PushButton only relays clicked as clickedPush.
 */
#include "widgets/VrButtons.h"

#include "widgets/ButtonPainting.h"
#include "widgets/ControlTags.h"
#include "widgets/Theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace marlo {

namespace {

// Caption width plus 16 pixels and `extra`, text height plus 8; the toggle asks for 12 more. For a
// 40-pixel caption the toggle wants 68 pixels and the push button 56.
QSize captionSize(const QAbstractButton &button, int extra)
{
    const QFontMetrics metrics(button.font());
    return {metrics.horizontalAdvance(button.text()) + 16 + extra, metrics.height() + 8};
}

} // namespace

ToggleButton::ToggleButton(QWidget *parent, const QString &name, const QString &caption, int tag)
    : QAbstractButton(parent)
{
    setObjectName(name);
    setText(caption);
    setFont(theme::UiFont());
    SetTag(this, tag);
    // Checkable so that screen readers see an on/off button with its state.
    m_syncing = true;
    setCheckable(true);
    m_syncing = false;
    connect(this, &QAbstractButton::clicked, this, [this] { emit clickedToggle(this); });
}

void ToggleButton::SetActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    syncChecked();
    update();
}

void ToggleButton::Click()
{
    emit clickedToggle(this);
}

void ToggleButton::nextCheckState()
{
    // A user's click flips Active before the click handlers read it.
    m_active = !m_active;
    syncChecked();
    update();
}

// Runs after every change of the checked state. When the change did not come from syncChecked and
// disagrees with Active, syncChecked first puts the checked state back. nextCheckState then flips
// Active and syncs it again, and clicked(m_active) reaches the clickedToggle relay after the flip.
void ToggleButton::checkStateSet()
{
    if (m_syncing || isChecked() == m_active)
        return;
    // setChecked()/toggle() from outside (accessibility Toggle): the same
    // path as a click, not a silent flip of the look.
    syncChecked();
    nextCheckState();
    emit clicked(m_active);
}

// Writes only on a real difference, and with the flag set, so checkStateSet ignores the write.
void ToggleButton::syncChecked()
{
    if (isChecked() == m_active)
        return;
    m_syncing = true;
    setChecked(m_active);
    m_syncing = false;
}

QSize ToggleButton::sizeHint() const
{
    return captionSize(*this, 12);
}

void ToggleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ButtonFace face;
    face.caption = text();
    face.captionColour = theme::Caption;
    face.downFill = m_active ? theme::TealDown : QColor();
    face.pressed = isDown();
    face.focused = hasFocus();
    face.enabled = isEnabled();
    face.lamp = true;
    face.lampOn = m_active;
    PaintButton(painter, *this, face);
}

PushButton::PushButton(QWidget *parent, const QString &name, const QString &caption, int tag)
    : QAbstractButton(parent)
{
    setObjectName(name);
    setText(caption);
    setFont(theme::UiFont());
    SetTag(this, tag);
    connect(this, &QAbstractButton::clicked, this, [this] { emit clickedPush(this); });
}

// Emits directly, bypassing QAbstractButton's click and its pressed look.
void PushButton::Click()
{
    emit clickedPush(this);
}

QSize PushButton::sizeHint() const
{
    return captionSize(*this, 0);
}

void PushButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ButtonFace face;
    face.caption = text();
    face.captionColour = theme::Caption;
    face.pressed = isDown();
    face.focused = hasFocus();
    face.enabled = isEnabled();
    PaintButton(painter, *this, face);
}

} // namespace marlo
