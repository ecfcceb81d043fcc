#pragma once

#include "LanguageTable.h"
#include "LinkSessionUi.h"
#include "LockDialogHost.h"
#include "NetworkSetupHost.h"
#include "model/LUnitHost.h"

#include <QMainWindow>
#include <QSet>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;

namespace marlo {

class LUnitControl;
class LinkSession;
class TransportEnvironment;
class TransportLinks;
class TfmExit;
class TfmHidData;
class TfmInformation;
class TfmLockPassWord;
class TfmLockSetup;
class TfmNetwork;
class TfmNetworkSetup;
class TfmProcess;

// The editor's main window: holds the editor's state, the menus, the function
// and preset bars, and every dialog of the run.
class TfmMain : public QMainWindow,
                public NetworkSetupHost,
                public LockDialogHost,
                public LinkSessionUi,
                public LUnitHost
{
    Q_OBJECT
public:
    struct StartOptions
    {
        // Look for a processor 300 ms after the message loop starts.
        bool startConnect = true;
    };

    // The links take everything they need of the machine from environment.
    TfmMain(LanguageTable languages, TransportEnvironment &environment, StartOptions options);
    ~TfmMain() override;

    // Creates the dialogs, in the order of the start-up; they live until the
    // main window goes.
    void CreateDialogs();

    // ---- language ----
    QString GetLanguageText(const QString &key) const override;
    void ApplyLanguage();
    void ChineseSimplifiedClick(QAction *sender);
    void EnglishClick(QAction *sender);
    QString Language() const { return FLanguage; }

    // Another copy of the editor was started: this window comes to the front.
    void RestoreAndRaise();

    // ---- shut-down ----
    void SetQuitFlag(int flag) { FQuitConfirmed = flag == 1; }
    bool QuitConfirmed() const { return FQuitConfirmed; }

    // ---- menu commands ----
    void ExitClick();
    void LockClick();
    void NetworkSetupClick();
    void OpenClick();
    void SaveClick();
    void UploadClick();
    void DownloadClick();
    void ConnectedClick();
    void HidDataClick();

    // ---- NetworkSetupHost / LockDialogHost ----
    int GetDeviceId() const override;
    void SetDeviceId(int id) override;
    quint32 GetDeviceIp() const override;
    void ApplyDeviceIp(quint32 ip) override;
    void SetAutoIp(int on) override;
    bool IsConnected() const override;
    bool IsOnline() const override;
    void ShowInformation(const QString &key) override;
    void SendPassSubmit(const QString &password) override;
    void SendSetLock(const QString &password) override;
    void SendReadPresetFlags() override;
    bool IsSendPending() const override;
    void CloseLink() override;

    // ---- parts of the window ----
    QAction *menuItem(const QString &name) const;
    QTimer &tmStartConnect();
    LinkSession &Session() const { return *FSession; }
    TfmHidData *fmHidData() const { return m_fmHidData; }
    TfmInformation *fmInformation() const { return m_fmInformation; }
    TfmProcess *fmProcess() const { return m_fmProcess; }
    TfmExit *fmExit() const { return m_fmExit; }
    TfmLockPassWord *fmLockPassWord() const { return m_fmLockPassWord; }
    TfmLockSetup *fmLockSetup() const { return m_fmLockSetup; }
    TfmNetwork *fmNetwork() const { return m_fmNetwork; }
    TfmNetworkSetup *fmNetworkSetup() const { return m_fmNetworkSetup; }

    int CurrentPage() const { return FCurrentPage; }
    LUnitControl &UnitControl() const { return *FUnitControl; }

    // ---- LUnitHost ----
    bool IsUpdating() const override { return FUpdating; }
    void SendCommand(const LCmd &cmd, bool noCoalesce, FrameMode mode) override;
    void MarkCurveDirty(int channel) override;
    void SetPresetName(PresetList list, int row, const QString &name) override;
    // Per curve view, the channels whose curve changed since the view last
    // copied it: [0]..[5] the channel pages, [6] and [7] the Gain page's
    // input and output plots.
    const std::array<int, 8> &CurveDirty() const { return FCurveDirty; }

    // ---- LinkSessionUi ----
    void ShowMessage(const QString &key) override;
    void ShowMessageThen(const QString &key, std::function<void()> dismissed) override;
    void ShowMessageDetail(const QString &key, const QString &detail) override;
    void SetProgressStatus(const QString &key) override;
    void SetProgressMax(int maximum) override;
    void SetProgressPosition(int position) override;
    void ShowProgressModal() override;
    void ShowProgress() override;
    void HideProgress() override;
    void CloseProgress() override;
    void ShowScanDialog() override;
    void CloseScanDialog() override;
    void HideScanDialog() override;
    bool IsScanDialogVisible() const override;
    void SetScanText(const QString &text) override;
    void SetScanStepText(const QString &text) override;
    void SetScanProgress(int position, int maximum) override;
    void SetScanButtonsEnabled(bool enabled) override;
    void ShowNetworkSetup() override;
    void SetLinkButtonCaption(const QString &key) override;
    void SetConnectMenuCaption(const QString &key) override;
    void SetLinkControlsEnabled(bool enabled) override;
    void SetLinkButtonDown(bool down) override;
    void SetInterfaceLabel(const QString &text) override;
    void RestoreWindowCaption() override;
    void SetMainWindowEnabled(bool enabled) override;
    void FocusMainWindow() override;
    void SetDeviceIdLabel(const QString &text) override;
    void SetPresetLabels(const QString &number, const QString &name) override;
    void SetStatusText(const QString &text) override;
    QString StatusText() const override;
    bool IsMainWindowVisible() const override;
    void ShowReadError(const QString &text) override;
    void ShowUnlockDialog() override;
    void SetPassReplyState(quint8 result) override;
    void PresetStored(int index, const QByteArray &name) override;
    void SetUpdating(bool updating) override { FUpdating = updating; }
    void RefreshControlsFromImage() override;
    void ResetPeqDisplays() override;
    void HideGeqPendingBand() override;
    bool SetMeterPosition(const QString &name, int position) override;
    int CompRatioPosition(int channel) const override;
    int GatePageChannel() const override { return FGatePageChannel; }
    int CompPageChannel() const override { return FCompPageChannel; }
    int LimitPageChannel() const override { return FLimitPageChannel; }
    QString GetOpenPresetFileName() override;
    QString GetSavePresetFileName() override;
    QString GetOpenUnitFileName() override;
    QString GetSaveUnitFileName() override;
    bool IsTrafficMonitorVisible() const override;
    void AppendTrafficLine(const QString &line) override;

    QFileDialog *odOpenPreset() const { return m_odOpenPreset; }
    QFileDialog *sdSavePreset() const { return m_sdSavePreset; }
    QFileDialog *odOpenUnit() const { return m_odOpenUnit; }
    QFileDialog *sdSaveUnit() const { return m_sdSaveUnit; }

signals:
    // The last step of the shut-down: the application should end now.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildMenu();
    void buildFrame();
    void buildGainPageMeters();
    // Notes the meters the session drives that no page of this window holds.
    void noteMetersNotBuilt();
    QAction *addItem(QMenu *menu, const QString &name, bool visible = true);
    void switchLanguage(QAction *sender);
    void buildFileDialogs();
    static QString WindowCaption();
    QString askFileName(QFileDialog *dialog);

    LanguageTable m_languages;
    StartOptions m_options;
    TransportEnvironment &m_environment;

    // Editor state.
    std::unique_ptr<LUnitControl> FUnitControl;
    std::unique_ptr<TransportLinks> FLinks;
    std::unique_ptr<LinkSession> FSession;
    std::array<int, 8> FCurveDirty{};
    QString FLanguage = LanguageTable::English;
    bool FUpdating = false;
    bool FQuitConfirmed = false;
    int FCurrentPage = 8;
    int FGatePageChannel = 0;
    int FCompPageChannel = 2;
    int FLimitPageChannel = 2;
    int FDragBand = -1;
    int FLastDragBand = -1;
    int FExtraHeight = 0;

    // Menu.
    QHash<QString, QAction *> m_items;
    QHash<QAction *, QString> m_itemKeys;

    // Function bar, main area and preset bar.
    QFrame *m_rzgFunction = nullptr;
    QToolButton *m_rzbMenuLink = nullptr;
    QLabel *m_lbShowIdNumber = nullptr;
    QLabel *m_lbShowIp = nullptr;
    QLabel *m_lbConInterface = nullptr;
    QLabel *m_lbStatus = nullptr;
    QFrame *m_rzgMain = nullptr;
    QFrame *m_rzgParamGain = nullptr;
    QFrame *m_rzgPreset = nullptr;
    QLabel *m_lPreset = nullptr;
    QLabel *m_lbPstNum = nullptr;
    QLabel *m_lbPstName = nullptr;
    QLabel *m_lAddress = nullptr;

    // Meters the session names that belong to pages not built yet.
    QSet<QString> m_metersNotBuilt;

    // File dialogs of the File menu.
    QFileDialog *m_odOpenPreset = nullptr;
    QFileDialog *m_sdSavePreset = nullptr;
    QFileDialog *m_odOpenUnit = nullptr;
    QFileDialog *m_sdSaveUnit = nullptr;

    // Dialogs.
    TfmHidData *m_fmHidData = nullptr;
    TfmLockPassWord *m_fmLockPassWord = nullptr;
    TfmLockSetup *m_fmLockSetup = nullptr;
    TfmNetwork *m_fmNetwork = nullptr;
    TfmProcess *m_fmProcess = nullptr;
    TfmInformation *m_fmInformation = nullptr;
    TfmExit *m_fmExit = nullptr;
    TfmNetworkSetup *m_fmNetworkSetup = nullptr;
};

// The one main window of the run.
extern TfmMain *fmMain;

} // namespace marlo
