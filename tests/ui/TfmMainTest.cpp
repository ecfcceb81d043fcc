/*
 * Exercises the main window built by WindowFixture: its start-up state, menu captions in both
 * languages, the close confirmation and the dialogs it opens. Modal dialogs go through the
 * fixture's ScriptedRunner. It records each dialog by object name, or a message box by its text,
 * and plays the action scripted for that name, so file and setup dialogs are answered without a
 * user. Tests needing another start-up state build their own TfmMain from the same environment.
 * Curve bookkeeping is read through CurveDirty: eight views, each holding a bitmask of changed
 * channels.
 */
#include "TfmExit.h"
#include "TfmInformation.h"
#include "TfmMain.h"
#include "TfmProcess.h"
#include "WindowFixture.h"
#include "link/dialogs/TfmHidData.h"
#include "link/dialogs/TfmNetwork.h"
#include "link/session/LinkSession.h"
#include "widgets/BmpButton.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenuBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

using namespace marlo;

namespace {

struct MainWindowFixture : test::WindowFixture
{
    // Reads a caption by object name, trying a label first, then a button, then a menu item.
    QString text(const char *name) const
    {
        if (auto *label = window.findChild<QLabel *>(name))
            return label->text();
        if (auto *button = window.findChild<QAbstractButton *>(name))
            return button->text();
        return window.menuItem(QString::fromLatin1(name))->text();
    }
};

TEST_F(MainWindowFixture, StartsInEnglishWithDeviceOneAndTheDefaultAddress)
{
    EXPECT_EQ(window.windowTitle(), "Marlo DSP Processor Editor V2.0");
    // The window opens at its design size of 1118 by 720, on page 8, with ID 1 and address
    // 0xC0A80165, shown as 192.168.1.101.
    EXPECT_EQ(window.size(), QSize(1118, 720));
    EXPECT_EQ(window.Language(), LanguageTable::English);
    EXPECT_EQ(window.CurrentPage(), 8);
    EXPECT_EQ(window.GetDeviceId(), 1);
    EXPECT_EQ(window.GetDeviceIp(), 0xC0A80165u);
    EXPECT_EQ(text("lbShowIdNumber"), "ID : 1");
    EXPECT_EQ(text("lbShowIp"), "IP : 192.168.1.101");
    EXPECT_EQ(text("rzbMenuLink"), "OffLine");
    EXPECT_TRUE(window.menuItem("English")->isChecked());
    EXPECT_FALSE(window.menuItem("ChineseSimplified")->isChecked());
    EXPECT_FALSE(window.tmStartConnect().isActive());

    // A window started with StartOptions{true} arms the connect timer at 300 ms; the fixture's
    // window does not.
    TfmMain connecting(LanguageTable::builtIn(), environment, TfmMain::StartOptions{true});
    EXPECT_TRUE(connecting.tmStartConnect().isActive());
    EXPECT_EQ(connecting.tmStartConnect().interval(), 300);
}

TEST_F(MainWindowFixture, MenuItemsShowTheirCaptionsAndOnlyTheVisibleOnes)
{
    struct Case
    {
        const char *item;
        bool visible;
        const char *english;
        const char *chinese;
    };
    // Each row gives visibility, the English caption and the Chinese one. The language item is
    // captioned in the other language, and some items keep one text in both.
    const Case cases[] = {
        {"File", true, "File", "文件"},
        {"Open", true, "Open", "打开PC的预设文件"},
        {"Upload", true, "Upload", "整机数据上传到PC"},
        {"FactoryDefault", false, "Factory Default", "机器恢复出厂设置"},
        {"Exit", true, "Exit", "取消"},
        {"Link", true, "Link", "链结"},
        {"Lock", true, "Lock", "机器锁"},
        {"SettingID", false, "Setting ID", "设定 ID"},
        {"NetworkSetup", true, "Setting ID/IP", "ID与网口设定"},
        {"LanguageSel", true, "语言", "Language"},
        {"ChineseTraditional", false, "Troditional Chinese", "Troditional Chinese"},
        {"English", true, "English", "English"},
        {"MemoShow", false, "Memo Show", "Memo Show"},
        {"HidData", false, "HidData", "HidData"},
        {"LockSetup", false, "Lock", "密码设定"},
        {"BlockDiagram", false, "Diagram", "信号流程"},
        {"Connect", false, "Connect", "连接机器"},
        {"Connected", true, "Connect", "连接机器"},
        {"ConnectHelp", false, "Connect Help", "连机步骤说明"},
        {"About", true, "About", "关于"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(window.menuItem(c.item)->isVisible(), c.visible);
        EXPECT_EQ(window.menuItem(c.item)->text(), QString::fromUtf8(c.english));
    }
    // Switching language recaptions every item, swaps the check marks and relabels window widgets
    // such as the link button and the preset label.
    window.menuItem("ChineseSimplified")->trigger();
    EXPECT_EQ(window.Language(), LanguageTable::ChineseGB);
    EXPECT_TRUE(window.menuItem("ChineseSimplified")->isChecked());
    EXPECT_FALSE(window.menuItem("English")->isChecked());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(window.menuItem(c.item)->text(), QString::fromUtf8(c.chinese));
    }
    EXPECT_EQ(text("rzbMenuLink"), "未连机");
    EXPECT_EQ(text("lPreset"), "预设");

    // The visible top-level items, in order.
    QStringList bar;
    // Only visible items are collected, so the hidden rows above drop out. Copy, TestTone,
    // ChNameList and Help are shown here though absent from the table.
    for (QAction *action : window.menuBar()->actions()) {
        if (action->isVisible())
            bar << action->objectName();
    }
    EXPECT_EQ(bar, (QStringList{"File", "Link", "Copy", "Lock", "NetworkSetup", "TestTone", "ChNameList",
                                "LanguageSel", "Help", "About"}));
}

TEST_F(MainWindowFixture, ChoosingTheCurrentLanguageRewritesNothing)
{
    // The sentinel caption shows whether choosing the language already in use recaptions anything.
    window.menuItem("File")->setText("sentinel");
    window.menuItem("English")->trigger();
    EXPECT_EQ(window.menuItem("File")->text(), "sentinel");
    EXPECT_TRUE(window.menuItem("English")->isChecked());
}

TEST_F(MainWindowFixture, ClosingAsksFirstAndOnlyOkEndsTheProgram)
{
    QSignalSpy quit(&window, &TfmMain::quitRequested);
    window.show();
    // Two rounds show that declining leaves the window usable. close() is refused and the exit
    // dialog appears; its Exit button hides the dialog without quitting.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.fmExit()->isVisible());
        window.fmExit()->btnExitClick();
        EXPECT_FALSE(window.fmExit()->isVisible());
        EXPECT_FALSE(window.QuitConfirmed());
    }
    EXPECT_EQ(quit.count(), 0);

