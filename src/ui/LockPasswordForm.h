#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>

class QDialog;
class QLabel;

namespace marlo {

class LanguageLookup;

// The face both operation-lock dialogs share: a prompt over a masked box of
// at most four characters, an OK button and a button that leaves.
struct LockPasswordForm
{
    LockPasswordForm(QDialog &owner, const QString &leaveButtonName);

    // OK, and so Enter in the box, runs `submit`; the leave button runs `leave`.
    template <typename Dialog>
    void Connect(Dialog *target, void (Dialog::*submit)(), void (Dialog::*leave)())
    {
        QObject::connect(btnOK, &QPushButton::clicked, target, submit);
        QObject::connect(btnLeave, &QPushButton::clicked, target, leave);
    }

    // The captions, fetched each time the dialog is shown.
    void ApplyTexts(const LanguageLookup &texts, const QString &titleKey, const QString &promptKey);
    // Puts `text` in the box, selected, so that typing replaces it.
    void FillPassword(const QString &text);

    QDialog &dialog;
    QLabel *lblLockPassword;
    QLineEdit *edName;
    QPushButton *btnOK;
    QPushButton *btnLeave;
};

} // namespace marlo
