// The preset store and recall lists with their name dialog: rows drawn from
// the names, the pick, OK and Cancel; then in the window, fed by the link
// session and answering it.

#include "InertEnvironment.h"
#include "PresetListDialog.h"
#include "RecordingDialogHost.h"
#include "ScriptedRunner.h"
#include "TfmInformation.h"
#include "TfmMain.h"
#include "TfmStoreName.h"
#include "widgets/BmpButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace marlo;
using namespace marlo::test;

namespace {

// Both preset lists and the one name dialog, all built on a recording host. Members start in
// declaration order, so the host exists before the dialogs that take it.
struct PresetRig
{
    RecordingDialogHost host;
    TfmStorePreset store{host};
    TfmRecallPreset recall{host};
    TfmStoreName names{host};

    PresetRig()
    {
        // Both lists share one name dialog, so a pick in either one reopens the same dialog.
        store.SetNameDialog(&names);
        recall.SetNameDialog(&names);
    }
    // The cast gives the conditional operator one common type, because the two lists are different
    // classes.
    PresetListDialog &list(bool storeList) { return storeList ? static_cast<PresetListDialog &>(store) : recall; }
    // The user opens a list and clicks a row's name.
    void pick(bool storeList, int row)
    {
        list(storeList).show();
        // Column 1 is the name cell. The signal is emitted directly, with no mouse event.
        emit list(storeList).vledPresetName()->cellClicked(row, 1);
    }
    // The mouse on a row's name: a click, or a double-click, which is a
    // click and then an activation.
    void click(bool storeList, int row, bool twice = false)
    {
        list(storeList).show();
        QTableWidget &grid = *list(storeList).vledPresetName();
        // The centre of the name cell, in viewport coordinates, because that is where the mouse
        // events are delivered.
        const QPoint at = grid.visualItemRect(grid.item(row, 1)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        if (twice) {
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at);
        }
    }
    // Types into whatever has the focus in the name dialog, as a user does.
    void type(const QString &text)
    {
        // Return is sent to the same widget, and it closes the dialog as OK.
        QWidget *focused = names.focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClicks(focused, text);
        QTest::keyClick(focused, Qt::Key_Return);
    }
};

TEST(PresetLists, RowsShowNumberAndNameAndOneNameNeverMovesAnother)
{
    PresetRig rig;
    // Recall has F00 followed by U01 to U20. Store has only U01 to U20, so store row r is U(r+1)
    // while recall row r is U r.
    ASSERT_EQ(rig.recall.RowCount(), 21);
    ASSERT_EQ(rig.store.RowCount(), 20);
    // RowText joins the number cell and the name cell with "=". The name cell carries two leading
    // blanks.
    EXPECT_EQ(rig.recall.RowText(0), "     F00=  Default Preset");
    EXPECT_EQ(rig.recall.RowText(20), "     U20=  Default Preset");
    EXPECT_EQ(rig.store.RowText(0), "     U01=  Default Preset");
    EXPECT_EQ(rig.store.vledPresetName()->item(4, 0)->text(), "     U05");
    EXPECT_EQ(rig.store.vledPresetName()->item(4, 1)->text(), "  Default Preset");

    for (int row = 0; row < 20; ++row)
        rig.store.SetPresetName(row, QStringLiteral("Scene %1").arg(row, 2, 10, QLatin1Char('0')).leftJustified(14));
    // Fourteen GBK bytes are seven characters: the row is shorter in
    // characters than the others, and nothing else moves.
    rig.store.SetPresetName(3, "七个汉字的名字");
    // Rows 20 and -1 lie outside the 20 store rows. The loop below proves that they changed
    // nothing.
    rig.store.SetPresetName(20, "out of the list");
    rig.store.SetPresetName(-1, "out of the list");
    for (int row = 0; row < 20; ++row) {
        SCOPED_TRACE(row);
        const QString name =
            row == 3 ? QString("七个汉字的名字") : QStringLiteral("Scene %1").arg(row, 2, 10, QLatin1Char('0')).leftJustified(14);
        EXPECT_EQ(rig.store.PresetName(row), name);
        EXPECT_EQ(rig.store.vledPresetName()->item(row, 1)->text(), "  " + name);
    }

    // All 21 recall rows fit: no scroll bar.
    rig.recall.show();
    // Events are processed so that the layout runs before scroll bar visibility is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(rig.recall.vledPresetName()->verticalScrollBar()->isVisible());
    EXPECT_EQ(rig.recall.windowTitle(), "Recall Preset");
    EXPECT_EQ(rig.recall.vledPresetName()->horizontalHeaderItem(1)->text(), "Name");
}

// A pick shows the shared name dialog as a child of the list it came from, titled with the row's
// number.
TEST(PresetLists, APickOpensTheNameDialogOverItsList)
{
    struct Case
    {
        bool store;
        int row;
        const char *title;
        bool editable;
    };
    // In the store list, row 4 is U05. In the recall list, the row index is the U number itself,
    // and only the store list lets the name be edited.
    const Case cases[] = {
        {true, 4, "U05 : ", true},
        {true, 19, "U20 : ", true},
        {false, 0, "F00 : ", false},
        {false, 3, "U03 : ", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        PresetRig rig;
        // The name has a percent format-like token and trailing blanks.
        rig.list(c.store).SetPresetName(c.row, "Stage %2 50%  ");
        rig.pick(c.store, c.row);
        ASSERT_TRUE(rig.names.isVisible());
        EXPECT_EQ(rig.names.parentWidget(), &rig.list(c.store));
        EXPECT_EQ(rig.names.lTitle()->text(), c.title);
        // Plain text without the trailing blanks: "%2" is no format.
        EXPECT_EQ(rig.names.edName()->text(), "Stage %2 50%");
        EXPECT_EQ(rig.names.edName()->isEnabled(), c.editable);
        if (c.editable)
            EXPECT_EQ(rig.names.edName()->selectedText(), "Stage %2 50%");
        // The dialog remembers the row and the mode: 1 for store, 0 for recall. Its 14-character
        // limit matches the name field.
        EXPECT_EQ(rig.names.PresetIndex(), c.row);
        EXPECT_EQ(rig.names.StoreMode(), c.store ? 1 : 0);
        EXPECT_EQ(rig.names.edName()->maxLength(), 14);
    }
}

// OK hands the host a store of a 14-byte name (28 hex digits) or a recall of the row. Cancel and
// Esc hand over nothing.
TEST(PresetLists, OkClosesBothAndHandsOverTheTransferCancelClosesOnlyTheRecallList)
{
    struct Case
    {
        const char *name;
        bool store;
        int row;
        std::function<void(TfmStoreName &)> act;
        QStringList calls;
        bool listOpen;
    };
    // The whole text is replaced before Return, so the old name never mixes with the new one.
    const auto type = [](const QString &text) {
        return [text](TfmStoreName &d) {
            d.edName()->selectAll();
            d.edName()->insert(text);
            QTest::keyClick(d.edName(), Qt::Key_Return);
        };
    };
    const auto cancel = [](TfmStoreName &d) { d.findChild<QPushButton *>("bnCancel")->click(); };
    // An empty name still yields a full 28-digit field. A recall call carries only the row index,
    // with no name.
    const Case cases[] = {
        {"Live into U05", true, 4, type("Live"), {"store:4:4c69766520202020202020202020"}, false},
        {"a format-like name as typed", true, 0, type("%2 50%"), {"store:0:2532203530252020202020202020"}, false},
        // 16 GBK bytes: the eighth character does not fit and goes whole.
        {"a name over 14 bytes", true, 1, type("八个汉字的名字长"), {"store:1:b0cbb8f6babad7d6b5c4c3fbd7d6"}, false},
        {"an empty name", true, 2, type(""), {"store:2:2020202020202020202020202020"}, false},
        {"recall F00", false, 0, [](TfmStoreName &d) { d.findChild<QPushButton *>("btnOK")->click(); }, {"recall:0"}, false},
        {"recall U20 with Enter", false, 20, [](TfmStoreName &d) { QTest::keyClick(&d, Qt::Key_Return); }, {"recall:20"}, false},
        {"cancel in the store list", true, 4, cancel, {}, true},
        {"Esc in the store list", true, 4, [](TfmStoreName &d) { QTest::keyClick(&d, Qt::Key_Escape); }, {}, true},
        {"cancel in the recall list", false, 4, cancel, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PresetRig rig;
        rig.pick(c.store, c.row);
        c.act(rig.names);
        EXPECT_EQ(rig.host.calls, c.calls);
        // When the store list stays open after a cancel, the dialog's visibility is not checked.
        if (!c.calls.isEmpty() || !c.listOpen) {
            EXPECT_FALSE(rig.names.isVisible());
        }
        EXPECT_EQ(rig.list(c.store).isVisible(), c.listOpen);
        // The rows take a new name only from a completed store.
        EXPECT_EQ(rig.list(c.store).PresetName(c.row), "Default Preset");
    }
}

// Whether the pick is a double-click or a second click while the dialog is open, the whole name
// must be selected when the dialog takes the focus.
TEST(PresetLists, EveryPickSelectsTheWholeNameSoTypingReplacesIt)
{
    struct Case
    {
        const char *name;
        std::function<void(PresetRig &)> picks;
        QStringList calls;
    };
    const Case cases[] = {
        // "Default Preset" fills the box: without the selection "Live" would
        // not fit and the old name would be stored.
        {"a double-click on U05", [](PresetRig &r) { r.click(true, 4, true); },
         {"store:4:4c69766520202020202020202020"}},
        // A shorter name would take "Live" on its end.
        {"U01, then U02 while the name dialog is open",
         [](PresetRig &r) {
             r.click(true, 0);
             ASSERT_TRUE(r.names.isVisible());
             // The dialog is already open, and this click retargets it to row 1.
             r.click(true, 1);
         },
         {"store:1:4c69766520202020202020202020"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PresetRig rig;
        // Row 1 gets a 14-character padded name, so the second pick shows a different text from
        // row 0.
        rig.store.SetPresetName(1, "Band          ");
        c.picks(rig);
        ASSERT_TRUE(rig.names.isVisible());
        EXPECT_EQ(rig.names.focusWidget(), rig.names.edName());
        // Typing replaces the text only when all of it is selected.
        EXPECT_EQ(rig.names.edName()->selectedText(), rig.names.edName()->text());
        rig.type("Live");
        EXPECT_EQ(rig.host.calls, c.calls);
        // Return after typing closes both the dialog and the store list.
        EXPECT_FALSE(rig.names.isVisible());
        EXPECT_FALSE(rig.store.isVisible());
    }
}

// ---- in the window -------------------------------------------------------------------

struct PresetWindowFixture : ::testing::Test
{
    // The tests read runner.shown as the names of the dialogs shown, in order. A script registered
    // under a dialog's name runs while that dialog is up, and its return value is the dialog's
    // result.
    ScriptedRunner runner;
    InertEnvironment environment;
    TfmMain window{LanguageTable::builtIn(), environment, TfmMain::StartOptions{false}};

    // The window's dialogs only exist after CreateDialogs, so it runs before each test.
    void SetUp() override { window.CreateDialogs(); }
};

TEST_F(PresetWindowFixture, OfflineStoreSaysConnectFirstOnceAndRenamesNothing)
{
    ASSERT_TRUE(window.findChild<BmpButton *>("bStore")->isEnabled());
    ASSERT_TRUE(window.findChild<BmpButton *>("bRecall")->isEnabled());
    runner.script("fmStorePreset", [this](QDialog &list) {
        // Column 0, the number cell, also opens the name dialog for row 4, titled U05.
        emit window.fmStorePreset()->vledPresetName()->cellClicked(4, 0);
        TfmStoreName &names = *window.fmStoreName();
        EXPECT_EQ(names.lTitle()->text(), "U05 : ");
        names.edName()->setText("Live");
        QTest::keyClick(names.edName(), Qt::Key_Return);
        EXPECT_FALSE(names.isVisible());
        return list.result();
    });
    window.findChild<BmpButton *>("bStore")->click();
    EXPECT_EQ(window.fmStorePreset()->result(), QDialog::Accepted);
    // The information dialog appears only once the store list has returned and pending events are
    // handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(runner.shown, (QStringList{"fmStorePreset", "fmInformation"}));
    EXPECT_EQ(window.fmInformation()->lbMessage()->text(), "You Must Connect First !!");
    // Store row 4 and recall row 5 are both U05. Offline, neither one is renamed.
    EXPECT_EQ(window.fmStorePreset()->PresetName(4), "Default Preset");
    EXPECT_EQ(window.fmRecallPreset()->PresetName(5), "Default Preset");

    runner.shown.clear();
    runner.script("fmRecallPreset", [this](QDialog &list) {
        // An activation, rather than a click, also opens the dialog, and OK is pressed directly.
        // Offline, a recall likewise ends in the information dialog.
        emit window.fmRecallPreset()->vledPresetName()->cellActivated(3, 1);
        window.fmStoreName()->btnOKClick();
        return list.result();
    });
    window.findChild<BmpButton *>("bRecall")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(runner.shown, (QStringList{"fmRecallPreset", "fmInformation"}));
}

TEST_F(PresetWindowFixture, NamesFromTheSessionReachBothListsRowForRow)
{
    window.SetPresetName(PresetList::Recall, 3, "测试          ");
    window.SetPresetName(PresetList::Store, 2, "测试          ");
    // Recall has only 21 rows (0 to 20), so index 21 is dropped.
    window.SetPresetName(PresetList::Recall, 21, "ignored");
    EXPECT_EQ(window.fmRecallPreset()->PresetName(3), "测试          ");
    EXPECT_EQ(window.fmStorePreset()->PresetName(2), "测试          ");

    // A completed store of row 4 renames U05 in both lists: store row 4 and recall row 5. Recall
    // row 4, which is U04, is untouched.
    window.PresetStored(4, QByteArray("Live").leftJustified(14, ' '));
    EXPECT_EQ(window.fmStorePreset()->PresetName(4).trimmed(), "Live");
    EXPECT_EQ(window.fmRecallPreset()->PresetName(5).trimmed(), "Live");
    EXPECT_EQ(window.fmRecallPreset()->RowText(5), "     U05=  Live          ");
    EXPECT_EQ(window.fmRecallPreset()->PresetName(4), "Default Preset");
}

} // namespace
