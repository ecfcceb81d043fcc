/*
 * Builds and runs the editor's main window. The constructor applies the theme and builds the menu
 * and the frame. FormCreate then makes the parameter model, the transport links and the link
 * session, sets the starting state and language, and refreshes every control from the image.
 * CreateDialogs runs separately to make the dialogs, after which the dialog commands become
 * available. Most commands and device queries are passed on to the LinkSession in FSession. Menu
 * actions are kept by name in m_items, so texts and availability can be applied by name.
 */
#include "TfmMain.h"

#include "PresetListDialog.h"
#include "TfmAbout.h"
#include "TfmChNameList.h"
#include "TfmCopy.h"
#include "TfmExit.h"
#include "TfmFactory.h"
#include "TfmInformation.h"
#include "TfmLockPassWord.h"
#include "TfmLockSetup.h"
#include "TfmMemo.h"
#include "TfmPeqRst.h"
#include "TfmProcess.h"
#include "TfmRs232Code.h"
#include "TfmStoreName.h"
#include "TfmTest.h"
#include "curves/response/Plot.h"
#include "editors/ChannelLinking.h"
#include "editors/ChannelNames.h"
#include "editors/DelayLine.h"
#include "editors/PeqPanels.h"
#include "editors/TfmLinkSel.h"
#include "layout/WindowLayoutWidgets.h"
#include "link/dialogs/ModalRunner.h"
#include "link/dialogs/TfmHidData.h"
#include "link/dialogs/TfmNetwork.h"
#include "link/dialogs/TfmNetworkSetup.h"
#include "link/session/LinkSession.h"
#include "link/session/TransportLinks.h"
#include "model/Constants.h"
#include "model/DeviceText.h"
#include "model/LUnitControl.h"
#include "pages/CompPage.h"
#include "pages/GatePage.h"
#include "pages/LimitPage.h"
#include "pages/PageGeometry.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"

#include <QActionGroup>
#include <QIcon>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QStackedWidget>

