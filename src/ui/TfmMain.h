#pragma once

#include "DialogHost.h"
#include "LanguageTable.h"
#include "LockDialogHost.h"
#include "editors/EditorHost.h"
#include "editors/EditorState.h"
#include "editors/LinkEditorHost.h"
#include "link/dialogs/NetworkSetupHost.h"
#include "link/session/LinkSessionUi.h"
#include "model/LUnitHost.h"
#include "pages/Page.h"
#include "widgets/ControlIndex.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QDialog;
class QFileDialog;
class QLabel;
class QMenu;
class QPainter;
class QScrollArea;
class QStackedWidget;

namespace marlo {

class BmpButton;
class ChannelLinking;
class ChannelNames;
class ChannelPage;
class ComboBox;
class CompPage;
class DeferredRedrawTimer;
class DelayPage;
class FFTDrawControl;
class Fader;
class GainPage;
class GatePage;
class GeqPage;
class GroupBox;
class LUnitControl;
class LimitPage;
class LinkSession;
class MatrixPage;
class Panel;
class Plot;
class PushButton;
class RadioButton;
class TMyPEQType8;
class ToggleButton;
class TransportEnvironment;
class TransportLinks;
class PresetListDialog;
class TfmAbout;
class TfmChNameList;
class TfmChannelName;
class TfmCopy;
class TfmExit;
class TfmFactory;
class TfmHidData;
class TfmInformation;
class TfmLockPassWord;
class TfmLinkSel;
class TfmLockSetup;
class TfmMemo;
class TfmNetwork;
class TfmNetworkSetup;
class TfmPeqRst;
class TfmProcess;
class TfmRecallPreset;
class TfmRs232Code;
class TfmStoreName;
class TfmStorePreset;
class TfmTest;
class UpDown;
class ValueBox;

// The editor's main window: holds the editor's state, the menus, the function
// and preset bars, and every dialog of the run.
class TfmMain : public QMainWindow,
                public NetworkSetupHost,
                public LockDialogHost,
                public LinkSessionUi,
                public LUnitHost,
                public EditorHost,
                public DialogHost,
                public LinkEditorHost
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
    void LinkClick();
    void CopyClick();
    void TestToneClick();
    void ChNameListClick();
    void AboutClick();
    void Rs232CodeClick();
    void MemoShowClick();
    void FactoryDefaultClick();
    void bStoreClick();
    void bRecallClick();

    // ---- channel editors: each group's handlers keep their names and forward
    // at once to the editor objects of src/editors ----

