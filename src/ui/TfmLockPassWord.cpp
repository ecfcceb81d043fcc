/*
 * Runs the password step of unlocking a processor. OK submits the password through the host and
 * starts tmCheck, which polls every 100 ms for the verdict that SetReplyState stores. While the
 * state is still waiting, polling continues up to CheckTicksLimit ticks and then times out and
 * cancels. A 0 shows an error and refills the box; a 1 starts tmCmd, which asks for the preset
 * flags and accepts. Cancel stops both timers and closes the link.
 */
#include "TfmLockPassWord.h"

#include "LockDialogHost.h"
#include "link/dialogs/ModalRunner.h"
#include "widgets/DialogButton.h"

#include <QLineEdit>

namespace marlo {

TfmLockPassWord::TfmLockPassWord(LockDialogHost &host, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_host(host), m_form(*this, QStringLiteral("bnCancel"))
{
    setObjectName(QStringLiteral("fmLockPassWord"));
    m_tmCheck.setInterval(100);
    m_tmCmd.setInterval(100);
    connect(&m_tmCheck, &QTimer::timeout, this, &TfmLockPassWord::tmCheckTimer);
    connect(&m_tmCmd, &QTimer::timeout, this, &TfmLockPassWord::tmCmdTimer);
    m_form.Connect(this, &TfmLockPassWord::RzBmpButton1Click, &TfmLockPassWord::bnCancelClick);
}

void TfmLockPassWord::fillPlaceholder()
{
    m_form.FillPassword(QStringLiteral("****"));
}

void TfmLockPassWord::showEvent(QShowEvent *event)
{
    m_form.ApplyTexts(m_host, QStringLiteral("SID_UNLOCK_TITLE"), QStringLiteral("SID_UNLOCK_PASSWORD"));
    fillPlaceholder();
    QDialog::showEvent(event);
}

void TfmLockPassWord::RzBmpButton1Click()
{
    m_host.SendPassSubmit(m_form.edName->text());
    // The tick count and the state are reset before polling starts, so a verdict left over from an
    // earlier submission is not read.
    FCheckTicks = 0;
    FReplyState = ReplyWaiting;
    m_tmCheck.start();
}

void TfmLockPassWord::tmCheckTimer()
{
    ++FCheckTicks;
    // The timer is stopped on every tick and restarted only while waiting, so any verdict ends the
    // polling. With the limit at 30, the timeout fires on the 31st tick, about 3.1 seconds after
    // the submission.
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
        // After an accepted password, the read of the preset flags waits for one tmCmd interval.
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
    // Cancel also drops the link, so the connect attempt ends together with the dialog.
    m_host.CloseLink();
    done(QDialog::Rejected);
}

} // namespace marlo