namespace marlo {

// Points at the live main window. The constructor sets it, and the destructor clears it only if it
// still points at that window.
TfmMain *fmMain = nullptr;

TfmMain::TfmMain(LanguageTable languages, TransportEnvironment &environment, StartOptions options)
    : m_languages(std::move(languages)), m_options(options), m_environment(environment)
{
    setObjectName(QStringLiteral("fmMain"));
    fmMain = this;
    // The look is the window's own: its dialogs, parented to it, inherit it.
    setFont(theme::UiFont());
    setStyleSheet(theme::StyleSheet());
    setWindowIcon(QIcon(QStringLiteral(":/icons/marlo-editor.svg")));
    // The menu and the frame must exist before FormCreate, which reads their items and widgets.
    buildMenu();
    buildFrame();
    FormCreate();
}

TfmMain::~TfmMain()
{
    // The session goes before the links it drives, the links before the model.
    FSession.reset();
    FLinks.reset();
    if (fmMain == this)
        fmMain = nullptr;
}

QString TfmMain::WindowCaption()
{
    // Title and version are joined with a single space.
    return QString::fromLatin1(AppTitle.data(), qsizetype(AppTitle.size())) + QLatin1Char(' ') +
           QString::fromLatin1(AppVersion.data(), qsizetype(AppVersion.size()));
}

void TfmMain::FormCreate()
{
    setWindowTitle(WindowCaption());
    // The model and the link session exist from here on: the device ID and
    // the address live in the session.
    FUnitControl = std::make_unique<LUnitControl>(this);
    FLinks = std::make_unique<TransportLinks>(m_environment);
    FSession = std::make_unique<LinkSession>(*FUnitControl, *this, *FLinks);
    FLinks->Bind(*FSession, *this);
    SetDeviceId(1);
    m_state = EditorState{};
    FCurrentPage = PageGain;

    m_pageStack->setCurrentIndex(PageGain);
    // The window starts at the layout's minimum size, and FormResize lays the canvas out once.
    // m_dialogsCreated is still false at this point, so no delay lines are drawn.
    resize(LayoutMinWidth, LayoutMinHeight);
    m_rzgPreset->move(m_rzgPreset->x(), pagegeometry::PresetBar.top());
    FExtraHeight = 0;
    FormResize();

    createPlots();
    connectPageControls();
    connectGainEditors();
    connectDynamicsEditors();
    connectEqEditors();

    FLanguage = LanguageTable::English;
    // The check marks are set here directly rather than through switchLanguage, which would return
    // at once because FLanguage is already English.
    m_items.value(QStringLiteral("ChineseSimplified"))->setChecked(false);
    m_items.value(QStringLiteral("ChineseTraditional"))->setChecked(false);
    m_items.value(QStringLiteral("English"))->setChecked(true);
    ApplyLanguage();

    // FStartupRefresh is true only for the refresh just below.
    m_state.FStartupRefresh = true;
    // The band displays are reset without painting the plots: the refresh
    // below paints every channel's plot once it has shown band 1, over the
    // whole plot area.
    PeqPanels(*this).ResetPeqDisplays(false);
    RefreshControlsFromImage();
    m_state.FStartupRefresh = false;

    // The Gain page is the page shown.
    m_pageButtons[PageGain]->SetDown(true);
    m_pageButtons[PageGain]->SetCaptionColor(theme::CaptionCurrent);
    m_pageStack->setCurrentIndex(PageGain);

    if (m_options.startConnect)
        FSession->EnableStartConnect();

    showStartCurves();
    // Until the dynamics editors draw them, the transfer plots show their
    // starting lines.
    m_compPage->SetStartPoints();
    m_gatePage->SetStartPoints();
    m_limitPage->SetStartPoints();

    // The address label shows the session's address as read back after it has been set.
    FSession->SetDeviceIp(DefaultDeviceIpValue);
    m_lbShowIp->setText(QStringLiteral("IP : ") + LinkSession::IpText(GetDeviceIp()));
}

void TfmMain::CreateDialogs()
{
    // The window itself serves as host or language lookup for these dialogs, so it must outlive
    // them; parenting them to the window ties their lifetimes to it.
    m_fmHidData = new TfmHidData(this);
    m_fmLockPassWord = new TfmLockPassWord(*this, this);
    m_fmLockSetup = new TfmLockSetup(*this, this);
    m_fmNetwork = new TfmNetwork(*this, this);
    m_fmProcess = new TfmProcess(*this, this);
    m_fmInformation = new TfmInformation(*this, this);
    m_fmExit = new TfmExit(*this, this);
    m_fmNetworkSetup = new TfmNetworkSetup(*this, this);

    // The network list's buttons drive the session's scan: rescan, ID and demo map to the scan's
    // OK, ID and exit handlers.
    connect(m_fmNetwork, &TfmNetwork::rescanClicked, this, [this] { FSession->Scan().btnOKClick(); });
    connect(m_fmNetwork, &TfmNetwork::idClicked, this, [this] { FSession->Scan().btnIdClick(); });
    connect(m_fmNetwork, &TfmNetwork::demoClicked, this, [this] { FSession->Scan().btnExitClick(); });
    // Flag 1 also asks the window to close again; closeEvent lets the close through only once the
    // quit is confirmed.
    connect(m_fmExit, &TfmExit::quitFlagChosen, this, [this](int flag) {
        SetQuitFlag(flag);
        if (flag == 1)
            close();
    });
    // Dialogs of the editors and of the remaining commands.
    m_fmPeqRst = new TfmPeqRst(*this,
                               {[this](int channel) { ResetChannelPeq(channel); },
                                [this](int code) { ResetChannelGeq(code); }},
                               this);
    createLinkNameDialogs();

    // From here on FormResize also draws the delay lines. enableDialogCommands runs again so each
    // menu item whose dialog now exists becomes enabled.
    m_dialogsCreated = true;
    enableDialogCommands();
}

// ---- menu and frame ------------------------------------------------------

QAction *TfmMain::addItem(QMenu *menu, const QString &name, bool visible)
{
    // A null menu puts the action straight onto the menu bar.
    QAction *action = menu ? menu->addAction(name) : menuBar()->addAction(name);
    action->setObjectName(name);
    action->setVisible(visible);
    m_items.insert(name, action);
    return action;
}

void TfmMain::buildMenu()
{
    auto addMenu = [this](const QString &name, bool visible = true) {
        QMenu *menu = menuBar()->addMenu(name);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        menu->menuAction()->setVisible(visible);
        m_items.insert(name, menu->menuAction());
        return menu;
    };
    auto addSeparator = [this](QMenu *menu, const QString &name, bool visible = true) {
        QAction *separator = menu->addSeparator();
        separator->setObjectName(name);
        separator->setVisible(visible);
        m_items.insert(name, separator);
    };

    QMenu *file = addMenu(QStringLiteral("File"));
    connect(addItem(file, QStringLiteral("Open")), &QAction::triggered, this, &TfmMain::OpenClick);
    connect(addItem(file, QStringLiteral("Save")), &QAction::triggered, this, &TfmMain::SaveClick);
    addSeparator(file, QStringLiteral("N1"));
    connect(addItem(file, QStringLiteral("Upload")), &QAction::triggered, this, &TfmMain::UploadClick);
    connect(addItem(file, QStringLiteral("Download")), &QAction::triggered, this, &TfmMain::DownloadClick);
    // The separator and the FactoryDefault item are added hidden; FactoryDefault is still
    // connected to its handler below.
    addSeparator(file, QStringLiteral("N2"), false);
    addItem(file, QStringLiteral("FactoryDefault"), false);
    addSeparator(file, QStringLiteral("N3"));
    connect(addItem(file, QStringLiteral("Exit")), &QAction::triggered, this, &TfmMain::ExitClick);

    addItem(nullptr, QStringLiteral("Link"));
    addItem(nullptr, QStringLiteral("Copy"));
    connect(addItem(nullptr, QStringLiteral("Lock")), &QAction::triggered, this, &TfmMain::LockClick);
    addItem(nullptr, QStringLiteral("SettingID"), false);
    connect(addItem(nullptr, QStringLiteral("NetworkSetup")), &QAction::triggered, this,
            &TfmMain::NetworkSetupClick);
    addItem(nullptr, QStringLiteral("TestTone"));
    addItem(nullptr, QStringLiteral("ChNameList"));

    QMenu *language = addMenu(QStringLiteral("LanguageSel"));
    auto *languageGroup = new QActionGroup(this);
    struct LanguageItem
    {
        const char *name;
        int tag;
        bool visible;
    };
    // Each action's data holds its tag. switchLanguage maps tag 0 to the Chinese table and every
    // other tag to English.
    for (const LanguageItem &item : {LanguageItem{"ChineseSimplified", 0, true},
                                     LanguageItem{"ChineseTraditional", 1, false},
                                     LanguageItem{"English", 2, true}}) {
        QAction *action = addItem(language, QString::fromLatin1(item.name), item.visible);
        action->setCheckable(true);
        action->setData(item.tag);
        languageGroup->addAction(action);
    }
    // Only the Simplified Chinese and English items are connected; the hidden Traditional item has
    // no handler.
    connect(m_items.value(QStringLiteral("ChineseSimplified")), &QAction::triggered, this,
            [this] { ChineseSimplifiedClick(m_items.value(QStringLiteral("ChineseSimplified"))); });
    connect(m_items.value(QStringLiteral("English")), &QAction::triggered, this,
            [this] { EnglishClick(m_items.value(QStringLiteral("English"))); });

    QMenu *help = addMenu(QStringLiteral("Help"));
    addItem(help, QStringLiteral("Rs232Code"));
    addSeparator(help, QStringLiteral("N4"), false);
    addItem(help, QStringLiteral("MemoShow"), false)->setText(QStringLiteral("Memo Show"));
    QAction *hidData = addItem(help, QStringLiteral("HidData"), false);
    hidData->setText(QStringLiteral("HidData"));
    connect(hidData, &QAction::triggered, this, &TfmMain::HidDataClick);
    connect(addItem(help, QStringLiteral("LockSetup"), false), &QAction::triggered, this, &TfmMain::LockClick);

    addItem(nullptr, QStringLiteral("BlockDiagram"), false);
    QMenu *connectMenu = addMenu(QStringLiteral("Connect"), false);
    connect(addItem(connectMenu, QStringLiteral("Connected")), &QAction::triggered, this,
            &TfmMain::ConnectedClick);
    addSeparator(connectMenu, QStringLiteral("N6"), false);
    addItem(connectMenu, QStringLiteral("ConnectHelp"), false);

    addItem(nullptr, QStringLiteral("About"));

    struct Command
    {
        const char *item;
        void (TfmMain::*handler)();
    };
    // Each listed item's triggered signal goes to its handler. value() returns null for any name
    // that was not added above.
    for (const Command &command : {Command{"Link", &TfmMain::LinkClick}, Command{"Copy", &TfmMain::CopyClick},
                                   Command{"TestTone", &TfmMain::TestToneClick},
                                   Command{"ChNameList", &TfmMain::ChNameListClick},
                                   Command{"About", &TfmMain::AboutClick}, Command{"Rs232Code", &TfmMain::Rs232CodeClick},
                                   Command{"MemoShow", &TfmMain::MemoShowClick},
                                   Command{"FactoryDefault", &TfmMain::FactoryDefaultClick}})
        connect(m_items.value(QString::fromLatin1(command.item)), &QAction::triggered, this, command.handler);
    // At this point only the items whose dialogs already exist are enabled; CreateDialogs runs
    // this again later.
    enableDialogCommands();
}

void TfmMain::enableDialogCommands()
{
    struct Availability
    {
        const char *item;
        bool available;
    };
    // Rs232Code needs both tables, because Rs232CodeClick picks one of them by language.
    for (const Availability &entry :
         {Availability{"Link", m_fmLinkSel != nullptr}, Availability{"Copy", m_fmCopy != nullptr},
          Availability{"TestTone", m_fmTest != nullptr}, Availability{"ChNameList", m_fmChNameList != nullptr},
          Availability{"About", m_fmAbout != nullptr},
          Availability{"Rs232Code", m_fmRs232Code != nullptr && m_fmRs232CodeEnglish != nullptr},
          Availability{"MemoShow", m_fmMemo != nullptr}, Availability{"FactoryDefault", m_fmFactory != nullptr}})
        m_items.value(QString::fromLatin1(entry.item))->setEnabled(entry.available);
    // The Store and Recall buttons are checked only once the frame has made them.
    if (m_bStore) {
        m_bStore->setEnabled(m_fmStorePreset != nullptr);
        m_bRecall->setEnabled(m_fmRecallPreset != nullptr);
    }
}

QAction *TfmMain::menuItem(const QString &name) const
{
    // Returns null for a name that is not in m_items.
    return m_items.value(name);
}

// ---- language ------------------------------------------------------------

QString TfmMain::GetLanguageText(const QString &key) const
{
    return m_languages.text(FLanguage, key);
}

void TfmMain::ApplyLanguage()
{
    struct ItemKey
    {
        const char *item;
        const char *key;
    };
    static const ItemKey items[] = {
        {"File", "SID_FILE"},
        {"Open", "SID_OPEN"},
        {"Save", "SID_SAVE"},
        {"Upload", "SID_UPLOAD"},
        {"Download", "SID_DOWNLOAD"},
        {"FactoryDefault", "SID_RETRUN_FACTORY"},
        {"Exit", "SID_EXIT"},
        {"BlockDiagram", "SID_BLOCK"},
        {"Connected", nullptr},
        {"Connect", "SID_CONNECT"},
        {"ConnectHelp", "SID_CONNECT_HELP"},
        {"Lock", "SID_LOCK"},
        {"LockSetup", "SID_LOCK_SETUP"},
        {"SettingID", "SID_SET_ID"},
        {"NetworkSetup", "SID_SET_NETWORK"},
        {"TestTone", "SID_TEST_TONE"},
        {"Link", "SID_LINK"},
        {"Copy", "SID_COPY"},
        {"ChNameList", "SID_CH_NAME_LIST"},
        {"LanguageSel", "SID_LANGUAGE"},
        {"ChineseSimplified", "SID_CHINESE_SIMPLIFIED"},
        {"ChineseTraditional", "SID_CHINESE_TRODITIONAL"},
        {"English", "SID_ENGLISH"},
        {"Help", "SID_HELP"},
        {"Rs232Code", "SID_RS232_CODE"},
        {"About", "SID_ABOUT"},
    };
    // The online state is read once, so the Connected item and the link button agree.
    const bool online = IsOnline();
    for (const ItemKey &entry : items) {
        // A null key marks the Connected item, whose text switches between connect and disconnect
        // with the online state. For example, while online it reads SID_DISCONNECT.
        const QString key = entry.key ? QString::fromLatin1(entry.key)
                                      : (online ? QStringLiteral("SID_DISCONNECT") : QStringLiteral("SID_CONNECT"));
        m_items.value(QString::fromLatin1(entry.item))->setText(GetLanguageText(key));
    }

    m_rzbMenuLink->SetCaption(GetLanguageText(online ? QStringLiteral("SID_ONLINE") : QStringLiteral("SID_OFFLINE")));
    m_lPreset->setText(GetLanguageText(QStringLiteral("SID_PRESET")));
    m_lAddress->setText(GetLanguageText(QStringLiteral("SID_ADDRESS")));
    m_bStore->SetCaption(GetLanguageText(QStringLiteral("SID_BT_STORE")));
    m_bRecall->SetCaption(GetLanguageText(QStringLiteral("SID_BT_RECALL")));
    // Each page applies its own language texts.
    for (Page *page : m_pageWidgets)
        page->ApplyLanguage(*this);
}

void TfmMain::switchLanguage(QAction *sender)
{
    if (!sender)
        return;
    const int tag = sender->data().toInt();
    // Tag 0 selects the Chinese table; any other tag, including the hidden Traditional item's 1,
    // selects English.
    const QString language = tag == 0 ? LanguageTable::ChineseGB : LanguageTable::English;
    // The menu item is already checked when it is triggered: the current
    // language, not the check mark, tells whether anything changes.
    if (language == FLanguage)
        return;
    FLanguage = language;
    sender->setChecked(true);
    ApplyLanguage();
    if (QWidget *table = m_controls.Find<QWidget>(QStringLiteral("peqPeqInA")))
        table->update();
}

void TfmMain::ChineseSimplifiedClick(QAction *sender)
{
    switchLanguage(sender);
}

void TfmMain::EnglishClick(QAction *sender)
{
    switchLanguage(sender);
}

// ---- shut-down -------------------------------------------------------------

void TfmMain::RestoreAndRaise()
{
    // A minimised window is restored to normal size; otherwise show() brings back a hidden one.
    // Either way it is then raised and activated.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TfmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TfmMain::FormResize()
{
    // extraHeight is optional, and FExtraHeight keeps its last value when a layout pass gives
    // none.
    const LayoutResult layout = RunWindowLayout(m_controls, size());
    if (layout.extraHeight)
        FExtraHeight = *layout.extraHeight;

    // Below the design size the canvas keeps the size of the last pass in
    // that dimension and the window scrolls; from the design size up it does
    // not scroll at all. The menu bar takes its height from the window's; the
    // resize event can come before the window's own layout has placed it.
    const Qt::ScrollBarPolicy scrolling = layout.scroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    m_scrollArea->setHorizontalScrollBarPolicy(scrolling);
    m_scrollArea->setVerticalScrollBarPolicy(scrolling);
    // A non-positive height-for-width means the bar gives no such height, so the size hint is used
    // instead.
    const int menuHeight = menuBar()->heightForWidth(width()) > 0 ? menuBar()->heightForWidth(width())
                                                                   : menuBar()->sizeHint().height();
    // For example, if the window is narrower than LayoutMinWidth, the canvas keeps its previous
    // width and the scroll bars can appear. At or above that width the canvas follows the window.
    QSize canvas = m_canvas->size();
    if (width() >= LayoutMinWidth)
        canvas.setWidth(width());
    if (height() >= LayoutMinHeight)
        canvas.setHeight(height() - menuHeight);
    m_canvas->resize(canvas);
    // The page stack fills m_rzgMain starting from its origin.
    m_pageStack->setGeometry(0, 0, m_rzgMain->width(), m_rzgMain->height());

    // The whole main area is drawn again at its new geometry.
    m_rzgMain->update();
    // The delay lines are cut at their handles again once the dialogs exist
    // (the window is laid out once before any dialog is made).
    if (m_dialogsCreated) {
        // One delay line is drawn per channel, six in all.
        for (int c = 0; c < 6; ++c)
            DrawDelayLine(c);
    }
}

void TfmMain::DrawDelayLine(int channel)
{
    marlo::DrawDelayLine(*this, channel);
}

void TfmMain::closeEvent(QCloseEvent *event)
{
    // Every close attempt shows the exit dialog if it is hidden. The close itself is refused until
    // the quit is confirmed, after which TfmExit's OK leads to close() being called again.
    if (m_fmExit && !m_fmExit->isVisible())
        m_fmExit->show();
    if (!FQuitConfirmed) {
        event->ignore();
        return;
    }
    event->accept();
    if (m_fmExit)
        m_fmExit->hide();
    // The window hides before the links close, and quitRequested then tells the owner to end.
    hide();
    // Every link is closed and nothing is sent to the processor.
    FSession->CloseAllLinks();
    emit quitRequested();
}

// ---- commands --------------------------------------------------------------

void TfmMain::ExitClick()
{
    ShowModal(*m_fmExit);
}

void TfmMain::LockClick()
{
    ShowModal(*m_fmLockSetup);
}

void TfmMain::NetworkSetupClick()
{
    // The setup dialog is told whether the editor is online before it is shown.
    m_fmNetworkSetup->PrepareForShow(IsOnline());
    ShowModal(*m_fmNetworkSetup);
}

void TfmMain::OpenClick()
{
    // The file is read between SetUpdating(true) and SetUpdating(false). Each channel's plot,
    // named fftDraw plus its suffix, is then repainted; any plot that is missing is skipped.
    SetUpdating(true);
    FSession->OpenPresetFile();
    SetUpdating(false);
    for (int c = 0; c < 6; ++c) {
        if (QWidget *plot = m_controls.Find<QWidget>(QStringLiteral("fftDraw") + ChannelSuffix(c)))
            plot->update();
    }
}

void TfmMain::SaveClick()
{
    FSession->SavePresetFile();
}

void TfmMain::UploadClick()
{
    FSession->UploadUnitPresets();
}

void TfmMain::DownloadClick()
{
    FSession->OpenUnitFile();
}

void TfmMain::ConnectedClick()
{
    FSession->ConnectedClick();
}

void TfmMain::HidDataClick()
{
    // The HID data window is shown without blocking, unlike the modal commands.
    m_fmHidData->show();
}

void TfmMain::LinkClick()
{
    // These commands open their dialog only if it was made; otherwise they do nothing.
    if (m_fmLinkSel)
        ShowModal(*m_fmLinkSel);
}

void TfmMain::CopyClick()
{
    if (m_fmCopy)
        ShowModal(*m_fmCopy);
}

void TfmMain::TestToneClick()
{
    if (m_fmTest)
        ShowModal(*m_fmTest);
}

void TfmMain::ChNameListClick()
{
    if (m_fmChNameList)
        ShowModal(*m_fmChNameList);
}

void TfmMain::AboutClick()
{
    if (m_fmAbout)
        ShowModal(*m_fmAbout);
}

void TfmMain::Rs232CodeClick()
{
    // The English table only while the editor speaks English.
    QDialog *table = FLanguage == LanguageTable::English ? m_fmRs232CodeEnglish : m_fmRs232Code;
    if (table)
        ShowModal(*table);
}

void TfmMain::MemoShowClick()
{
    if (m_fmMemo)
        m_fmMemo->show();
}

void TfmMain::FactoryDefaultClick()
{
    // A factory reset needs a connection; offline, the user gets the connect-first message
    // instead.
    if (!IsConnected()) {
        ShowInformation(QStringLiteral("SID_INFO_CON_FIRST"));
        return;
    }
    if (m_fmFactory)
        ShowModal(*m_fmFactory);
}

void TfmMain::bStoreClick()
{
    if (m_fmStorePreset)
        ShowModal(*m_fmStorePreset);
}

void TfmMain::bRecallClick()
{
    if (m_fmRecallPreset)
        ShowModal(*m_fmRecallPreset);
}

QTimer &TfmMain::tmStartConnect()
{
    return FSession->StartConnectTimer();
}

void TfmMain::ShowInformation(const QString &key)
{
    // The key is looked up in the current language and written into the shared information box,
    // which is then shown modally.
    m_fmInformation->lbMessage()->setText(GetLanguageText(key));
    ShowModal(*m_fmInformation);
}

// ---- parameter model ---------------------------------------------------------

void TfmMain::SendCommand(const LCmd &cmd, bool noCoalesce, FrameMode mode)
{
    // The observer, if one is set, sees every command before the session sends it.
    if (m_sendObserver)
        m_sendObserver(cmd, noCoalesce);
    FSession->SendCommand(cmd, noCoalesce, mode);
}

void TfmMain::SetPresetName(PresetList list, int row, const QString &name)
{
    // The names are read before the dialogs may exist; a list that is not
    // there yet takes its names at the next full read.
    if (list == PresetList::Store && m_fmStorePreset)
        m_fmStorePreset->SetPresetName(row, name);
    else if (list == PresetList::Recall && m_fmRecallPreset)
        m_fmRecallPreset->SetPresetName(row, name);
}

// ---- device ID, address and link -------------------------------------------

int TfmMain::GetDeviceId() const
{
    return FSession->GetDeviceId();
}

void TfmMain::SetDeviceId(int id)
{
    FSession->SetDeviceId(id);
}

quint32 TfmMain::GetDeviceIp() const
{
    return FSession->GetDeviceIp();
}

void TfmMain::ApplyDeviceIp(quint32 ip)
{
    // While offline this also points the socket at the new address and starts
    // connecting there.
    FSession->ApplyDeviceIp(ip);
    m_lbShowIp->setText(QStringLiteral("IP : ") + LinkSession::IpText(ip));
}

void TfmMain::SetAutoIp(int on)
{
    FSession->SetAutoIp(on);
}

bool TfmMain::IsConnected() const
{
    // Both checks return false while no session exists, before FormCreate and after the destructor
    // resets it.
    return FSession && FSession->IsConnected();
}

bool TfmMain::IsOnline() const
{
    return FSession && FSession->IsOnline();
}

void TfmMain::SendPassSubmit(const QString &password)
{
    // The password is encoded before it reaches the session.
    FSession->SubmitPassword(EncodePassword(password));
}

void TfmMain::SendSetLock(const QString &password)
{
    FSession->SetOperationLock(EncodePassword(password));
}

void TfmMain::SendReadPresetFlags()
{
    FSession->ReadAfterUnlock();
}

bool TfmMain::IsSendPending() const
{
    // TfmLockSetup uses this to wait until the new password has left.
    return FSession->IsSendPending();
}

void TfmMain::CloseLink()
{
    FSession->CloseLink();
}

} // namespace marlo
