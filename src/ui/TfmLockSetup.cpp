/*
 * Sets a new lock password on the connected processor. When not connected, OK closes the dialog
 * and asks the host to show a connect-first message. Otherwise OK sends the password and starts
 * tmClose, which waits for the send to finish, then closes the link and accepts. While the timer
 * runs, both OK and Exit are ignored, so the dialog stays up until the link is closed.
 */
#include "TfmLockSetup.h"

#include "LockDialogHost.h"
#include "widgets/DialogButton.h"

#include <QLineEdit>

namespace marlo {

TfmLockSetup::TfmLockSetup(LockDialogHost &host, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_host(host), m_form(*this, QStringLiteral("btnExit"))
{
    setObjectName(QStringLiteral("fmLockSetup"));
    m_tmClose.setInterval(100);
    connect(&m_tmClose, &QTimer::timeout, this, &TfmLockSetup::tmCloseTimer);
    m_form.Connect(this, &TfmLockSetup::RzBmpButton1Click, &TfmLockSetup::btnExitClick);
}

void TfmLockSetup::showEvent(QShowEvent *event)
{
    m_form.ApplyTexts(m_host, QStringLiteral("SID_LOCK_TITLE"), QStringLiteral("SID_LOCK_PASSWORD"));
    m_form.FillPassword(DefaultPassword);
    QDialog::showEvent(event);
}

void TfmLockSetup::RzBmpButton1Click()
{
    // A second OK while the first is still waiting would send the password again, so it is
    // ignored.
    if (m_tmClose.isActive())
        return;
    if (!m_host.IsConnected()) {
        // The dialog is closed first, and only then is the connect-first message shown.
        done(QDialog::Rejected);
        m_host.ShowInformation(QStringLiteral("SID_INFO_CON_FIRST"));
        return;
    }
    m_host.SendSetLock(m_form.edName->text());
    // The count restarts with each send. At 100 ms per tick and CloseTicksLimit 50, the link is
    // closed after at most about 5 seconds even if the send is still pending.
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
