/*
 * Confirms quitting. OK only emits quitFlagChosen(1) and leaves what follows to the signal's
 * handler. Cancel, or closing the dialog, rejects the dialog and then emits 0. The texts are
 * fetched from the language lookup each time the dialog is shown.
 */
#include "TfmExit.h"

#include "link/dialogs/LanguageLookup.h"
#include "widgets/DialogButton.h"

#include <QLabel>

namespace marlo {

TfmExit::TfmExit(const LanguageLookup &language, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_language(language)
{
    setObjectName(QStringLiteral("fmExit"));
    setFixedSize(265, 174);
    m_lbExit = new QLabel(this);
    m_lbExit->setObjectName(QStringLiteral("lbExit"));
    m_lbExit->setGeometry(10, 30, 245, 60);
    m_lbExit->setAlignment(Qt::AlignCenter);
    m_lbExit->setWordWrap(true);
    m_btnOK = MakeDialogButton(this, QStringLiteral("btnOK"), QRect(30, 116, 90, 32));
    m_btnCancel = MakeDialogButton(this, QStringLiteral("btnCancel"), QRect(145, 116, 90, 32));
    RouteEnterKeys(*this, m_btnOK);
    connect(m_btnOK, &QPushButton::clicked, this, &TfmExit::btnOKClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &TfmExit::btnExitClick);
}

void TfmExit::showEvent(QShowEvent *event)
{
    setWindowTitle(m_language.GetLanguageText(QStringLiteral("SID_INFO_TITLE")));
    m_lbExit->setText(m_language.GetLanguageText(QStringLiteral("SID_EXIT_QUIT")));
    m_btnOK->setText(m_language.GetLanguageText(QStringLiteral("SID_EXIT_OK")));
    m_btnCancel->setText(m_language.GetLanguageText(QStringLiteral("SID_EXIT_CANCEL")));
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfmExit::btnOKClick()
{
    // The dialog is not closed here; it stays up until the handler's response to the signal.
    emit quitFlagChosen(1);
}

void TfmExit::btnExitClick()
{
    // The dialog is rejected before the signal goes out, so the handler already sees it closed.
    done(QDialog::Rejected);
    emit quitFlagChosen(0);
}

} // namespace marlo
