/*
 * Builds the shared operation-lock face as children of the owner dialog, fills its captions from
 * the language texts and preloads the password box. The dialog's own handlers are wired through
 * Connect.
 */
#include "LockPasswordForm.h"

#include "link/dialogs/LanguageLookup.h"
#include "widgets/DialogButton.h"

#include <QDialog>
#include <QLabel>

namespace marlo {

LockPasswordForm::LockPasswordForm(QDialog &owner, const QString &leaveButtonName) : dialog(owner)
{
    dialog.setFixedSize(265, 174);
    lblLockPassword = new QLabel(&dialog);
    lblLockPassword->setObjectName(QStringLiteral("lblLockPassword"));
    lblLockPassword->setGeometry(20, 30, 225, 22);
    edName = new QLineEdit(&dialog);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setGeometry(20, 60, 225, 26);
    // Four characters at most, matching the four bytes the main window makes of a password.
    edName->setMaxLength(4);
    edName->setEchoMode(QLineEdit::Password);
    btnOK = MakeDialogButton(&dialog, QStringLiteral("btnOK"), QRect(30, 116, 90, 32));
    btnLeave = MakeDialogButton(&dialog, leaveButtonName, QRect(145, 116, 90, 32));
    RouteEnterKeys(dialog, btnOK);
}

void LockPasswordForm::ApplyTexts(const LanguageLookup &texts, const QString &titleKey, const QString &promptKey)
{
    dialog.setWindowTitle(texts.GetLanguageText(titleKey));
    lblLockPassword->setText(texts.GetLanguageText(promptKey));
    btnOK->setText(texts.GetLanguageText(QStringLiteral("SID_EXIT_OK")));
    // Both buttons take the exit dialog's captions rather than keys of their own.
    btnLeave->setText(texts.GetLanguageText(QStringLiteral("SID_EXIT_CANCEL")));
}

void LockPasswordForm::FillPassword(const QString &text)
{
    edName->setText(text);
    // Focus is set before the selection so that the first key typed replaces the whole text.
    edName->setFocus();
    edName->selectAll();
}

} // namespace marlo