    // Refresh, gain, mute, polarity, delay, mirroring into linked channels.
    int CurrentPreset() const override;
    void ShowPeqBand();
    void ShowPeqBandValues(int channel, bool enabled, double frequency, double gain, double q);
    void FocusPeqFreqEdit(int channel);
    void isGainInAChange(Fader *sender);
    void isGainBackupInAChange(Fader *sender);
    void rzbMuteInAClick(BmpButton *sender);
    void rzbMuteBackupInAClick(BmpButton *sender);
    void rzbPhaseInAClick(BmpButton *sender);
    void rzbPhaseBackupInAClick(BmpButton *sender);
    void isDelayInAChange(Fader *sender);
    void rzbUnit0Click(BmpButton *sender);
    void cvdDelayInBKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdDelayInAExit(ValueBox *sender);
    // x and y in the line's coordinates.
    void lbDelayLineInAMouseDown(QLabel *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void lbDelayLineInAMouseMove(QLabel *sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void lbDelayLineInAMouseUp(QLabel *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    int GetLinkGroupMask(int channel) const;
    void MirrorGainToLinked(int channel, int position);
    void MirrorDelayToLinked(int channel, int step, int handleLeft);
    void MirrorCompToLinked(int channel, int field, int value);
    void MirrorGateToLinked(int channel, int field, int value);
    void MirrorLimitToLinked(int channel, int field, int value);
    void MirrorPhaseToLinked(int channel, int inverted);
    void MirrorMuteToLinked(int channel, int muted);
private:
    // Wires the level strips, the Delay page and its delay lines to their
    // handlers.
    void connectGainEditors();
public:


    // Parametric and graphic equalisers, crossovers, editing on the curve,
    // bypass and curve views.
    void rzbEq1InAClick(BmpButton *sender);
    void peqPeqInAEditMouseDown(TMyPEQType8 *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                int y);
    void peqPeqInAChange(TMyPEQType8 *sender);
    void peqPeqInAPeqTypeMouseWheel(TMyPEQType8 *sender, QComboBox *list, Qt::KeyboardModifiers shift, int delta,
                                    QPoint position, bool *handled);
    void isEqFreqInAChange(Fader *sender);
    void isEqBwInAChange(Fader *sender);
    void isEqGainInAChange(Fader *sender);
    void tmEqCurveTimer(DeferredRedrawTimer *sender);
    void cvdEqFreqInAKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdEqFreqInAExit(ValueBox *sender);
    void vrbEqShowAllInAClick(ToggleButton *sender);
    void vrbEqResetInAClick(PushButton *sender);
    void isLowCutFreqInAChange(Fader *sender);
    void isHighCutFreqInAChange(Fader *sender);
    void rzcLowCutSlopInAChange(ComboBox *sender);
    void rzcHighCutSlopInAChange(ComboBox *sender);
    void rzbLowCutBypassInAClick(BmpButton *sender);
    void rzbHighCutBypassInAClick(BmpButton *sender);
    void tmHpLpCurveTimer(DeferredRedrawTimer *sender);
    // x and y in the plot control's coordinates.
    void fftDrawInAMouseDown(FFTDrawControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                             int y);
    void fftDrawInAMouseMove(FFTDrawControl *sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                             int y);
    void fftDrawInAMouseUp(FFTDrawControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void tmMouseEqCurveTimer(DeferredRedrawTimer *sender);
    void isGeqCh01InAChange(Fader *sender);
    void isGeqCh01InBChange(Fader *sender);
    void tmGeqCurveTimer(DeferredRedrawTimer *sender);
    void rzbGeqSelInAClick(BmpButton *sender);
    void vrbEqBypassGeqInAClick(PushButton *sender);
    void vrbEqResetGeqInAClick(PushButton *sender);
    void vrbEqBypassInAClick(PushButton *sender);
    void rbShowGainInAClick(RadioButton *sender);
    void rbShowPhaseInAClick(RadioButton *sender);
    // The resets the equaliser-reset dialog runs: channel 0..5, code 6/7.
    void ResetChannelPeq(int channel);
    void ResetChannelGeq(int code);
    void ShowPeqResetDialog(int code) override;
    TfmPeqRst *fmPeqRst() const { return m_fmPeqRst; }
private:
    // Wires the channel pages' equaliser, crossover, plot and view controls
    // and the GEQ page to their handlers.
    void connectEqEditors();
    TfmPeqRst *m_fmPeqRst = nullptr;
public:


    // Compressor, noise gate, limiter, routing, mix and block diagram.
    // Mouse presses and label clicks arrive with the control as a QObject:
    // each handler checks its class itself.
    void isCompThresholdOut1Change(Fader *sender);
    void isCompAttackOut1Change(Fader *sender);
    void isCompReleaseOut1Change(Fader *sender);
    void udCompRatioOut1ChangingEx(UpDown *sender, int newValue, bool *allowChange);
    void udCompKneeOut1ChangingEx(UpDown *sender, int newValue, bool *allowChange);
    void cvdCompThresholdOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdCompThresholdOut1Exit(ValueBox *sender);
    void cvdCompKneeOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdCompKneeOut1Exit(ValueBox *sender);
    void cvdCompAttackOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdCompAttackOut1Exit(ValueBox *sender);
    void cvdCompReleaseOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdCompReleaseOut1Exit(ValueBox *sender);
    void cvdCompRatioOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdCompRatioOut1Exit(ValueBox *sender);
    void isCompThresholdOut1MouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                      int y);
    void cvdCompThresholdOut1MouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                       int y);
    void lbCompOut1MouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void tmCompDispTimer(DeferredRedrawTimer *sender);
    void SetCompParam(int channel, int field, int value);
    void DrawCompCurve(int channel) override;

    void isGateThresholdInAChange(Fader *sender);
    void isGateAttackInAChange(Fader *sender);
    void isGateReleaseInAChange(Fader *sender);
    void isGateHoldInAChange(Fader *sender);
    void cvdGateThresholdInAKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdGateThresholdInAExit(ValueBox *sender);
    void cvdGateAttackInAKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdGateAttackInAExit(ValueBox *sender);
    void cvdGateReleaseInAKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdGateReleaseInAExit(ValueBox *sender);
    void cvdGateHoldInAKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdGateHoldInAExit(ValueBox *sender);
    void cvdGateThresholdInAMouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                      int y);
    void isGateThresholdInAMouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                     int y);
    void lbGateInAMouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void SetGateParam(int channel, int field, int value);
    void DrawGateCurve(int channel) override;

