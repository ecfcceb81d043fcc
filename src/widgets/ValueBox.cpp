#include "widgets/ValueBox.h"

#include "widgets/ControlTags.h"
#include "widgets/Theme.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>

namespace marlo {

ValueBox::ValueBox(QWidget *parent, const QString &name, int tag, bool readOnly) : QLineEdit(parent)
{
    setObjectName(name);
    SetTag(this, tag);
    setReadOnly(readOnly);
    setAlignment(Qt::AlignCenter);
    setFont(theme::UiFont());
    // The look holds without the application's style sheet too (tests,
    // dialogs built before it is applied).
    QPalette colours = palette();
    colours.setColor(QPalette::Base, theme::BoxFill);
    colours.setColor(QPalette::Text, theme::BoxText);
    colours.setColor(QPalette::Window, theme::BoxFill);
    colours.setColor(QPalette::Highlight, theme::TealDown);
    colours.setColor(QPalette::HighlightedText, theme::Caption);
    setPalette(colours);
}

void ValueBox::CaretToEnd()
{
    deselect();
    setCursorPosition(int(text().size()));
}

int ValueBox::KeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The editors test Windows virtual-key codes. Keypad keys differ from
    // their main-keyboard twins there, so the keypad modifier matters.
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? 96 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Asterisk:
        return keypad ? 106 : '8';
    case Qt::Key_Plus:
        return keypad ? 107 : 187;
    case Qt::Key_Equal:
        return 187;
    case Qt::Key_Minus:
        return keypad ? 109 : 189;
    case Qt::Key_Underscore:
        return 189;
    case Qt::Key_Period:
        return keypad ? 110 : 190;
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Slash:
        return keypad ? 111 : 191;
    case Qt::Key_Question:
        return 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    default:
        return 0;
    }
}

void ValueBox::keyPressEvent(QKeyEvent *event)
{
    // The handlers see the key before the box acts on it, as they may
    // rewrite the text in answer to it.
    emit keyDown(this, KeyCode(event->key(), event->modifiers()), event->modifiers());
    QLineEdit::keyPressEvent(event);
}

void ValueBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a menu or popup keeps the
    // focus inside the box as far as the window is concerned: no exit.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    emit exit(this);
}

} // namespace marlo
