// The test-signal, copy, factory-reset, channel-name, about and message-list
// dialogs against a host that writes down what they ask of the window.

#include "RecordingDialogHost.h"
#include "ScriptedRunner.h"
#include "TfmAbout.h"
#include "TfmChNameList.h"
#include "TfmChannelName.h"
#include "TfmCopy.h"
#include "TfmFactory.h"
#include "TfmMemo.h"
#include "TfmTest.h"
#include "support/WaitUntil.h"
#include "widgets/ControlTags.h"
#include "widgets/RadioButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace marlo;
using namespace marlo::test;

namespace {

// Converts each frame the host recorded to its text form through FromLen, in recording order, so
// one equality checks a whole sequence of sends, its order and its count.
QStringList Frames(const RecordingDialogHost &host)
{
    QStringList frames;
    for (const QByteArray &frame : host.frames)
        frames << FromLen(frame);
    return frames;
}

// ---- test signal --------------------------------------------------------------

struct TestSignalRig
{
    // The host is declared first because members are built in declaration order and the dialog is
    // handed a reference to it; the reverse order would hand the dialog a host that is not yet
    // constructed.
    RecordingDialogHost host;
    TfmTest dialog{host};

    // What a user's pick in the list does: the index changes, then the pick
    // is reported.
    void pick(const QString &frequency)
    {
        // setCurrentIndex alone does not emit QComboBox::activated, so the rig emits it by hand to
        // reproduce a user's pick; the "set by code" case in DialogLists shows that an index
        // change without it sends nothing.
        const int index = dialog.cbSineFreq()->findText(frequency);
        ASSERT_GE(index, 0) << frequency.toStdString();
        dialog.cbSineFreq()->setCurrentIndex(index);
        emit dialog.cbSineFreq()->activated(index);
    }
    // QAbstractButton::click checks the button and emits its signals as a press would; clicking a
    // radio button that is already checked leaves it checked.
    void click(int mode) { dialog.ModeButton(mode)->click(); }
};

// The fixture and the rig are one object, so TEST_F bodies reach host, dialog, pick and click
// directly; the table test below builds a new rig for each case instead.
struct TestSignalFixture : ::testing::Test, TestSignalRig
{
};

TEST_F(TestSignalFixture, StartsOnTheAnalogueInputsWithThirtyOneFrequencies)
{
    EXPECT_TRUE(dialog.ModeButton(0)->isChecked());
    EXPECT_EQ(dialog.cbSineFreq()->currentIndex(), 0);
    const QStringList expected = {"20Hz",   "25Hz",   "31.5Hz", "40Hz",    "50Hz",    "63Hz",   "80Hz",  "100Hz",
                                  "125Hz",  "160Hz",  "200Hz",  "250Hz",   "315Hz",   "400Hz",  "500Hz", "630Hz",
                                  "800Hz",  "1KHz",   "1.25KHz", "1.6KHz", "2KHz",    "2.5KHz", "3.15KHz", "4KHz",
                                  "5KHz",   "6.3KHz", "8KHz",   "10KHz",   "12.5KHz", "16KHz",  "20KHz"};
    EXPECT_EQ(TfmTest::SineFrequencyNames(), expected);
    // The tag of each of the four mode buttons must equal its index.
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(Tag(dialog.ModeButton(mode)), mode);
}

TEST(TestSignalDialog, EveryChoiceSendsItsWorkModeAtOnceAndNothingWhileTheWindowWritesControls)
{
    struct Case
    {
        const char *name;
        std::function<void(TestSignalRig &)> act;
        QStringList frames;
    };
    const Case cases[] = {
        {"pink noise", [](TestSignalRig &f) { f.click(1); }, {"03 39 01 00 10 03 3B"}},
        // Picking a frequency outside sine mode checks the sine button, whose
        // click sends first; the pick's own record follows.
        {"1KHz while pink",
         [](TestSignalRig &f) {
             f.click(1);
             // Clearing after the setup click leaves only the frames caused by the pick, which is
             // why this case expects two identical records and not three.
             f.host.frames.clear();
             f.pick("1KHz");
         },
         {"03 39 03 11 10 03 28", "03 39 03 11 10 03 28"}},
        {"2KHz while sine",
         [](TestSignalRig &f) {
             f.click(3);
             f.host.frames.clear();
             f.pick("2KHz");
         },
         {"03 39 03 14 10 03 2D"}},
        {"white noise with the frequency the list shows",
         [](TestSignalRig &f) {
             f.pick("2KHz");
             f.host.frames.clear();
             f.click(2);
         },
         {"03 39 02 14 10 03 2C"}},
        {"the checked button again", [](TestSignalRig &f) { f.click(0); }, {}},
        {"anything while the window writes controls",
         [](TestSignalRig &f) {
             // With host.updating set, clicks and picks alike must send nothing, which models the
             // window writing the controls itself.
             f.host.updating = true;
             f.click(1);
             f.pick("1KHz");
             f.click(2);
         },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case keeps frames and checked buttons from leaking from one case into
        // the next.
        TestSignalRig fixture;
        c.act(fixture);
        EXPECT_EQ(Frames(fixture.host), c.frames);
        // Every case also requires that none of the work-mode sends is counted as coalescable.
        EXPECT_EQ(fixture.host.coalescable, 0);
    }
}

TEST_F(TestSignalFixture, TheImageShowsItsModeWithoutSendingAndUnknownValuesLeaveTheDialogAlone)
{
    host.updating = true;
    // Mode 3 with index 17 checks the sine button and selects the eighteenth entry, "1KHz". An
    // index past the 31 entries (40) or a mode past the four buttons (7) changes nothing, and mode
    // 1 checks its button but leaves the list alone.
    dialog.ShowImageWorkMode(3, 17);
    EXPECT_TRUE(dialog.ModeButton(3)->isChecked());
    EXPECT_EQ(dialog.cbSineFreq()->currentText(), "1KHz");

    dialog.ShowImageWorkMode(3, 40);
    EXPECT_EQ(dialog.cbSineFreq()->currentText(), "1KHz");
    dialog.ShowImageWorkMode(7, 2);
    EXPECT_TRUE(dialog.ModeButton(3)->isChecked());
    dialog.ShowImageWorkMode(1, 2);
    EXPECT_TRUE(dialog.ModeButton(1)->isChecked());
    EXPECT_EQ(dialog.cbSineFreq()->currentText(), "1KHz");
    EXPECT_TRUE(host.frames.empty());

    // A sine index the list does not hold never goes out: the list keeps a
    // real frequency, which the next choice sends.
    host.updating = false;
    // White noise goes out with the list's 1KHz, the last valid frequency shown, and not with the
    // rejected index.
    click(2);
    EXPECT_EQ(Frames(host), QStringList{"03 39 02 11 10 03 29"});
}

// ---- channel copy --------------------------------------------------------------

TEST(CopyDialog, EachButtonCopiesWithinItsKindAndTheDialogStaysWithItsPicks)
{
    RecordingDialogHost host;
    TfmCopy dialog{host};
    EXPECT_EQ(dialog.cbInSource()->currentText(), "InA");
    EXPECT_EQ(dialog.cbInDestination()->currentText(), "InB");
    EXPECT_EQ(dialog.cbOutSource()->currentText(), "Out1");
    EXPECT_EQ(dialog.cbOutDestination()->currentText(), "Out2");
    EXPECT_EQ(Tag(dialog.bnInChCopy()), 0);
    EXPECT_EQ(Tag(dialog.bnOutChCopy()), 1);

    // The dialog is shown so that the visibility checks and the Esc key act on a real window.
    dialog.show();
    dialog.bnInChCopy()->click();
    dialog.cbOutSource()->setCurrentIndex(2);
    dialog.cbOutDestination()->setCurrentIndex(0);
    dialog.bnOutChCopy()->click();
    dialog.cbInDestination()->setCurrentIndex(0);
    dialog.bnInChCopy()->click();
    // Each call gives the source and destination channel numbers, with the outputs numbered after
    // the two inputs: Out3 (list index 2) becomes 4 and Out1 (index 0) becomes 2. A copy of InA
    // onto InA is passed on unchanged as 0>0.
    EXPECT_EQ(host.calls, (QStringList{"copy:0>1:refresh", "copy:4>2:refresh", "copy:0>0:refresh"}));
    EXPECT_TRUE(dialog.isVisible());

    // Esc leaves as the exit button does; the picks wait for the next showing.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    EXPECT_EQ(dialog.cbOutSource()->currentText(), "Out3");
    EXPECT_EQ(dialog.cbOutDestination()->currentText(), "Out1");
    EXPECT_EQ(dialog.windowTitle(), "Channel Copy");
}

// ---- the lists as a user works them ------------------------------------------------

// A pick as a user makes it: the list opened, walked to the item with the
// arrow keys, Enter.
void PickInOpenList(QComboBox &list, const QString &item)
{
    // An ASSERT inside a void helper returns only from the helper, so the calling case continues
    // and reports its own mismatches.
    const int target = list.findText(item);
    ASSERT_GE(target, 0) << item.toStdString();
    list.showPopup();
    ASSERT_TRUE(WaitUntil([&] { return list.view()->isVisible(); }, 1000));
    // The walk starts from the view's current row and takes one arrow key per step, choosing the
    // direction again each pass; if the item is already current, only Return is pressed.
    for (int row = list.view()->currentIndex().row(); row != target; row += target > row ? 1 : -1)
        QTest::keyClick(list.view(), target > row ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list.view(), Qt::Key_Return);
}

TEST(DialogLists, AUsersPickDoesWhatItDidAndAnIndexSetByCodeDoesNothing)
{
    struct Case
    {
        const char *name;
        std::function<void(TfmTest &, TfmCopy &)> act;
        QStringList frames;
        QStringList calls;
    };
    const QString oneKiloHertz = "03 39 03 11 10 03 28";
    const Case cases[] = {
        // Outside sine mode the pick checks the sine button, which sends
        // first; the pick's own record follows.
        {"1KHz picked in the open frequency list",
         [](TfmTest &test, TfmCopy &) { PickInOpenList(*test.cbSineFreq(), "1KHz"); }, {oneKiloHertz, oneKiloHertz}},
        {"the next frequency by the Down key on the closed list",
         [](TfmTest &test, TfmCopy &) {
             // Index 16 is 800Hz, so Down moves the closed list to 1KHz; as a user action it sends
             // the same pair as the open-list pick.
             test.cbSineFreq()->setCurrentIndex(16);
             QTest::keyClick(test.cbSineFreq(), Qt::Key_Down);
         },
         {oneKiloHertz, oneKiloHertz}},
        {"a frequency set by code", [](TfmTest &test, TfmCopy &) { test.cbSineFreq()->setCurrentIndex(17); }, {}},
        {"Out3 onto Out1 picked in the open lists",
         [](TfmTest &, TfmCopy &copy) {
             PickInOpenList(*copy.cbOutSource(), "Out3");
             PickInOpenList(*copy.cbOutDestination(), "Out1");
             copy.bnOutChCopy()->click();
         },
         {}, {"copy:4>2:refresh"}},
        {"InB onto InA by the keys on the closed lists",
         [](TfmTest &, TfmCopy &copy) {
             // Down moves the source from InA to InB and Up moves the destination from InB to InA,
             // which gives 1>0.
             QTest::keyClick(copy.cbInSource(), Qt::Key_Down);
             QTest::keyClick(copy.cbInDestination(), Qt::Key_Up);
             copy.bnInChCopy()->click();
         },
         {}, {"copy:1>0:refresh"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both dialogs share one host, so one case can check that its action caused no frames from
        // the other dialog and no calls from either.
        RecordingDialogHost host;
        TfmTest test{host};
        TfmCopy copy{host};
        test.show();
        copy.show();
        c.act(test, copy);
        EXPECT_EQ(Frames(host), c.frames);
        EXPECT_EQ(host.calls, c.calls);
    }
}

// ---- factory reset ---------------------------------------------------------------

TEST(FactoryDialog, OnlyOkStartsTheResetAndEveryWayOutCloses)
{
    struct Case
    {
        const char *name;
        std::function<void(TfmFactory &)> act;
        QStringList calls;
    };
    const Case cases[] = {
        {"OK", [](TfmFactory &d) { d.findChild<QPushButton *>("btnOK")->click(); }, {"factory"}},
        {"Cancel", [](TfmFactory &d) { d.findChild<QPushButton *>("bnCancel")->click(); }, {}},
        {"Esc", [](TfmFactory &d) { QTest::keyClick(&d, Qt::Key_Escape); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogHost host;
        // A new host and dialog for each case; every way out must hide the dialog, and only OK may
        // record "factory".
        TfmFactory dialog{host};
        dialog.show();
        EXPECT_EQ(dialog.lbMessage()->text(), "Are you Sure to Return Factory Default?");
        c.act(dialog);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_FALSE(dialog.isVisible());
    }
}

// ---- channel names -----------------------------------------------------------------

TEST(ChannelNameList, OkSendsOnlyTheChangedNamesInChannelOrderCutBetweenCharacters)
{
    struct Case
    {
        const char *name;
        std::function<void(TfmChNameList &)> edit;
        QStringList calls;
    };
    const Case cases[] = {
        {"nothing changed", [](TfmChNameList &) {}, {}},
        {"Out3 named Sub", [](TfmChNameList &d) { d.NameEdit(4)->setText("Sub"); }, {"name:4:5375620000000000"}},
        {"an emptied name and one in channel order",
         [](TfmChNameList &d) {
             d.NameEdit(5)->setText("Sat");
             d.NameEdit(1)->clear();
         },
         {"name:1:0000000000000000", "name:5:5361740000000000"}},
        // Nine GBK bytes: the last character does not fit and goes whole.
        {"a Chinese name over 8 bytes", [](TfmChNameList &d) { d.NameEdit(4)->setText("Sub低音炮"); },
         {"name:4:537562b5cdd2f400"}},
        {"a percent sign as typed", [](TfmChNameList &d) { d.NameEdit(0)->setText("%s 50%"); },
         {"name:0:2573203530250000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogHost host;
        // Bytes after the first NUL are not part of the name shown.
        host.names[2] = QByteArray("Out1\0xyz", 8);
        TfmChNameList dialog{host};
        dialog.show();
        EXPECT_EQ(dialog.NameEdit(2)->text(), "Out1");
        c.edit(dialog);
        // Return in any name field accepts the whole list. The calls then hold only the channels
        // whose text changed, in channel order whatever order they were edited in, each as 8 bytes
        // written in hex.
        QTest::keyClick(dialog.NameEdit(0), Qt::Key_Return);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(ChannelNameDialog, ShowsTheChannelAndSendsItsNameOnOkEvenUnchanged)
{
    RecordingDialogHost host;
    TfmChannelName dialog{host};
    dialog.SetChannel(3);
    // The trailing spaces and carriage return are dropped, so the field shows "Mid", fully
    // selected, and its length is limited to 8.
    dialog.SetEditName("Mid  \r");
    dialog.show();
    // Channel 3 is shown as Out2 because the outputs are numbered after the two inputs.
    EXPECT_EQ(dialog.lbChannel()->text(), "Out2 :");
    EXPECT_EQ(dialog.edName()->text(), "Mid");
    EXPECT_EQ(dialog.edName()->selectedText(), "Mid");
    EXPECT_EQ(dialog.edName()->maxLength(), 8);
    QTest::keyClick(dialog.edName(), Qt::Key_Return);
    // The name is sent even though it was not edited after SetEditName.
    EXPECT_EQ(host.calls, QStringList{"name:3:4d69640000000000"});
    EXPECT_FALSE(dialog.isVisible());

    dialog.SetChannel(0);
    dialog.show();
    EXPECT_EQ(dialog.lbChannel()->text(), "InA :");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Esc after showing the dialog again closes it without adding a call.
    EXPECT_EQ(host.calls.size(), 1);
}

// ---- about box and message list ------------------------------------------------------

TEST(AboutBox, ShowsTheTitleTheVersionAndItsOwnLineInTheCurrentLanguage)
{
    RecordingDialogHost host;
    TfmAbout dialog{host};
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "About");
    EXPECT_EQ(dialog.Line(0)->text(), "Marlo DSP Processor Editor");
    EXPECT_EQ(dialog.Line(1)->text(), "V2.0");
    EXPECT_EQ(dialog.Line(2)->text(), TfmAbout::Remark());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());

    // The title follows host.language each time the dialog is shown, so switching the language
    // between showings retitles it.
    host.language = LanguageTable::ChineseGB;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "关于");
}

TEST(MessageList, StartsWithMemoAndClearEmptiesIt)
{
    // Built without a host; it must start non-modal at 250 x 453, hold the text "Memo", keep its
    // vertical scroll bar always shown and empty the text when "bnClearMemo" is clicked.
    TfmMemo memo;
    EXPECT_EQ(memo.windowTitle(), "Message List");
    EXPECT_EQ(memo.size(), QSize(250, 453));
    EXPECT_FALSE(memo.isModal());
    EXPECT_EQ(memo.Memo()->toPlainText(), "Memo");
    EXPECT_EQ(memo.Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    auto *clear = memo.findChild<QPushButton *>("bnClearMemo");
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->text(), "Clear");
    clear->click();
    EXPECT_TRUE(memo.Memo()->toPlainText().isEmpty());
}

} // namespace
