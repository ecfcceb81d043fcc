/*
 * Stands in for the window in the session tests. Every LinkSessionUi call is logged as one text
 * line in calls, and the state a window would keep sits in public fields that tests read and
 * preset. Matching and Count select logged lines by prefix. The std::function hooks run inside the
 * show calls, where a real modal dialog would block, so a test can check the session's state at
 * that moment. Message boxes shown with ShowMessageThen stay pending until DismissMessages runs
 * their callbacks.
 */
#pragma once

#include "link/session/LinkSessionUi.h"

#include <QMap>
#include <QStringList>
#include <functional>
#include <ostream>
#include <vector>

// Readable Qt texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Google Test prints values in failure messages through a PrintTo overload; here byte arrays come
// out as space-separated hex.
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << bytes.toHex(' ').toStdString();
}

namespace marlo::test {

// Records what the session asks of the window, as one line per call, and keeps
// the state a window would keep (meters, labels, dialog visibility).
class RecordingUi : public LinkSessionUi {
public:
    QStringList calls;                   // every call, in order, e.g. "ShowMessage SID_INFO_CON_FIRST"
    QMap<QString, int> meters;           // control name -> position
    QStringList missingMeters;           // names that "do not exist" in this window
    QMap<int, int> compRatio;            // channel -> up-down position
    // Returned by GatePageChannel, CompPageChannel and LimitPageChannel as the channel each page
    // shows.
    int gatePage = 0, compPage = 2, limitPage = 2;
    bool scanVisible = false;
    bool progressVisible = false;
    bool progressModal = false;
    int progressMax = 0, progressPosition = 0;
    QString progressStatus, scanText, scanStepText, statusText;
    bool mainVisible = true;
    QString openPresetName, savePresetName, openUnitName, saveUnitName;
    std::function<void()> onShowScanDialog;  // runs inside the "modal" show
    // Runs inside ShowUnlockDialog, after its line is logged.
    std::function<void()> onShowUnlock;
    // Runs inside ShowProgressModal, after the flags are set and the line is logged.
    std::function<void()> onShowProgressModal;

    // Keeps the order of calls. A prefix also matches longer lines, so "SetProgress" would catch
    // the status, maximum and position lines alike.
    QStringList Matching(const QString& prefix) const
    {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(prefix))
                out << c;
        return out;
    }
    int Count(const QString& prefix) const { return static_cast<int>(Matching(prefix).size()); }

    // Returns the key itself, so tests compare keys such as SID_LINK_BROKEN rather than translated
    // text.
    QString GetLanguageText(const QString& key) const override { return key; }
    void ShowMessage(const QString& key) override { calls << "ShowMessage " + key; }
    void ShowMessageDetail(const QString& key, const QString& detail) override
    {
        // The detail follows the key after " | ", so a prefix of "ShowMessage " plus the key still
        // matches this line.
        calls << "ShowMessage " + key + " | " + detail;
    }
    // The box stays "up" until the test dismisses it.
    void ShowMessageThen(const QString& key, std::function<void()> dismissed) override
    {
        // Logs the box as a plain message and holds the callback until the test dismisses it.
        ShowMessage(key);
        messagesUp.push_back(std::move(dismissed));
    }
    // The user closes every box still up, oldest first.
    void DismissMessages()
    {
        // The list is moved out first, so a callback that shows another box adds it to a fresh
        // list, where it waits for the next call instead of running in this pass. clear() makes
        // the moved-from vector certainly empty.
        auto up = std::move(messagesUp);
        messagesUp.clear();
        for (auto& dismissed : up)
            dismissed();
    }
    std::vector<std::function<void()>> messagesUp;

    void SetProgressStatus(const QString& key) override { progressStatus = key; calls << "SetProgressStatus " + key; }
    void SetProgressMax(int m) override { progressMax = m; calls << QString("SetProgressMax %1").arg(m); }
    void SetProgressPosition(int p) override { progressPosition = p; calls << QString("SetProgressPosition %1").arg(p); }
    void ShowProgressModal() override
    {
        // Sets both flags before logging and calling the hook, so the hook sees the dialog as up
        // and modal.
        progressVisible = progressModal = true;
        calls << "ShowProgressModal";
        if (onShowProgressModal)
            onShowProgressModal();
    }
    void ShowProgress() override { progressVisible = true; progressModal = false; calls << "ShowProgress"; }
    // Leaves progressModal as it was; only ShowProgress and CloseProgress clear it.
    void HideProgress() override { progressVisible = false; calls << "HideProgress"; }
    void CloseProgress() override
    {
        // Logs only if the dialog was visible, so closing a dialog that is already hidden adds no
        // line; both flags end false either way.
        if (progressVisible)
            calls << "CloseProgress";
        progressVisible = progressModal = false;
    }

