#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace marlo {

// Everything the link session needs of the main window and its dialogs.
//
// The session keeps the connection, the transfer sequences and the level polling
// free of widgets; the main window (TfmMain) implements this interface and owns
// the widgets it talks about. Every call is made on the UI thread.
//
// Calls that "show modally" may run a nested event loop in the real window and
// return when the dialog is closed; the session never relies on that: it behaves
// the same when they return at once (as the test recorder does). The session
// never shows a modal dialog from inside a reply handler.
//
// Texts: methods taking a `key` get a language key ("SID_..."); the window
// looks its text up itself, at the time it shows it. Methods taking a `text`
// get finished text.
//
// Stability: this interface only grows. Methods added later come with a
// default body so that existing implementations keep building.
class LinkSessionUi {
public:
    virtual ~LinkSessionUi() = default;

    // ---- language -----------------------------------------------------------
    // The text of `key` in the current language (GetLanguageText).
    virtual QString GetLanguageText(const QString& key) const = 0;

    // ---- message box (fmInformation) ----------------------------------------
    // Shows the text of `key` modally.
    virtual void ShowMessage(const QString& key) = 0;
    // The same with `detail` (finished text) on a line of its own under it:
    // what the key alone does not say, such as which value is out of range.
    virtual void ShowMessageDetail(const QString& key, const QString& detail)
    {
        Q_UNUSED(detail);
        ShowMessage(key);
    }
    // The same, then runs `dismissed` once the user has closed the box; what
    // must wait for the user (closing the link after a wrong unit) goes there.
    virtual void ShowMessageThen(const QString& key, std::function<void()> dismissed)
    {
        ShowMessage(key);
        dismissed();
    }

    // ---- progress dialog (fmProcess) ----------------------------------------
    virtual void SetProgressStatus(const QString& key) = 0;  // status bar; empty key clears it
    virtual void SetProgressMax(int maximum) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void ShowProgressModal() = 0;  // returns when closed
    virtual void ShowProgress() = 0;       // shows without waiting
    virtual void HideProgress() = 0;
    virtual void CloseProgress() = 0;      // ends a modal show; nothing when hidden

    // ---- connect-scan dialog (fmNetwork); its logic is ConnectScan ----------
    virtual void ShowScanDialog() = 0;  // modal; returns when closed
    virtual void CloseScanDialog() = 0;
    virtual void HideScanDialog() = 0;
    virtual bool IsScanDialogVisible() const = 0;
    virtual void SetScanText(const QString& text) = 0;      // lblScan
    virtual void SetScanStepText(const QString& text) = 0;  // lblDeviceID, e.g. "2/5"
    virtual void SetScanProgress(int position, int maximum) = 0;  // pbScan
    virtual void SetScanButtonsEnabled(bool enabled) = 0;   // btnOK, btnId, btnExit
    virtual void ShowNetworkSetup() = 0;  // the ID/IP dialog (NetworkSetup menu item)

    // ---- main-window link controls ------------------------------------------
    virtual void SetLinkButtonCaption(const QString& key) = 0;   // rzbMenuLink: SID_ONLINE / SID_OFFLINE
    virtual void SetConnectMenuCaption(const QString& key) = 0;  // Connect: SID_CONNECT / SID_DISCONNECT
    virtual void SetLinkControlsEnabled(bool enabled) = 0;       // rzbMenuLink and Connect
    virtual void SetLinkButtonDown(bool down) = 0;               // rzbMenuLink pressed
    virtual void SetInterfaceLabel(const QString& text) = 0;     // lbConInterface: port name, "USB", "NET" or empty
    virtual void RestoreWindowCaption() = 0;                     // AppTitle + " " + AppVersion
    virtual void SetMainWindowEnabled(bool enabled) = 0;
    virtual void FocusMainWindow() = 0;
    virtual void SetDeviceIdLabel(const QString& text) = 0;      // lbShowIdNumber: "ID : 7"
    virtual void SetPresetLabels(const QString& number, const QString& name) = 0;  // lbPstNum, lbPstName
    virtual void SetStatusText(const QString& text) = 0;         // lbStatus ("Detect HID", "OffLine")
    virtual QString StatusText() const = 0;
    virtual bool IsMainWindowVisible() const = 0;
    virtual void ShowReadError(const QString& text) = 0;         // "READ ERROR: " box of a failed HID read

    // ---- operation lock -----------------------------------------------------
    virtual void ShowUnlockDialog() = 0;                   // fmLockPassWord, modal
    virtual void SetPassReplyState(quint8 result) = 0;    // TfmLockPassWord::SetReplyState

    // ---- presets and controls -----------------------------------------------
    // A store into user preset index (0..19) has completed on the processor; the
    // preset lists may now show `name` (14 bytes, blank padded) in its rows.
    virtual void PresetStored(int index, const QByteArray& name) = 0;
    virtual void SetUpdating(bool updating) = 0;    // FUpdating guard
    virtual void RefreshControlsFromImage() = 0;    // from the window's LUnitControl
    virtual void ResetPeqDisplays() = 0;
    // Switches off the selected-band display of the graphic-EQ band last edited
    // (FGeqPendingPlot, FGeqPendingBand, FGeqPendingGain, FGeqPendingQ).
    virtual void HideGeqPendingBand() = 0;

    // ---- level meters and lamps ---------------------------------------------
    // Sets the LProgressBar named `name` (pbLevelInA, pbLimitCompOut3, ...) to
    // `position`. Returns false when the window has no control of that name.
    virtual bool SetMeterPosition(const QString& name, int position) = 0;
    virtual int CompRatioPosition(int channel) const = 0;  // udCompRatioOut<n> for channel 2..5
    virtual int GatePageChannel() const = 0;   // 0 or 1
    virtual int CompPageChannel() const = 0;   // 2..5
    virtual int LimitPageChannel() const = 0;  // 2..5

    // ---- file dialogs: an empty result means cancelled ----------------------
    virtual QString GetOpenPresetFileName() = 0;  // odOpenPreset, "*.prs"
    virtual QString GetSavePresetFileName() = 0;  // sdSavePreset, "*.prs", overwrite prompt, name emptied first
    virtual QString GetOpenUnitFileName() = 0;    // odOpenUnit, "*.unt"
    virtual QString GetSaveUnitFileName() = 0;    // sdSaveUnit, "*.unt", overwrite prompt, keeps the last name

    // ---- traffic monitor (fmHidData) ----------------------------------------
    virtual bool IsTrafficMonitorVisible() const = 0;
    virtual void AppendTrafficLine(const QString& line) = 0;
};

}  // namespace marlo
