#pragma once

#include "LockPasswordForm.h"

#include <QDialog>
#include <QTimer>

namespace marlo {

class LockDialogHost;

// Sets a new operation-lock password on the processor, then disconnects.
class TfmLockSetup : public QDialog
{
    Q_OBJECT
public:
    // The box starts with this text, masked like every password box.
    static inline const QString DefaultPassword = QStringLiteral("1234");
    // Waiting for CmdSetLock to leave gives up after this many 100 ms ticks.
    static constexpr int CloseTicksLimit = 50;

    explicit TfmLockSetup(LockDialogHost &host, QWidget *parent = nullptr);

    void RzBmpButton1Click();
    void tmCloseTimer();
    void btnExitClick();
    void reject() override { btnExitClick(); }

    QLineEdit *edName() const { return m_form.edName; }
    QTimer &tmClose() { return m_tmClose; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    LockDialogHost &m_host;
    LockPasswordForm m_form;
    QTimer m_tmClose;
    int m_closeTicks = 0;
};

} // namespace marlo