    void isLimitThresholdOut1Change(Fader *sender);
    void isLimitAttackOut1Change(Fader *sender);
    void isLimitReleaseOut1Change(Fader *sender);
    void cvdLimitThresholdOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdLimitThresholdOut1Exit(ValueBox *sender);
    void cvdLimitAttackOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdLimitAttackOut1Exit(ValueBox *sender);
    void cvdLimitReleaseOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdLimitReleaseOut1Exit(ValueBox *sender);
    void isLimitThresholdOut1MouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                       int y);
    void cvdLimitThresholdOut1MouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                        int y);
    void lbLimitOut1MouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void tmLimitDispTimer(DeferredRedrawTimer *sender);
    void SetLimitParam(int channel, int field, int value);
    void DrawLimitCurve(int channel) override;

    // The routing lines on `pbMatrix`, drawn with its painter.
    void PaintMatrixRouting(QPainter &painter);
    void rzgFftMatrixPaint(QPainter &painter, const QRect &area);
    void rzbAMatrixOut1Click(BmpButton *sender);
    void rzbAMatrixOut2Click(BmpButton *sender);
    void rzbAMatrixOut3Click(BmpButton *sender);
    void rzbAMatrixOut4Click(BmpButton *sender);
    void udMixGainAOut1ChangingEx(UpDown *sender, int newValue, bool *allowChange);
    void udMixGainAOut2ChangingEx(UpDown *sender, int newValue, bool *allowChange);
    void udMixGainAOut3ChangingEx(UpDown *sender, int newValue, bool *allowChange);
    void udMixGainAOut4ChangingEx(UpDown *sender, int newValue, bool *allowChange);
    void cvdAMatrixOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdAMatrixOut1Exit(ValueBox *sender);
    void cvdAMatrixOut2KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdAMatrixOut2Exit(ValueBox *sender);
    void cvdAMatrixOut3KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdAMatrixOut3Exit(ValueBox *sender);
    void cvdAMatrixOut4KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers shift);
    void cvdAMatrixOut4Exit(ValueBox *sender);
    void lbMatrixHpLpInAClick(QObject *sender);
    void lbMatrixGateInAClick(QObject *sender);
    void lbMatrixGeqInAClick(QObject *sender);
    void lbMatrixDelayInAClick(QObject *sender);
    void lbMatrixCompOut1Click(QObject *sender);
    void lbMatrixPhaseOut1Click(QObject *sender);
    void lbMatrixChNameInAMouseMove(QObject *sender, Qt::KeyboardModifiers shift, int x, int y);
    void lbMatrixChNameInAMouseLeave(QObject *sender);
    // Runs the click handlers of the GEQ page's input selector.
    void ClickGeqSelector(BmpButton *selector) override;
private:
    // Wires the Gate, Comp, Limit and Matrix pages' controls and the two
    // transfer-curve timers to their handlers.
    void connectDynamicsEditors();
