#include "TfmLockPassWord.h"

#include "DialogButton.h"
#include "LockDialogHost.h"
#include "ModalRunner.h"

#include <QLabel>
#include <QLineEdit>

namespace marlo {

TfmLockPassWord::TfmLockPassWord(LockDialogHost &host, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_host(host)
{
    setObjectName(QStringLiteral("fmLockPassWord"));
    setFixedSize(265, 174);
    m_lblLockPassword = new QLabel(this);
    m_lblLockPassword->setObjectName(QStringLiteral("lblLockPassword"));
    m_lblLockPassword->setGeometry(20, 30, 225, 22);
    m_edName = new QLineEdit(this);
    m_edName->setObjectName(QStringLiteral("edName"));
    m_edName->setGeometry(20, 60, 225, 26);
    m_edName->setMaxLength(4);
    m_edName->setEchoMode(QLineEdit::Password);
    m_btnOK = MakeDialogButton(this, QStringLiteral("btnOK"), QRect(30, 116, 90, 32));
    m_bnCancel = MakeDialogButton(this, QStringLiteral("bnCancel"), QRect(145, 116, 90, 32));

    m_tmCheck.setInterval(100);
    m_tmCmd.setInterval(100);
    connect(&m_tmCheck, &QTimer::timeout, this, &TfmLockPassWord::tmCheckTimer);
    connect(&m_tmCmd, &QTimer::timeout, this, &TfmLockPassWord::tmCmdTimer);
    connect(m_edName, &QLineEdit::returnPressed, this, &TfmLockPassWord::RzBmpButton1Click);
    connect(m_btnOK, &QPushButton::clicked, this, &TfmLockPassWord::RzBmpButton1Click);
    connect(m_bnCancel, &QPushButton::clicked, this, &TfmLockPassWord::bnCancelClick);
}

void TfmLockPassWord::fillPlaceholder()
{
    m_edName->setText(QStringLiteral("****"));
    m_edName->setFocus();
    m_edName->selectAll();
}

void TfmLockPassWord::showEvent(QShowEvent *event)
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_UNLOCK_TITLE")));
    m_lblLockPassword->setText(m_host.GetLanguageText(QStringLiteral("SID_UNLOCK_PASSWORD")));
    m_btnOK->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_OK")));
    m_bnCancel->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_CANCEL")));
    fillPlaceholder();
    QDialog::showEvent(event);
}

void TfmLockPassWord::RzBmpButton1Click()
{
    m_host.SendPassSubmit(m_edName->text());
    FCheckTicks = 0;
    FReplyState = ReplyWaiting;
    m_tmCheck.start();
}

void TfmLockPassWord::tmCheckTimer()
{
    ++FCheckTicks;
    m_tmCheck.stop();
    switch (FReplyState) {
    case ReplyWaiting:
        if (FCheckTicks > CheckTicksLimit) {
            ShowMessageBox(this, QStringLiteral("Check Time Out!"));
            bnCancelClick();
        } else {
            m_tmCheck.start();
        }
        break;
    case 0:
        ShowMessageBox(this, QStringLiteral("Password Error!!"), QMessageBox::Information);
        fillPlaceholder();
        break;
    case 1:
        m_tmCmd.start();
        break;
    default:
        break;
    }
}

void TfmLockPassWord::tmCmdTimer()
{
    m_tmCmd.stop();
    m_host.SendReadPresetFlags();
    done(QDialog::Accepted);
}

void TfmLockPassWord::bnCancelClick()
{
    m_tmCheck.stop();
    m_tmCmd.stop();
    m_host.CloseLink();
    done(QDialog::Rejected);
}

} // namespace marlo
