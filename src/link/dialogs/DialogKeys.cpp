#include "link/dialogs/DialogKeys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace marlo {

namespace {

// Watches the dialog itself: an edit box, a list or a push button that is not
// a default button lets Enter go on to its dialog, so every Enter typed in
// the dialog passes here exactly once.
class EnterKeyRouter : public QObject
{
public:
    EnterKeyRouter(QDialog &dialog, QAbstractButton *ok) : QObject(&dialog), m_dialog(dialog), m_ok(ok) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_dialog || event->type() != QEvent::KeyPress || !IsEnter(*static_cast<QKeyEvent *>(event)))
            return false;
        if (QPushButton *focused = FocusedButton())
            focused->click();
        else if (m_ok)
            m_ok->click();
        return true;
    }

private:
    // Enter with Shift, Ctrl or Alt is no Enter here, as in Qt's own dialogs.
    static bool IsEnter(const QKeyEvent &key)
    {
        const bool plain = key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier;
        return plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
    }

    QPushButton *FocusedButton() const
    {
        auto *button = qobject_cast<QPushButton *>(m_dialog.focusWidget());
        if (!button || button->window() != &m_dialog || !button->isVisible())
            return nullptr;
        return button;
    }

    QDialog &m_dialog;
    QAbstractButton *m_ok;
};

} // namespace

void RouteEnterKeys(QDialog &dialog, QAbstractButton *ok)
{
    dialog.installEventFilter(new EnterKeyRouter(dialog, ok));
}

} // namespace marlo