public:


    // Channel linking and names.
    void SetLinkMask(int channel, int mask);
    void CopyChannel(int source, int target, bool refresh) override;
    void ResyncAfterLink();
    void UpdateLinkCaption(int leader, int member);
    void UpdateShowCurveButtons(int channel, bool visible);
    QByteArray GetChannelName(int channel) const override;
    void SetChannelName(int channel, const QByteArray &name) override;
    // The click of the six channel-name labels of the block diagram.
    void lbMatrixChNameInAClick(QLabel *sender);
    // The refresh's share in the link and test-signal dialogs.
    void ShowLinkDialogButtons(int channel, int linkMask) override;
    void RefreshLinkDialogCaptions() override;
    void ShowTestSignal(int workMode, int sineFrequency) override;
    // The preset transfers and the factory reset the dialogs start.
    void StorePreset(int index, const QByteArray &name) override;
    void RecallPreset(int preset) override;
    void StartFactoryReset() override;
    void RequestResync(const LCmd &request) override;
    void FocusLinkButton() override;
    TfmLinkSel *fmLinkSel() const { return m_fmLinkSel; }
    TfmCopy *fmCopy() const { return m_fmCopy; }
    TfmTest *fmTest() const { return m_fmTest; }
    TfmChNameList *fmChNameList() const { return m_fmChNameList; }
    TfmChannelName *fmChannelName() const { return m_fmChannelName; }
    TfmAbout *fmAbout() const { return m_fmAbout; }
    TfmRs232Code *fmRs232Code() const { return m_fmRs232Code; }
    TfmRs232Code *fmRs232CodeEnglish() const { return m_fmRs232CodeEnglish; }
    TfmMemo *fmMemo() const { return m_fmMemo; }
    TfmFactory *fmFactory() const { return m_fmFactory; }
    TfmStorePreset *fmStorePreset() const { return m_fmStorePreset; }
    TfmRecallPreset *fmRecallPreset() const { return m_fmRecallPreset; }
    TfmStoreName *fmStoreName() const { return m_fmStoreName; }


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

    int CurrentPage() const override { return FCurrentPage; }
    LUnitControl &UnitControl() const { return *FUnitControl; }
    // The window's height over its design height, from the last layout pass.
    int ExtraHeight() const { return FExtraHeight; }

    // ---- pages and curve overlays ----
    // The click of the thirteen page buttons.
    void rzbMenuInAClick(BmpButton *sender);
    void RefreshGainPageCurves() override;
    void RefreshChannelOverlays(int page) override;
    // The overlay toggles: one handler per channel page, two on the Gain page.
    void vrbShowBInAClick(ToggleButton *sender);
    void vrbShowAInBClick(ToggleButton *sender);
    void vrbShow2Out1Click(ToggleButton *sender);
    void vrbShow1Out2Click(ToggleButton *sender);
    void vrbShow1Out3Click(ToggleButton *sender);
    void vrbShow1Out4Click(ToggleButton *sender);
    void vrbShowAGainClick(ToggleButton *sender);
    void vrbShow1GainClick(ToggleButton *sender);
    // The channel's LinkMask word.
    int GetLinkMask(int channel) const;

    // The window's controls by name (letter case ignored).
    const ControlIndex &Controls() const override { return m_controls; }
    // The curve model of plot `index` (0..9).
    Plot &Plots(int index) override { return *FPlots.at(std::size_t(index)); }
    BmpButton *PageButton(int page) const override { return m_pageButtons.at(std::size_t(page)); }
    Page *PageAt(int page) const { return m_pageWidgets.at(std::size_t(page)); }
    ChannelPage *channelPage(int channel) const { return m_channelPages.at(std::size_t(channel)); }
    GainPage *gainPage() const { return m_gainPage; }
    DelayPage *delayPage() const { return m_delayPage; }
    MatrixPage *matrixPage() const { return m_matrixPage; }
    GatePage *gatePage() const { return m_gatePage; }
    CompPage *compPage() const { return m_compPage; }
    LimitPage *limitPage() const { return m_limitPage; }
    GeqPage *geqPage() const { return m_geqPage; }
    // The page whose groups the stack shows.
    Page *ShownPage() const;
    bool StartupRefresh() const { return m_state.FStartupRefresh; }

    // ---- EditorHost ----
    LUnitControl &Model() override { return *FUnitControl; }
    std::array<int, 8> &CurveDirtyBits() override { return FCurveDirty; }
    void SwitchPage(BmpButton *pageButton) override { rzbMenuInAClick(pageButton); }
    EditorState &State() override { return m_state; }

    // Every record handed to the link also goes to `observer` (tests).
    using SendObserver = std::function<void(const LCmd &cmd, bool noCoalesce)>;
    void SetSendObserver(SendObserver observer) { m_sendObserver = std::move(observer); }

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
    int GatePageChannel() const override { return m_state.FGatePageChannel; }
    int CompPageChannel() const override { return m_state.FCompPageChannel; }
    int LimitPageChannel() const override { return m_state.FLimitPageChannel; }
    QString GetOpenPresetFileName() override;
    QString GetSavePresetFileName() override;
    QString GetOpenUnitFileName() override;
    QString GetSaveUnitFileName() override;
    bool IsTrafficMonitorVisible() const override;
    void AppendTrafficLine(const QString &line) override;

signals:
    // The last step of the shut-down: the application should end now.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    void buildMenu();
    void buildFrame();
    void buildFunctionBar(QWidget *canvas);
    void buildMainArea(QWidget *canvas);
    void buildPresetBar(QWidget *canvas);
    void createPlots();
    void connectPageControls();
    void showStartCurves();
    void FormResize();
public:
    // Places the time label of a delay row beside its handle and cuts the
    // dash line there.
    void DrawDelayLine(int channel);