    // Only OK in the exit dialog hides the window and emits quitRequested once.
    window.close();
    window.fmExit()->btnOKClick();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.fmExit()->isVisible());
    EXPECT_EQ(quit.count(), 1);
}

// A dialog without an edit field takes Enter as its OK.
TEST_F(MainWindowFixture, EnterPressesOkInDialogsWithoutAnEditField)
{
    QSignalSpy quit(&window, &TfmMain::quitRequested);
    window.show();
    struct Case
    {
        const char *name;
        std::function<QDialog *()> open;
        std::function<bool()> okPressed;
    };
    // Each row opens a dialog without an edit field and says how to see that OK was taken. That is
    // an Accepted result for the information dialog and a quit request for the exit dialog.
    const Case cases[] = {
        {"fmInformation",
         [&] {
             window.fmInformation()->show();
             return window.fmInformation();
         },
         [&] { return window.fmInformation()->result() == QDialog::Accepted; }},
        {"fmExit",
         [&] {
             window.close();
             return window.fmExit();
         },
         [&] { return quit.count() == 1; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDialog *dialog = c.open();
        ASSERT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Return);
        EXPECT_TRUE(c.okPressed());
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(MainWindowFixture, TheExitCommandShowsTheSameDialogModally)
{
    // The script presses OK inside the modal run, so the quit request is emitted before trigger
    // returns.
    runner.script("fmExit", [](QDialog &dialog) {
        static_cast<TfmExit &>(dialog).btnOKClick();
        return int(QDialog::Accepted);
    });
    QSignalSpy quit(&window, &TfmMain::quitRequested);
    window.show();
    window.menuItem("Exit")->trigger();
    EXPECT_EQ(runner.shown, QStringList{"fmExit"});
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(MainWindowFixture, TheIdDialogOpensFromTheMenuAndItsIdAddressesTheLabel)
{
    runner.script("fmNetworkSetup", [](QDialog &dialog) {
        dialog.show();
        dialog.findChild<QLineEdit *>("edId")->setText("7");
        dialog.findChild<QLineEdit *>("edIp4")->setText("55");
        dialog.findChild<QPushButton *>("bnSet")->click();
        return dialog.result();
    });
    window.menuItem("NetworkSetup")->trigger();
    EXPECT_EQ(runner.shown, QStringList{"fmNetworkSetup"});
    EXPECT_EQ(window.GetDeviceId(), 7);
    EXPECT_EQ(text("lbShowIdNumber"), "ID : 7");
    EXPECT_EQ(text("lbShowIp"), "IP : 192.168.1.55");
}

} // namespace

namespace {

TEST_F(MainWindowFixture, SessionMessagesOpenOnTheNextLoopTurnInTheCurrentLanguage)
{
    window.menuItem("ChineseSimplified")->trigger();
    // ShowMessage only queues the message. The dialog opens at the next event-loop turn, with its
    // text looked up in the language then in use.
    window.ShowMessage("SID_INFO_CON_FIRST");
    EXPECT_TRUE(runner.shown.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(runner.shown, QStringList{"fmInformation"});
    EXPECT_EQ(window.fmInformation()->lbMessage()->text(), "请先连接机台 !!");
}

TEST_F(MainWindowFixture, FileDialogsAskForTheirKindOfFileAndCancelGivesNothing)
{
    struct Case
    {
        const char *dialog;
        QString (TfmMain::*ask)();
        const char *filter;
        QFileDialog::AcceptMode mode;
    };
    const Case cases[] = {
        {"odOpenPreset", &TfmMain::GetOpenPresetFileName, "*.prs", QFileDialog::AcceptOpen},
        {"sdSavePreset", &TfmMain::GetSavePresetFileName, "*.prs", QFileDialog::AcceptSave},
        {"odOpenUnit", &TfmMain::GetOpenUnitFileName, "*.unt", QFileDialog::AcceptOpen},
        {"sdSaveUnit", &TfmMain::GetSaveUnitFileName, "*.unt", QFileDialog::AcceptSave},
    };
    QTemporaryDir folder;
    // Every overwrite question is answered Yes, so saving over the created file goes through.
    runner.script("overwriteQuestion", [](QDialog &) { return int(QMessageBox::Yes); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        // Skipping the filter's leading "*" turns "*.prs" into "chosen.prs". The file is created
        // first, so a save dialog must ask before overwriting it.
        const QString chosen = folder.filePath(QStringLiteral("chosen") + QString::fromLatin1(c.filter + 1));
        QFile(chosen).open(QIODevice::WriteOnly);
        runner.script(c.dialog, [&](QDialog &dialog) {
            auto &files = static_cast<QFileDialog &>(dialog);
            EXPECT_EQ(files.nameFilters(), QStringList{c.filter});
            EXPECT_EQ(files.acceptMode(), c.mode);
            files.selectFile(chosen);
            dialog.accept();
            return dialog.result();
        });
        runner.shown.clear();
        EXPECT_EQ((window.*c.ask)(), chosen);
        // Saving over a file asks first; opening one does not.
        EXPECT_EQ(runner.shown.size(), c.mode == QFileDialog::AcceptSave ? 2 : 1);
        // Rejecting the dialog makes the call return an empty string.
        runner.script(c.dialog, [](QDialog &) { return int(QDialog::Rejected); });
        EXPECT_EQ((window.*c.ask)(), QString());
    }
}

// The file dialogs list their folder as they are built, so none is built
// before the user asks for a file; each is then built once and kept.
TEST_F(MainWindowFixture, AFileDialogIsBuiltAtItsFirstUseAndKept)
{
    // No file dialog exists before the first request.
    EXPECT_TRUE(window.findChildren<QFileDialog *>().isEmpty());

    QList<QDialog *> shownDialogs;
    runner.script("odOpenUnit", [&](QDialog &dialog) {
        shownDialogs << &dialog;
        return int(QDialog::Rejected);
    });
    window.GetOpenUnitFileName();
    window.GetOpenUnitFileName();
    // Two requests build a single odOpenUnit dialog and show that same object both times.
    const QList<QFileDialog *> built = window.findChildren<QFileDialog *>();
    ASSERT_EQ(built.size(), 1);
    EXPECT_EQ(built.first()->objectName(), "odOpenUnit");
    EXPECT_EQ(shownDialogs, (QList<QDialog *>{built.first(), built.first()}));
}

// Built at start-up, every file dialog started in the same folder; one built
// later must not start where another was just used.
TEST_F(MainWindowFixture, AFileDialogBuiltLaterStartsInTheFolderTheOthersStartedIn)
{
    QTemporaryDir elsewhere;
    // The file is picked from another folder, so a dialog that followed the last used folder would
    // start there.
    const QString chosen = elsewhere.filePath("show.prs");
    QFile(chosen).open(QIODevice::WriteOnly);
    QString startFolder;
    runner.script("odOpenPreset", [&](QDialog &dialog) {
        auto &files = static_cast<QFileDialog &>(dialog);
        startFolder = files.directory().absolutePath();
        files.selectFile(chosen);
        dialog.accept();
        return dialog.result();
    });
    ASSERT_EQ(window.GetOpenPresetFileName(), chosen);
    // The first dialog must not have started in that other folder, or the later checks could not
    // tell the two folders apart.
    ASSERT_NE(startFolder, QDir(elsewhere.path()).absolutePath());

    struct Case
    {
        const char *dialog;
        QString (TfmMain::*ask)();
    };
    const Case cases[] = {
        {"sdSavePreset", &TfmMain::GetSavePresetFileName},
        {"odOpenUnit", &TfmMain::GetOpenUnitFileName},
        {"sdSaveUnit", &TfmMain::GetSaveUnitFileName},
    };
    // Each dialog built afterwards must start where the first one started, not where the file was
    // picked.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        QString folder;
        runner.script(c.dialog, [&](QDialog &dialog) {
            folder = static_cast<QFileDialog &>(dialog).directory().absolutePath();
            return int(QDialog::Rejected);
        });
        (window.*c.ask)();
        EXPECT_EQ(folder, startFolder);
    }
}

// The overwrite question names the file that is written. Qt takes a name
// with a point ("live.show") as it stands, while the file written gets the
// extension: the question must be about "live.show.prs".
TEST_F(MainWindowFixture, SavingOverAFileAsksAboutTheFileThatIsWritten)
{
    struct Case
    {
        const char *dialog;
        QString (TfmMain::*ask)();
        const char *extension;
        int answer;
    };
    const Case cases[] = {
        {"sdSavePreset", &TfmMain::GetSavePresetFileName, ".prs", QMessageBox::No},
        {"sdSavePreset", &TfmMain::GetSavePresetFileName, ".prs", QMessageBox::Yes},
        {"sdSaveUnit", &TfmMain::GetSaveUnitFileName, ".unt", QMessageBox::No},
        {"sdSaveUnit", &TfmMain::GetSaveUnitFileName, ".unt", QMessageBox::Yes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + (c.answer == QMessageBox::Yes ? " yes" : " no"));
        QTemporaryDir folder;
        // The file written is the typed name plus the extension: "live.show" becomes
        // "live.show.prs".
        const QString written = folder.filePath(QStringLiteral("live.show") + QString::fromLatin1(c.extension));
        for (const char *typed : {"live.show", "new.show"}) {
            runner.script(c.dialog, [&](QDialog &dialog) {
                static_cast<QFileDialog &>(dialog).selectFile(folder.filePath(QString::fromLatin1(typed)));
                dialog.accept();
                return dialog.result();
            });
            runner.script("overwriteQuestion", [&](QDialog &) { return c.answer; });
            runner.shown.clear();
            // The target is created before each request, so "live.show" always collides.
            // "new.show" gets its extension and finds no file.
            QFile(written).open(QIODevice::WriteOnly);
            const QString chosen = (window.*c.ask)();
            if (QLatin1String(typed) == QLatin1String("new.show")) {
                // A name no file has yet is taken without a question.
                EXPECT_EQ(chosen, folder.filePath(QStringLiteral("new.show") + QString::fromLatin1(c.extension)));
                EXPECT_EQ(runner.shown, QStringList{c.dialog});
                continue;
            }
            EXPECT_EQ(runner.shown, QStringList({c.dialog, QStringLiteral("box:live.show") + QString::fromLatin1(c.extension)
                                                               + QStringLiteral(" already exists.\nDo you want to replace it?")}));
            // Declining returns an empty name; Yes returns the path with the extension.
            EXPECT_EQ(chosen, c.answer == QMessageBox::Yes ? written : QString());
        }
    }
}

// Saving a preset over a file of another content: the file survives unless
// the user confirms.
TEST_F(MainWindowFixture, AnExistingPresetFileSurvivesUnlessTheUserConfirms)
{
    // Declined first, then confirmed, each in a fresh folder holding a file of other content under
    // the name the save will write.
    for (int answer : {int(QMessageBox::No), int(QMessageBox::Yes)}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "confirmed" : "declined");
        QTemporaryDir folder;
        const QString existing = folder.filePath("live.show.prs");
        {
            QFile file(existing);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("another show");
        }
        runner.script("sdSavePreset", [&](QDialog &dialog) {
            static_cast<QFileDialog &>(dialog).selectFile(folder.filePath("live.show"));
            dialog.accept();
            return dialog.result();
        });
        runner.script("overwriteQuestion", [&](QDialog &) { return answer; });
        window.menuItem("Save")->trigger();
        // Events are processed so that anything the Save command queued has run before the file is
        // read.
        QCoreApplication::processEvents();
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (answer == QMessageBox::Yes) {
            // A written preset is 728 bytes and starts with the header checked here.
            EXPECT_EQ(bytes.size(), 728);
            EXPECT_TRUE(bytes.startsWith("****MarloV020***"));
        } else {
            EXPECT_EQ(bytes, "another show");
        }
        // Either way the folder holds only the one file, so nothing is written beside it.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"live.show.prs"});
    }
}

// The preset save dialog opens with an empty name every time, so what the
// user types is the whole name; the unit save dialog offers the name chosen
// last.
TEST_F(MainWindowFixture, ThePresetSaveDialogOpensEmptyTheUnitSaveWithTheLastName)
{
    struct Case
    {
        const char *dialog;
        QString (TfmMain::*ask)();
        const char *offered;
        const char *extension;
    };
    const Case cases[] = {
        {"sdSavePreset", &TfmMain::GetSavePresetFileName, "", ".prs"},
        {"sdSaveUnit", &TfmMain::GetSaveUnitFileName, "first", ".unt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        QTemporaryDir folder;
        runner.script(c.dialog, [&](QDialog &dialog) {
            static_cast<QFileDialog &>(dialog).selectFile(folder.filePath("first"));
            dialog.accept();
            return dialog.result();
        });
        // A first save under the name "first" must succeed before the second dialog is opened.
        ASSERT_FALSE((window.*c.ask)().isEmpty());
        QString offered;
        runner.script(c.dialog, [&](QDialog &dialog) {
            // fileNameEdit is the name field of Qt's own file dialog. What it holds on opening is
            // what the dialog offers, and typing "second" replaces it.
            auto *name = dialog.findChild<QLineEdit *>("fileNameEdit");
            offered = name->text();
            name->setText("second");
            dialog.accept();
            return dialog.result();
        });
        const QString chosen = (window.*c.ask)();
        EXPECT_EQ(offered, c.offered);
        // The extension is added to the typed name, giving "second.prs" or "second.unt".
        EXPECT_EQ(chosen, folder.filePath(QStringLiteral("second") + QString::fromLatin1(c.extension)));
    }
}

TEST_F(MainWindowFixture, ProgressDialogTakesItsTextByKeyAndOnlyTheTransferClosesIt)
{
    window.SetProgressStatus("SID_UPLOAD_PRESET");
    window.SetProgressMax(15);
    // A position past the maximum of 15 is held at 15.
    window.SetProgressPosition(20);
    EXPECT_EQ(window.fmProcess()->StatusText(), "Upload preset now , please wait...");
    EXPECT_EQ(window.fmProcess()->Position(), 15);
    window.CloseProgress(); // hidden: nothing happens
    window.ShowProgress();
    // Escape does not close the progress dialog; only CloseProgress does.
    QTest::keyClick(window.fmProcess(), Qt::Key_Escape);
    EXPECT_TRUE(window.fmProcess()->isVisible());
    window.CloseProgress();
    EXPECT_FALSE(window.fmProcess()->isVisible());
    // An empty key gives an empty status text.
    window.SetProgressStatus("");
    EXPECT_EQ(window.fmProcess()->StatusText(), "");
}

} // namespace

namespace {

// Renders the window in both languages into the build folder for a look, and
// checks what must show at the design size.
TEST_F(MainWindowFixture, RendersAtTheDesignSizeWithTheFunctionAndPresetBarsInside)
{
    window.show();
    for (const char *item : {"English", "ChineseSimplified"}) {
        SCOPED_TRACE(item);
        window.menuItem(item)->trigger();
        QCoreApplication::processEvents();
        // The grab must match the design size. The PNG is saved in the working folder for a look.
        const QImage shot = window.grab().toImage();
        EXPECT_EQ(shot.size(), QSize(1118, 720));
        shot.save(QStringLiteral("main-window-%1.png").arg(QString::fromLatin1(item)));
        for (const char *name : {"rzbMenuLink", "rzgPreset", "lbShowIp"}) {
            auto *widget = window.findChild<QWidget *>(name);
            // Each widget is mapped to window coordinates and must lie fully inside the window in
            // both languages.
            const QRect inWindow(widget->mapTo(&window, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(window.rect().contains(inWindow)) << name;
        }
    }
}

} // namespace

namespace {

TEST_F(MainWindowFixture, AnotherCopyStartingRestoresAMinimisedWindow)
{
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    // RestoreAndRaise brings a minimised window back and keeps it visible.
    window.RestoreAndRaise();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

} // namespace

namespace {

TEST_F(MainWindowFixture, TheHiddenMonitorItemShowsTrafficWithoutWaiting)
{
    EXPECT_FALSE(window.IsTrafficMonitorVisible());
    // The monitor does not go through the modal runner, so it shows and takes traffic at once.
    window.menuItem("HidData")->trigger();
    EXPECT_TRUE(runner.shown.isEmpty());
    EXPECT_TRUE(window.IsTrafficMonitorVisible());
    window.AppendTrafficLine("10 02 00 01 01 10 10 03 11");
    // Each appended line adds one row to the monitor's list.
    EXPECT_EQ(window.fmHidData()->hbHidData->count(), 1);
}

} // namespace

namespace {

TEST_F(MainWindowFixture, AChangedCurveIsMarkedInEveryViewOfItsKind)
{
    struct Case
    {
        int channel;
        std::array<int, 8> dirty;
    };
    // Channels 0 and 1 mark views 0, 1 and 6. Channels 2 and up mark views 2 to 5 and 7. Each mark
    // is the bit 1 << channel, so channel 5 marks 32.
    const Case cases[] = {
        {0, {1, 1, 0, 0, 0, 0, 1, 0}},
        {1, {2, 2, 0, 0, 0, 0, 2, 0}},
        {2, {0, 0, 4, 4, 4, 4, 0, 4}},
        {5, {0, 0, 32, 32, 32, 32, 0, 32}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.channel);
        // A fresh window per row keeps each row's marks apart.
        TfmMain fresh(LanguageTable::builtIn(), environment, TfmMain::StartOptions{false});
        // The start-up refresh leaves every view marked: start from none.
        fresh.CurveDirtyBits().fill(0);
        fresh.MarkCurveDirty(c.channel);
        EXPECT_EQ(fresh.CurveDirty(), c.dirty);
    }
    window.CurveDirtyBits().fill(0);
    window.MarkCurveDirty(0);
    window.MarkCurveDirty(3);
    // Marks add up: channel 0 sets 1 in its views, and channel 3 sets 8 in the output views.
    EXPECT_EQ(window.CurveDirty(), (std::array<int, 8>{1, 1, 8, 8, 8, 8, 1, 8}));
}

} // namespace

namespace {

TEST_F(MainWindowFixture, FileCommandsThatNeedTheProcessorSayConnectFirst)
{
    // Offline, both Upload and Download open the information dialog that asks to connect first.
    for (const char *item : {"Upload", "Download"}) {
        SCOPED_TRACE(item);
        runner.shown.clear();
        window.menuItem(item)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(runner.shown, QStringList{"fmInformation"});
        EXPECT_EQ(window.fmInformation()->lbMessage()->text(), "You Must Connect First !!");
    }
}

TEST_F(MainWindowFixture, SaveWritesThePresetFileWithoutAProcessor)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("scene.prs");
    runner.script("sdSavePreset", [&](QDialog &dialog) {
        // The script returns Accepted without accepting the dialog, and that returned value is
        // enough for the save to go ahead.
        static_cast<QFileDialog &>(dialog).selectFile(path);
        return int(QDialog::Accepted);
    });
    window.menuItem("Save")->trigger();
    QCoreApplication::processEvents();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(bytes.size(), 728);
    EXPECT_TRUE(bytes.startsWith("****MarloV020***"));
    // No overwrite question appears, since the file does not exist yet.
    EXPECT_EQ(runner.shown, QStringList{"sdSavePreset"});
}

} // namespace

namespace {

// The machine here is inert: the scan notes where it would connect and
// reaches nothing.
TEST_F(MainWindowFixture, TheLinkButtonOpensTheConnectDialogOnTheNetworkStep)
{
    QTest::mouseClick(window.findChild<BmpButton *>("rzbMenuLink"), Qt::LeftButton);
    // The link button opens the connect dialog on its single network step with its buttons
    // disabled. It also disables itself and relabels the Connected item.
    EXPECT_EQ(runner.shown, QStringList{"fmNetwork"});
    EXPECT_EQ(window.fmNetwork()->ScanText(), "Scan Ethernet");
    EXPECT_EQ(window.fmNetwork()->StepText(), "1/1");
    EXPECT_FALSE(window.fmNetwork()->ButtonsEnabled());
    EXPECT_FALSE(window.findChild<BmpButton *>("rzbMenuLink")->isEnabled());
    EXPECT_EQ(window.menuItem("Connected")->text(), "Disconnect");
    // Leaving for demo mode gives the link button back.
    window.Session().Scan().btnExitClick();
    EXPECT_TRUE(window.findChild<BmpButton *>("rzbMenuLink")->isEnabled());
}

} // namespace

namespace {

TEST_F(MainWindowFixture, ATogglePressFromAScreenReaderTakesTheLinkButtonsClickPath)
{
    auto *button = window.findChild<BmpButton *>("rzbMenuLink");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    QAccessibleActionInterface *actions = accessible->actionInterface();
    // Uses the toggle action when the button offers one, else the press action; either must take
    // the click path.
    const QString action = actions->actionNames().contains(QAccessibleActionInterface::toggleAction())
                               ? QAccessibleActionInterface::toggleAction()
                               : QAccessibleActionInterface::pressAction();
    actions->doAction(action);
    EXPECT_EQ(runner.shown, QStringList{"fmNetwork"});
    EXPECT_EQ(window.fmNetwork()->ScanText(), "Scan Ethernet");
    // Leaves through demo mode so the link button is enabled again.
    window.Session().Scan().btnExitClick();
}

TEST_F(MainWindowFixture, ADialogCommandIsEnabledExactlyWhenTheWindowHasItsDialog)
{
    struct Command
    {
        const char *item;
        std::vector<const char *> dialogs;
    };
    // Each command lists the dialogs it needs. It counts as available only when the window owns
    // every one, so Rs232Code needs both of its dialogs.
    const Command commands[] = {
        {"Link", {"fmLinkSel"}},       {"Copy", {"fmCopy"}},
        {"TestTone", {"fmTest"}},      {"ChNameList", {"fmChNameList"}},
        {"About", {"fmAbout"}},        {"Rs232Code", {"fmRs232Code", "fmRs232CodeEnglish"}},
        {"MemoShow", {"fmMemo"}},      {"FactoryDefault", {"fmFactory"}},
        {"bStore", {"fmStorePreset"}}, {"bRecall", {"fmRecallPreset"}},
    };
    for (const Command &command : commands) {
        bool present = true;
        for (const char *dialog : command.dialogs)
            present = present && window.findChild<QDialog *>(QString::fromLatin1(dialog)) != nullptr;
        const QString name = QString::fromLatin1(command.item);
        QAction *item = window.menuItem(name);
        if (item && !item->isVisible()) {
            // Qt reports a hidden action as disabled whatever it was set to:
            // a hidden command counts as enabled when triggering it opens
            // something (its dialog, or the message that asks to connect).
            const qsizetype shown = runner.shown.size();
            item->trigger();
            // Something opened when the runner recorded a new dialog or one of the command's
            // dialogs became visible.
            bool opened = runner.shown.size() > shown;
            for (const char *dialog : command.dialogs) {
                if (auto *d = window.findChild<QDialog *>(QString::fromLatin1(dialog)))
                    opened = opened || d->isVisible();
            }
            EXPECT_EQ(opened, present) << command.item;
            continue;
        }
        // When no menu item has the name, the widget with that object name is checked instead.
        const bool enabled = item ? item->isEnabled() : window.findChild<QWidget *>(name)->isEnabled();
        EXPECT_EQ(enabled, present) << command.item;
    }
}

} // namespace
