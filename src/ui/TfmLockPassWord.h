#pragma once

#include "LockPasswordForm.h"

#include <QDialog>
#include <QTimer>

namespace marlo {

class LockDialogHost;

// Asks for the operation-lock password of a locked processor during the
// connect handshake, submits it and waits for the processor's verdict.
class TfmLockPassWord : public QDialog
{
    Q_OBJECT
public:
    static constexpr quint8 ReplyWaiting = 255;
    static constexpr int CheckTicksLimit = 30;

    explicit TfmLockPassWord(LockDialogHost &host, QWidget *parent = nullptr);

    // The processor's verdict on the last submission: 0 rejected, 1 accepted.
    void SetReplyState(quint8 result) { FReplyState = result; }

    void RzBmpButton1Click();
    void tmCheckTimer();
    void tmCmdTimer();
    void bnCancelClick();
    void reject() override { bnCancelClick(); }

    QLineEdit *edName() const { return m_form.edName; }
    QTimer &tmCheck() { return m_tmCheck; }
    QTimer &tmCmd() { return m_tmCmd; }
    quint8 ReplyState() const { return FReplyState; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillPlaceholder();

    LockDialogHost &m_host;
    quint8 FReplyState = ReplyWaiting;
    qint8 FCheckTicks = 0;
    LockPasswordForm m_form;
    QTimer m_tmCheck;
    QTimer m_tmCmd;
};

} // namespace marlo