private:
    void overlayToggleClick(ToggleButton *sender, int view);
    QAction *addItem(QMenu *menu, const QString &name, bool visible = true);
    // Greys each command whose dialog this window does not carry.
    void enableDialogCommands();
    void switchLanguage(QAction *sender);
    // The file dialog of one kind (open or save, preset or unit), built at
    // its first use.
    QFileDialog *fileDialog(int kind);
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
    std::array<std::unique_ptr<Plot>, 10> FPlots;
    bool FUpdating = false;
    bool FQuitConfirmed = false;
    int FCurrentPage = 8;
    int FExtraHeight = 0;
    bool m_dialogsCreated = false;
    EditorState m_state;
    SendObserver m_sendObserver;

    // Menu.
    QHash<QString, QAction *> m_items;
    QHash<QAction *, QString> m_itemKeys;

    // The canvas the window scrolls below its design size.
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_canvas = nullptr;

    // Function bar, main area and preset bar.
    GroupBox *m_rzgFunction = nullptr;
    std::array<BmpButton *, PageCount> m_pageButtons{};
    BmpButton *m_rzbMenuLink = nullptr;
    QLabel *m_lbShowIdNumber = nullptr;
    QLabel *m_lbShowIp = nullptr;
    QLabel *m_lbConInterface = nullptr;
    QLabel *m_lbStatus = nullptr;
    GroupBox *m_rzgMain = nullptr;
    std::array<Panel *, 4> m_backgrounds{};
    QStackedWidget *m_pageStack = nullptr;
    std::array<Page *, PageCount> m_pageWidgets{};
    std::array<ChannelPage *, 6> m_channelPages{};
    GainPage *m_gainPage = nullptr;
    DelayPage *m_delayPage = nullptr;
    MatrixPage *m_matrixPage = nullptr;
    GatePage *m_gatePage = nullptr;
    CompPage *m_compPage = nullptr;
    LimitPage *m_limitPage = nullptr;
    GeqPage *m_geqPage = nullptr;
    GroupBox *m_rzgPreset = nullptr;
    QLabel *m_lPreset = nullptr;
    QLabel *m_lbPstNum = nullptr;
    QLabel *m_lbPstName = nullptr;
    QLabel *m_lAddress = nullptr;
    BmpButton *m_bStore = nullptr;
    BmpButton *m_bRecall = nullptr;

    // Every named control of the window, for the lookups by name.
    ControlIndex m_controls;

    // File dialogs of the File menu, once used: open and save preset, open
    // and save unit; and the folder they all start in.
    std::array<QFileDialog *, 4> m_fileDialogs{};
    QString m_fileDialogFolder;

    // Dialogs.
    TfmHidData *m_fmHidData = nullptr;
    TfmLockPassWord *m_fmLockPassWord = nullptr;
    TfmLockSetup *m_fmLockSetup = nullptr;
    TfmNetwork *m_fmNetwork = nullptr;
    TfmProcess *m_fmProcess = nullptr;
    TfmInformation *m_fmInformation = nullptr;
    TfmExit *m_fmExit = nullptr;
    TfmNetworkSetup *m_fmNetworkSetup = nullptr;
    // Dialogs of the link, copy, name, test-signal, preset, about, code-table
    // and message-list commands; a command stays greyed while its dialog is
    // missing.
    TfmLinkSel *m_fmLinkSel = nullptr;
    TfmCopy *m_fmCopy = nullptr;
    TfmTest *m_fmTest = nullptr;
    TfmChNameList *m_fmChNameList = nullptr;
    TfmAbout *m_fmAbout = nullptr;
    TfmRs232Code *m_fmRs232Code = nullptr;
    TfmRs232Code *m_fmRs232CodeEnglish = nullptr;
    TfmMemo *m_fmMemo = nullptr;
    TfmFactory *m_fmFactory = nullptr;
    TfmStorePreset *m_fmStorePreset = nullptr;
    TfmRecallPreset *m_fmRecallPreset = nullptr;
    TfmStoreName *m_fmStoreName = nullptr;
    TfmChannelName *m_fmChannelName = nullptr;
    // Linking, copying and naming channels, for the window and its dialogs.
    std::unique_ptr<ChannelLinking> FLinking;
    std::unique_ptr<ChannelNames> FNames;
    void createLinkNameDialogs();
};

// The one main window of the run.
extern TfmMain *fmMain;

} // namespace marlo
