/*
 * Stands in for LockDialogHost. connected and pendingTicks let a test choose the link state, and
 * language texts always come from the built-in English table.
 */
#pragma once

#include "LanguageTable.h"
#include "LockDialogHost.h"
#include "QtPrinters.h"

#include <QStringList>

namespace marlo::test {

// The window as the operation-lock dialogs see it, writing down what they
// ask for: "submit:1234", "setlock:1234", "readflags", "close", "info:KEY".
class RecordingLockHost : public LockDialogHost
{
public:
    QString GetLanguageText(const QString &key) const override
    {
        return m_languages.text(LanguageTable::English, key);
    }
    bool IsConnected() const override { return connected; }
    void SendPassSubmit(const QString &password) override { calls << "submit:" + password; }
    void SendSetLock(const QString &password) override { calls << "setlock:" + password; }
    void SendReadPresetFlags() override { calls << "readflags"; }
    // Answers true while pendingTicks is positive and counts it down by one per query. Starting at
    // 2 gives true, true, then false, and the count never goes below zero.
    bool IsSendPending() const override { return pendingTicks > 0 && pendingTicks--; }
    void CloseLink() override { calls << "close"; }
    void ShowInformation(const QString &key) override { calls << "info:" + key; }

    bool connected = true;
    mutable int pendingTicks = 0;
    QStringList calls;

private:
    LanguageTable m_languages = LanguageTable::builtIn();
};

} // namespace marlo::test
