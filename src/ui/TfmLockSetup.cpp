#include "TfmLockSetup.h"

#include "DialogButton.h"
#include "LockDialogHost.h"

#include <QLabel>
#include <QLineEdit>

namespace marlo {

TfmLockSetup::TfmLockSetup(LockDialogHost &host, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_host(host)
{
    setObjectName(QStringLiteral("fmLockSetup"));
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
    m_btnExit = MakeDialogButton(this, QStringLiteral("btnExit"), QRect(145, 116, 90, 32));

    m_tmClose.setInterval(100);
    connect(&m_tmClose, &QTimer::timeout, this, &TfmLockSetup::tmCloseTimer);
    connect(m_edName, &QLineEdit::returnPressed, this, &TfmLockSetup::RzBmpButton1Click);
    connect(m_btnOK, &QPushButton::clicked, this, &TfmLockSetup::RzBmpButton1Click);
    connect(m_btnExit, &QPushButton::clicked, this, &TfmLockSetup::btnExitClick);
}

void TfmLockSetup::showEvent(QShowEvent *event)
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_LOCK_TITLE")));
    m_lblLockPassword->setText(m_host.GetLanguageText(QStringLiteral("SID_LOCK_PASSWORD")));
    m_btnOK->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_OK")));
    m_btnExit->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_CANCEL")));
    m_edName->setText(DefaultPassword);
    m_edName->setFocus();
    m_edName->selectAll();
    QDialog::showEvent(event);
}

void TfmLockSetup::RzBmpButton1Click()
{
    if (m_tmClose.isActive())
        return;
    if (!m_host.IsConnected()) {
        done(QDialog::Rejected);
        m_host.ShowInformation(QStringLiteral("SID_INFO_CON_FIRST"));
        return;
    }
    m_host.SendSetLock(m_edName->text());
    m_closeTicks = 0;
    m_tmClose.start();
}

void TfmLockSetup::tmCloseTimer()
{
    // The link is closed only once the new password has left; a busy link gets
    // a few seconds before it is closed regardless.
    if (m_host.IsSendPending() && ++m_closeTicks < CloseTicksLimit)
        return;
    m_tmClose.stop();
    m_host.CloseLink();
    done(QDialog::Accepted);
}

void TfmLockSetup::btnExitClick()
{
    if (m_tmClose.isActive())
        return;
    done(QDialog::Rejected);
}

} // namespace marlo
