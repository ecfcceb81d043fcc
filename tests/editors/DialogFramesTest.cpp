// The dialogs as the window makes and opens them: frame, size, parent, the
// menu command that opens each, and captions fetched at each showing.

#include "InertEnvironment.h"
#include "ScriptedRunner.h"
#include "TfmInformation.h"
#include "TfmMain.h"
#include "TfmMemo.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace marlo;
using namespace marlo::test;

namespace {

// Checks the dialogs the main window creates: their frame style and size, that the window is their
// parent, that each opens in the middle of the screen, which dialog each menu command shows, and
// that captions follow the chosen language. The fixture builds `TfmMain` with the built-in
// language table, an inert environment and a `ScriptedRunner` that records the names of the
// dialogs shown through it. `SetUp` calls `CreateDialogs`, after which `dialog` looks each one up
// by object name among the window's children. The menu tests trigger a language item first,
// because the language decides which dialog or caption appears.
struct DialogWindowFixture : ::testing::Test
{
    ScriptedRunner runner;
    InertEnvironment environment;
    // Members are built in the order they are declared, so `runner` and `environment` exist before
    // the window is built from them, and the window is destroyed before them.
    TfmMain window{LanguageTable::builtIn(), environment, TfmMain::StartOptions{false}};

    void SetUp() override { window.CreateDialogs(); }
    // Returns null when no child has that name; the tests assert on the result before using it.
    QDialog *dialog(const char *name) { return window.findChild<QDialog *>(QString::fromLatin1(name)); }
};

TEST_F(DialogWindowFixture, EveryDialogHasItsFrameAndSizeAndBelongsToTheWindow)
{
    enum Frame { Fixed, FixedWithClose, Sizeable };
    struct Case
    {
        const char *name;
        Frame frame;
        // Only the dialogs given a size have it checked.
        QSize size; // empty: the dialog's own
    };
    const Case cases[] = {
        {"fmCopy", FixedWithClose, {345, 257}},
        {"fmTest", FixedWithClose, {282, 208}},
        {"fmFactory", Fixed, {361, 174}},
        {"fmRs232CodeEnglish", Sizeable, {754, 662}},
        {"fmRs232Code", Sizeable, {745, 671}},
        {"fmMemo", Sizeable, {250, 453}},
        {"fmLinkSel", FixedWithClose, {}},
        {"fmStorePreset", FixedWithClose, {}},
        {"fmRecallPreset", FixedWithClose, {}},
        {"fmStoreName", FixedWithClose, {}},
        {"fmChNameList", FixedWithClose, {}},
        {"fmChannelName", FixedWithClose, {}},
        {"fmAbout", FixedWithClose, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDialog *d = dialog(c.name);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->parentWidget(), &window);
        if (!c.size.isEmpty())
            EXPECT_EQ(d->size(), c.size);
        // A fixed frame is one whose minimum size equals its maximum size. Only Fixed lacks a
        // close button, and only Sizeable has a maximise button.
        EXPECT_EQ(d->minimumSize() == d->maximumSize(), c.frame != Sizeable);
        EXPECT_EQ(bool(d->windowFlags() & Qt::WindowCloseButtonHint), c.frame != Fixed);
        EXPECT_EQ(bool(d->windowFlags() & Qt::WindowMaximizeButtonHint), c.frame == Sizeable);
    }
}

TEST_F(DialogWindowFixture, EveryDialogOpensInTheMiddleOfTheScreenWhereverTheWindowStands)
{
    // Off the middle of the screen, so that a dialog centred on its window
    // would come up elsewhere.
    window.move(40, 30);
    window.show();
    const QPoint middle = window.screen()->availableGeometry().center();
    // Without this check the window could already be centred on the screen, and the test would not
    // tell the two kinds of centring apart.
    ASSERT_NE(window.frameGeometry().center(), middle);
    const char *const names[] = {"fmInformation", "fmProcess", "fmExit",        "fmCopy",   "fmTest",
                                 "fmPeqRst",      "fmFactory", "fmAbout",       "fmMemo",   "fmLinkSel",
                                 "fmChNameList",  "fmChannelName", "fmStorePreset", "fmRecallPreset"};
    for (const char *name : names) {
        SCOPED_TRACE(name);
        QDialog *d = dialog(name);
        ASSERT_TRUE(d);
        d->show();
        // Lets the show and its placement finish before the frame geometry is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(d->frameGeometry().center(), middle);
        // Each dialog is hidden again before the next one is shown.
        d->hide();
    }
}

TEST_F(DialogWindowFixture, EveryCommandOpensItsDialog)
{
    struct Case
    {
        const char *item;
        bool chinese;
        QStringList shown;
    };
    const Case cases[] = {
        {"Link", false, {"fmLinkSel"}},
        {"Copy", false, {"fmCopy"}},
        {"TestTone", false, {"fmTest"}},
        {"ChNameList", false, {"fmChNameList"}},
        {"About", false, {"fmAbout"}},
        {"Rs232Code", false, {"fmRs232CodeEnglish"}},
        {"Rs232Code", true, {"fmRs232Code"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.chinese ? " in Chinese" : ""));
        // The language is set before every command, because Rs232Code opens a different dialog in
        // English than in Chinese.
        QAction *language = window.menuItem(c.chinese ? "ChineseSimplified" : "English");
        language->trigger();
        // Cleared after the language change, so that only dialogs shown by the command itself are
        // counted.
        runner.shown.clear();
        QAction *item = window.menuItem(c.item);
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        EXPECT_EQ(runner.shown, c.shown);
    }
    // Hidden items: the factory reset without a processor only says so, the
    // message list comes up without waiting.
    EXPECT_FALSE(window.menuItem("FactoryDefault")->isVisible());
    EXPECT_FALSE(window.menuItem("MemoShow")->isVisible());
    window.menuItem("English")->trigger();
    runner.shown.clear();
    // The hidden items are reached through their handlers, since their menu actions are not shown.
    // The English item is triggered first so the message text is the English one.
    window.FactoryDefaultClick();
    EXPECT_EQ(runner.shown, QStringList{"fmInformation"});
    EXPECT_EQ(window.fmInformation()->lbMessage()->text(), "You Must Connect First !!");
    runner.shown.clear();
    window.MemoShowClick();
    EXPECT_TRUE(window.fmMemo()->isVisible());
    // The memo becomes visible without going through the runner, which is what the header means by
    // coming up without waiting.
    EXPECT_TRUE(runner.shown.isEmpty());
}

TEST_F(DialogWindowFixture, CaptionsFollowTheLanguageAtTheNextShowing)
{
    struct Case
    {
        const char *name;
        const char *english;
        const char *chinese;
    };
    const Case cases[] = {
        {"fmCopy", "Channel Copy", "参数复制"},
        {"fmTest", "Input Signal Select", "输入讯号选择"},
        {"fmLinkSel", "Link Selection", "链结选择"},
        {"fmChNameList", "Channel Name", "通道名称"},
        {"fmStorePreset", "Store Preset", "保存预设"},
        {"fmRecallPreset", "Recall Preset", "调用预设"},
        {"fmFactory", "Information", "讯息"},
        // Fixed captions.
        {"fmRs232CodeEnglish", "RS232 Protocal Code", "RS232 Protocal Code"},
        {"fmRs232Code", "232通讯协议控制代码", "232通讯协议控制代码"},
        {"fmMemo", "Message List", "Message List"},
    };
    // The same dialogs are shown once in each language. The title is read at each show, since
    // captions are fetched at showing time rather than when the dialog is created.
    for (bool chinese : {false, true}) {
        window.menuItem(chinese ? "ChineseSimplified" : "English")->trigger();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            QDialog *d = dialog(c.name);
            d->show();
            // fromUtf8 because the Chinese literals are written in the source as UTF-8.
            EXPECT_EQ(d->windowTitle(), QString::fromUtf8(chinese ? c.chinese : c.english));
            d->hide();
        }
    }
}

} // namespace
