#include "widgets/BmpButton.h"

#include "widgets/ButtonPainting.h"
#include "widgets/ControlTags.h"
#include "widgets/Theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace marlo {

BmpButton::BmpButton(QWidget *parent, const QString &name, const QString &caption, int tag, int groupIndex,
                     bool allowAllUp, Look look)
    : QAbstractButton(parent), m_allowAllUp(allowAllUp), m_look(look), m_captionColor(theme::Caption)
{
    setObjectName(name);
    setText(caption);
    setFont(theme::UiFont());
    SetTag(this, tag);
    SetGroupIndex(this, groupIndex);
    syncCheckable();
    // Every click that Qt recognises (mouse, space bar, accessibility Press)
    // ends here, after nextCheckState() has set Down.
    connect(this, &QAbstractButton::clicked, this, [this] { emit clickedButton(this); });
}

void BmpButton::SetDown(bool down)
{
    if (GroupIndex(this) == 0)
        return; // a plain button never latches
    if (down == m_down)
        return;
    if (!down && !m_allowAllUp)
        return; // one of many: the Down one stays Down
    applyDown(down);
}

void BmpButton::SetAllowAllUp(bool allowAllUp)
{
    m_allowAllUp = allowAllUp;
}

void BmpButton::SetCaptionColor(const QColor &colour)
{
    m_captionColor = colour;
    update();
}

void BmpButton::Click()
{
    emit clickedButton(this);
}

void BmpButton::ReleaseGroup(QWidget *parent, int group)
{
    if (!parent || group == 0)
        return;
    for (BmpButton *button : parent->findChildren<BmpButton *>(Qt::FindDirectChildrenOnly)) {
        if (GroupIndex(button) == group && button->m_down) {
            button->m_down = false;
            button->syncChecked();
            button->update();
        }
    }
}

void BmpButton::applyDown(bool down)
{
    m_down = down;
    syncChecked();
    update();
    if (!down)
        return;
    const int group = GroupIndex(this);
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    for (BmpButton *other : parent->findChildren<BmpButton *>(Qt::FindDirectChildrenOnly)) {
        if (other != this && GroupIndex(other) == group && other->m_down) {
            other->m_down = false;
            other->syncChecked();
            other->update();
        }
    }
}

void BmpButton::userClick()
{
    // Down changes before the click handlers run, as they read it.
    if (GroupIndex(this) == 0)
        return;
    if (m_allowAllUp)
        applyDown(!m_down);
    else if (!m_down)
        applyDown(true);
}

void BmpButton::nextCheckState()
{
    userClick();
}

void BmpButton::checkStateSet()
{
    if (m_syncing)
        return;
    // setChecked()/toggle() from outside (an accessibility Toggle) asked for
    // a state: treat it as the user's click, so Down and the handlers end as
    // after a mouse click instead of only the look flipping.
    if (isChecked() == m_down)
        return;
    syncChecked();
    userClick();
    emit clicked(m_down);
}

bool BmpButton::event(QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange)
        syncCheckable();
    return QAbstractButton::event(event);
}

void BmpButton::syncCheckable()
{
    // Latching buttons report a checked state to screen readers; plain ones
    // are push buttons.
    const bool latching = GroupIndex(this) != 0;
    if (latching == isCheckable())
        return;
    m_syncing = true;
    setCheckable(latching);
    m_syncing = false;
    if (!latching)
        m_down = false;
    syncChecked();
}

void BmpButton::syncChecked()
{
    if (!isCheckable() || isChecked() == m_down)
        return;
    m_syncing = true;
    setChecked(m_down);
    m_syncing = false;
}

QColor BmpButton::downFill() const
{
    switch (m_look) {
    case Look::Mute:
        return theme::MuteDown;
    case Look::Amber:
        return theme::AmberDown;
    case Look::Teal:
        return theme::TealDown;
    case Look::Page:
        return theme::PageDown;
    case Look::Plain:
        break;
    }
    return theme::PlainDown;
}

QSize BmpButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 16, metrics.height() + 8};
}

void BmpButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ButtonFace face;
    face.caption = text();
    face.captionColour = m_captionColor;
    face.downFill = m_down ? downFill() : QColor();
    face.pressed = isDown();
    face.focused = hasFocus();
    face.enabled = isEnabled();
    PaintButton(painter, *this, face);
}

} // namespace marlo