    void ShowScanDialog() override
    {
        // The dialog is visible before the hook runs, as it would be while held open modally.
        scanVisible = true;
        calls << "ShowScanDialog";
        if (onShowScanDialog)
            onShowScanDialog();
    }
    void CloseScanDialog() override { scanVisible = false; calls << "CloseScanDialog"; }
    // Makes the same state change as CloseScanDialog; only the logged name differs.
    void HideScanDialog() override { scanVisible = false; calls << "HideScanDialog"; }
    bool IsScanDialogVisible() const override { return scanVisible; }
    void SetScanText(const QString& t) override { scanText = t; calls << "SetScanText " + t; }
    void SetScanStepText(const QString& t) override { scanStepText = t; calls << "SetScanStepText " + t; }
    void SetScanProgress(int p, int m) override { calls << QString("SetScanProgress %1/%2").arg(p).arg(m); }
    void SetScanButtonsEnabled(bool e) override { calls << QString("SetScanButtonsEnabled %1").arg(e); }
    void ShowNetworkSetup() override { calls << "ShowNetworkSetup"; }

    void SetLinkButtonCaption(const QString& k) override { calls << "SetLinkButtonCaption " + k; }
    void SetConnectMenuCaption(const QString& k) override { calls << "SetConnectMenuCaption " + k; }
    void SetLinkControlsEnabled(bool e) override { calls << QString("SetLinkControlsEnabled %1").arg(e); }
    void SetLinkButtonDown(bool d) override { calls << QString("SetLinkButtonDown %1").arg(d); }
    void SetInterfaceLabel(const QString& t) override { calls << "SetInterfaceLabel " + t; }
    void RestoreWindowCaption() override { calls << "RestoreWindowCaption"; }
    void SetMainWindowEnabled(bool e) override { calls << QString("SetMainWindowEnabled %1").arg(e); }
    void FocusMainWindow() override { calls << "FocusMainWindow"; }
    void SetDeviceIdLabel(const QString& t) override { calls << "SetDeviceIdLabel " + t; }
    // Puts both texts in one line split by "|", e.g. "SetPresetLabels U05|Live          ".
    void SetPresetLabels(const QString& n, const QString& name) override { calls << "SetPresetLabels " + n + "|" + name; }
    void SetStatusText(const QString& t) override { statusText = t; calls << "SetStatusText " + t; }
    QString StatusText() const override { return statusText; }
    bool IsMainWindowVisible() const override { return mainVisible; }
    void ShowReadError(const QString& t) override { calls << "ShowReadError " + t; }

    void ShowUnlockDialog() override
    {
        calls << "ShowUnlockDialog";
        if (onShowUnlock)
            onShowUnlock();
    }
    void SetPassReplyState(quint8 r) override { calls << QString("SetPassReplyState %1").arg(r); }

    void PresetStored(int index, const QByteArray& name) override
    {
        // Reads the name bytes as Latin-1 and appends them after the index.
        calls << QString("PresetStored %1 ").arg(index) + QString::fromLatin1(name);
    }
    void SetUpdating(bool u) override { calls << QString("SetUpdating %1").arg(u); }
    void RefreshControlsFromImage() override { calls << "RefreshControlsFromImage"; }
    void ResetPeqDisplays() override { calls << "ResetPeqDisplays"; }
    void HideGeqPendingBand() override { calls << "HideGeqPendingBand"; }

    bool SetMeterPosition(const QString& name, int position) override
    {
        // A missing control reports false and leaves meters unchanged, which ends that reply's
        // meter update in the session.
        if (missingMeters.contains(name))
            return false;
        meters[name] = position;
        return true;
    }
    // A channel that was never set reads as position 0.
    int CompRatioPosition(int channel) const override { return compRatio.value(channel, 0); }
    int GatePageChannel() const override { return gatePage; }
    int CompPageChannel() const override { return compPage; }
    int LimitPageChannel() const override { return limitPage; }

    // Each file prompt is logged and returns, at once, the name the test set beforehand.
    QString GetOpenPresetFileName() override { calls << "GetOpenPresetFileName"; return openPresetName; }
    QString GetSavePresetFileName() override { calls << "GetSavePresetFileName"; return savePresetName; }
    QString GetOpenUnitFileName() override { calls << "GetOpenUnitFileName"; return openUnitName; }
    QString GetSaveUnitFileName() override { calls << "GetSaveUnitFileName"; return saveUnitName; }

    bool IsTrafficMonitorVisible() const override { return monitorVisible; }
    // Keeps the lines whether or not monitorVisible is set.
    void AppendTrafficLine(const QString& line) override { traffic << line; }
    bool monitorVisible = false;
    QStringList traffic;
};

}  // namespace marlo::test
