// Linking, copying and naming channels in the window without a processor:
// the link matrix and its rules, Set and Exit, the copy into a group and the
// names on the block diagram. Records the window hands to the link are seen
// through its send observer (offline they go no further).

#include "InertEnvironment.h"
#include "RecordingDialogHost.h"
#include "ScriptedRunner.h"
#include "TfmChannelName.h"
#include "TfmMain.h"
#include "editors/TfmLinkSel.h"
#include "model/LUnitControl.h"
#include "model/PresetFile.h"
#include "pages/Page.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

using namespace marlo;
using namespace marlo::test;

namespace {

using Masks = std::array<int, 6>;
// The masks a fresh image holds, one per channel in order InA, InB, Out1 to Out4: each channel
// holds only its own bit, with the inputs counted from bit 1 and the outputs from bit 1 again, so
// every channel stands alone. A leader's mask adds the bits of its members and a member holds 0;
// for example Out1 at 5 (1 | 4) leads Out3.
constexpr Masks DefaultMasks = {1, 2, 1, 2, 4, 8};

// Each test gets a fresh window over an inert environment, with its modal dialogs answered by the
// scripted runner and every record the window sends captured in frames.
struct LinkFixture : ::testing::Test
{
    ScriptedRunner runner;
    InertEnvironment environment;
    TfmMain window{LanguageTable::builtIn(), environment, TfmMain::StartOptions{false}};
    // One entry per record sent, as hex text; a record sent without the no-coalesce flag gets "
    // (coalescable)" appended, so the plain strings expected below also check that flag.
    QStringList frames;

    void SetUp() override
    {
        // The dialogs are created first, so the link dialog whose buttons matrix() looks up exists
        // before any test runs.
        window.CreateDialogs();
        window.SetSendObserver([this](const LCmd &cmd, bool noCoalesce) {
            frames << FromLen(EncodeFrame(cmd)) + (noCoalesce ? "" : " (coalescable)");
        });
        // Every output different, so that a copy shows.
        window.SetUpdating(true);
        // The writes run under the updating guard, which is why frames is still empty when a test
        // starts (the first test checks it without clearing it); gains come out as 7, 47, 87, 127,
        // 167 and 207 and delays as 3, 99, 195, 291, 387 and 483.
        for (int c = 0; c < 6; ++c) {
            model().SetGain(c, 40 * c + 7);
            model().SetDelay(c, 96 * c + 3);
        }
        window.SetUpdating(false);
    }

    // Channels are indexed 0 and 1 for InA and InB and 2 to 5 for Out1 to Out4, as settings(), the
    // masks and the captions below all use them.
    LUnitControl &model() { return window.UnitControl(); }

    // A new image's masks, written into the controls as a read does.
    void loadMasks(const Masks &masks)
    {
        window.SetUpdating(true);
        for (int c = 0; c < 6; ++c)
            model().SetLink(c, masks[std::size_t(c)]);
        // Refreshing under the same guard puts the masks onto the matrix, the captions and the
        // show toggles without sending a record, as the first test checks.
        window.RefreshControlsFromImage();
        window.SetUpdating(false);
    }
    Masks masks()
    {
        Masks result{};
        for (int c = 0; c < 6; ++c)
            result[std::size_t(c)] = model().GetLink(c);
        return result;
    }
    // Everything a channel copy carries: gain, delay and the rest of the block.
    QByteArray settings(int channel)
    {
        const auto &bytes = model().GetImage().Bytes;
        const int first = ChannelBlockOffset(channel) + (IsOutputChannel(channel) ? OutputField::Crossover : InputField::Gate);
        const int end = LinkMaskOffset(channel);
        return QByteArray(reinterpret_cast<const char *>(bytes.data()) + first, end - first);
    }
    BmpButton *matrix(const char *name)
    {
        // Buttons are named by row, then column: rzbBLinkInA puts InB under InA and rzb3LinkOut3
        // leaves Out3 leading itself. A missing name is recorded as a failure and null comes back.
        auto *button = window.fmLinkSel()->findChild<BmpButton *>(name);
        EXPECT_TRUE(button) << name;
        return button;
    }
    // A channel's page button reads its own name (Out2) when it leads or stands alone, and
    // member=leader (3=1) when it follows.
    QString caption(const char *name) { return window.findChild<BmpButton *>(name)->Caption(); }
    ToggleButton *toggle(const char *name) { return window.findChild<ToggleButton *>(name); }
    // Opens the dialog from the menu, lets the user click, then ends it.
    void inDialog(const std::function<void(TfmLinkSel &)> &use)
    {
        runner.script("fmLinkSel", [&](QDialog &dialog) {
            use(static_cast<TfmLinkSel &>(dialog));
            return dialog.result();
        });
        window.menuItem("Link")->trigger();
    }
    void set(const std::vector<const char *> &clicks)
    {
        inDialog([&](TfmLinkSel &dialog) {
            for (const char *name : clicks)
                matrix(name)->click();
            // Set ends the dialog; set({}) presses Set with nothing clicked, which still stores
            // the masks as the matrix shows them.
            dialog.findChild<QPushButton *>("bnSet")->click();
        });
    }
};

TEST_F(LinkFixture, ANewImageShowsItsGroupsInTheMatrixAndOnTheChannelButtons)
{
    // InA at 3 leads InB (0), Out1 at 5 leads Out3 (0), and Out2 at 2 and Out4 at 8 stand alone.
    loadMasks({3, 0, 5, 2, 0, 8});
    for (const char *name : {"rzbALinkInA", "rzbBLinkInA", "rzb1LinkOut1", "rzb2LinkOut2", "rzb3LinkOut1", "rzb4LinkOut4"})
        EXPECT_TRUE(matrix(name)->Down()) << name;
    for (const char *name : {"rzbBLinkInB", "rzb3LinkOut3", "rzb2LinkOut1"})
        EXPECT_FALSE(matrix(name)->Down()) << name;
    // A member's page button and its GEQ selector both carry the member=leader caption.
    EXPECT_EQ(caption("rzbMenuInB"), "B=A");
    EXPECT_EQ(caption("rzbGeqSelInB"), "B=A");
    EXPECT_EQ(caption("rzbMenuOut3"), "3=1");
    EXPECT_EQ(caption("rzbMenuOut2"), "Out2");
    EXPECT_EQ(caption("rzbMenuInA"), "InA");
    // Members lay no curve of their own over the other views.
    for (const char *name : {"vrbShowBGain", "vrbShowBInA", "vrbShow3Gain", "vrbShow3Out1", "vrbShow3Out4"})
        EXPECT_TRUE(toggle(name)->isHidden()) << name;
    for (const char *name : {"vrbShowAGain", "vrbShow2Gain", "vrbShow1Out3", "vrbShow4Out1"})
        EXPECT_FALSE(toggle(name)->isHidden()) << name;
    // Loading an image's masks is not an edit: nothing goes to the link.
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(LinkFixture, AChannelThatFollowsIsOfferedToNobodyAndExitPutsEveryRowBack)
{
    // The same clicks are undone once by Exit and once by Esc; the second pass also shows the
    // dialog opening again from the image, not from the first pass's clicks.
    for (bool byEsc : {false, true}) {
        SCOPED_TRACE(byEsc ? "Esc" : "Exit");
        inDialog([&](TfmLinkSel &dialog) {
            matrix("rzbBLinkInA")->click();
            matrix("rzb3LinkOut2")->click();
            matrix("rzb4LinkOut2")->click();
            // Once Out2 follows Out1 it can lead no one: its column is disabled, and Out3 and
            // Out4, which had picked it, fall back to their own columns.
            matrix("rzb2LinkOut1")->click();
            EXPECT_FALSE(matrix("rzb3LinkOut2")->isEnabled());
            EXPECT_FALSE(matrix("rzb4LinkOut2")->isEnabled());
            EXPECT_TRUE(matrix("rzb3LinkOut3")->Down());
            EXPECT_TRUE(matrix("rzb4LinkOut4")->Down());
            // A disabled leader cannot be picked.
            matrix("rzb4LinkOut2")->click();
            EXPECT_TRUE(matrix("rzb4LinkOut4")->Down());
            EXPECT_EQ(dialog.MatrixChanged(), 1);
            if (byEsc)
                dialog.reject();
            else
                dialog.findChild<QPushButton *>("bnExit")->click();
        });
        // After Exit or Esc the matrix shows the image again: every row on its own column, Out2's
        // column enabled, the masks untouched and nothing sent.
        for (const char *name : {"rzbALinkInA", "rzbBLinkInB", "rzb1LinkOut1", "rzb2LinkOut2", "rzb3LinkOut3", "rzb4LinkOut4"})
            EXPECT_TRUE(matrix(name)->Down()) << name;
        EXPECT_TRUE(matrix("rzb3LinkOut2")->isEnabled());
        EXPECT_EQ(masks(), (Masks{1, 2, 1, 2, 4, 8}));
        EXPECT_TRUE(frames.isEmpty());
    }
}

TEST_F(LinkFixture, EnterPressesOnlyTheFocusedSetOrExit)
{
    struct Case
    {
        const char *focus;
        bool open;
        Masks masks;
    };
    // Each case names the widget holding focus when Return is pressed, whether the dialog is still
    // open after it, and the masks stored in the end; {3, 0, ...} is InB joined to InA by the one
    // click made before Return.
    const Case cases[] = {
        {"bnSet", false, {3, 0, 1, 2, 4, 8}},
        {"bnExit", false, {1, 2, 1, 2, 4, 8}},
        // A matrix button is no button Enter presses, and the dialog has no OK.
        {"rzbBLinkInA", true, {1, 2, 1, 2, 4, 8}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.focus);
        // Every case starts from the default masks, since the bnSet case stores its click.
        loadMasks({1, 2, 1, 2, 4, 8});
        inDialog([&](TfmLinkSel &dialog) {
            // Shown, so that the focus and the key event reach a visible widget.
            dialog.show();
            matrix("rzbBLinkInA")->click();
            QWidget *focus = dialog.findChild<QWidget *>(c.focus);
            ASSERT_TRUE(focus);
            focus->setFocus(Qt::TabFocusReason);
            QTest::keyClick(focus, Qt::Key_Return);
            EXPECT_EQ(dialog.isVisible(), c.open);
            // Rejecting ends the script in every case; after Set or Exit the stored masks stay as
            // those actions left them, as the expected masks show.
            dialog.reject();
        });
        EXPECT_EQ(masks(), c.masks);
    }
}

TEST_F(LinkFixture, SetCopiesTheLeaderIntoItsNewMemberStoresTheMasksAndShowsTheGainPage)
{
    // The test starts on Out1's page with Out2's gain toggle active and bit 3 of dirty byte 7
    // raised, so that Set can be seen clearing both.
    window.SwitchPage(window.PageButton(PageOut1));
    toggle("vrbShow2Gain")->click();
    ASSERT_TRUE(toggle("vrbShow2Gain")->Active());
    window.CurveDirtyBits()[7] |= 1 << 3;
    // Out2's own settings before the link, kept to show later that unlinking does not bring them
    // back.
    const QByteArray out2 = settings(3);

    set({"rzb2LinkOut1"});
    // Out1 now holds 3 (its bit and Out2's) and Out2 holds 0; Out2's block is a copy of Out1's.
    EXPECT_EQ(masks(), (Masks{1, 2, 3, 0, 4, 8}));
    EXPECT_EQ(settings(3), settings(2));
    EXPECT_EQ(caption("rzbMenuOut2"), "2=1");
    EXPECT_TRUE(toggle("vrbShow2Gain")->isHidden());
    EXPECT_FALSE(toggle("vrbShow2Gain")->Active());
    EXPECT_TRUE(toggle("vrbShow2Out1")->isHidden());
    EXPECT_EQ(window.CurveDirty()[7] & (1 << 3), 0);
    // A Set that changed the groups moves to the gain page and presses its button.
    EXPECT_EQ(window.CurrentPage(), PageGain);
    EXPECT_TRUE(window.PageButton(PageGain)->Down());
    // One record per changed mask, in channel order: Out1 first, then Out2.
    EXPECT_EQ(frames, (QStringList{"03 3B 02 03 10 03 39", "03 3B 03 00 10 03 3B"}));

    // Unlinking copies nothing back: Out2 keeps Out1's settings.
    frames.clear();
    set({"rzb2LinkOut2"});
    // Both masks return to their own bits and both are sent again, while the settings stay Out1's.
    EXPECT_EQ(masks(), (Masks{1, 2, 1, 2, 4, 8}));
    EXPECT_EQ(caption("rzbMenuOut2"), "Out2");
    EXPECT_FALSE(toggle("vrbShow2Gain")->isHidden());
    EXPECT_FALSE(toggle("vrbShow2Out1")->isHidden());
    EXPECT_EQ(settings(3), settings(2));
    EXPECT_NE(settings(3), out2);
    EXPECT_EQ(frames, (QStringList{"03 3B 02 01 10 03 3B", "03 3B 03 02 10 03 39"}));
}

TEST_F(LinkFixture, ANewMemberThatLedAGroupHandsItsLeadersSettingsToItsOldGroup)
{
    // Out3 at 12 (4 | 8) leads Out4; the click then moves Out3 under Out1.
    loadMasks({1, 2, 1, 2, 12, 0});
    const QByteArray out1 = settings(2);
    set({"rzb3LinkOut1"});
    // Out1 gains Out3's bit (5), Out3 becomes a member (0) and Out4, left without a leader, takes
    // back its own bit 8; Out4 also takes Out1's settings along with Out3, while Out2 keeps its
    // own.
    EXPECT_EQ(masks(), (Masks{1, 2, 5, 2, 0, 8}));
    EXPECT_EQ(settings(4), out1);
    EXPECT_EQ(settings(5), out1);
    EXPECT_NE(settings(3), out1);
    EXPECT_EQ(caption("rzbMenuOut3"), "3=1");
    EXPECT_EQ(caption("rzbMenuOut4"), "Out4");
    // Three records, for Out1, Out3 and Out4 in channel order.
    EXPECT_EQ(frames, (QStringList{"03 3B 02 05 10 03 3F", "03 3B 04 00 10 03 3C", "03 3B 05 08 10 03 35"}));
}

TEST_F(LinkFixture, SetWithoutAClickChangesNothingAndAChannelWithoutAGroupStandsAlone)
{
    window.SwitchPage(window.PageButton(PageOut1));
    const auto image = model().GetImage().Bytes;
    set({});
    // Set with nothing clicked still accepts the dialog, but the image keeps every byte, the page
    // stays and nothing is sent.
    EXPECT_EQ(window.fmLinkSel()->result(), QDialog::Accepted);
    EXPECT_EQ(model().GetImage().Bytes, image);
    EXPECT_EQ(window.CurrentPage(), PageOut1);
    EXPECT_TRUE(frames.isEmpty());

    // Out3 followed Out1; the next image names it nowhere.
    loadMasks({1, 2, 5, 2, 0, 8});
    ASSERT_TRUE(matrix("rzb3LinkOut1")->Down());
    // Out3's mask is still 0 but no leader names it, so the matrix puts it on its own column and
    // its caption shows its own name.
    loadMasks({1, 2, 1, 2, 0, 8});
    EXPECT_TRUE(matrix("rzb3LinkOut3")->Down());
    EXPECT_EQ(caption("rzbMenuOut3"), "Out3");
    const QByteArray out3 = settings(4);
    set({});
    // Set keeps Out1's mask as it stands and gives Out3 its own bit 4; Out3's settings stay as
    // they were, since it joins no one.
    EXPECT_EQ(model().GetLink(2), 1);
    EXPECT_EQ(model().GetLink(4), 4);
    EXPECT_EQ(settings(4), out3);
}

TEST_F(LinkFixture, MalformedMasksAreShownAsTheEditsReadThemAndOnlySetStoresThem)
{
    // Each case: the masks a read or a file hands over, the channel edited,
    // the leader column down in each row, the channels the edit reaches, and
    // the masks (as shown) that Set then stores and sends.
    const struct
    {
        const char *name;
        Masks masks;
        int edited;
        Masks leaders;
        std::vector<int> group;
        Masks stored;
        QStringList linkRecords;
    } cases[] = {
        {"two leaders claim Out3: the first keeps it", {1, 2, 5, 6, 0, 8}, 3, {0, 1, 2, 3, 2, 5}, {3},
         {1, 2, 5, 2, 0, 8}, {"03 3B 03 02 10 03 39"}},
        {"Out1 and Out2 claim each other", {1, 2, 3, 3, 4, 8}, 3, {0, 1, 2, 2, 4, 5}, {2, 3}, {1, 2, 3, 0, 4, 8},
         {"03 3B 03 00 10 03 3B"}},
        {"a member with a mask of its own", {1, 2, 3, 2, 4, 8}, 3, {0, 1, 2, 2, 4, 5}, {2, 3}, {1, 2, 3, 0, 4, 8},
         {"03 3B 03 00 10 03 3B"}},
        {"an input member with a mask of its own", {3, 2, 1, 2, 4, 8}, 1, {0, 0, 2, 3, 4, 5}, {0, 1},
         {3, 0, 1, 2, 4, 8}, {"03 3B 01 00 10 03 39"}},
        {"leaders naming channels to their left", {1, 3, 1, 2, 5, 8}, 4, {0, 1, 2, 3, 4, 5}, {4}, DefaultMasks,
         {"03 3B 01 02 10 03 3B", "03 3B 04 04 10 03 38"}},
        {"valid masks stand", {3, 0, 5, 2, 0, 8}, 4, {0, 0, 2, 3, 2, 5}, {2, 4}, {3, 0, 5, 2, 0, 8}, {}},
    };
    // In the first case Out1 (5) and Out2 (6) both hold Out3's bit; Out3 shows under Out1 and Set
    // stores Out2 with its own bit 2 only. In the last case the masks are valid and Set sends
    // nothing.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Gains are reset each case because the previous case's fader edit changed them across its
        // group.
        window.SetUpdating(true);
        for (int ch = 0; ch < 6; ++ch)
            model().SetGain(ch, 40 * ch + 7);
        window.SetUpdating(false);
        // Loading the defaults first makes what each case shows depend on its own masks only.
        loadMasks(DefaultMasks);
        loadMasks(c.masks);
        frames.clear();
        TfmLinkSel &dialog = *window.fmLinkSel();
        for (int row = 0; row < 6; ++row) {
            // The matrix is a triangle on each side: an input row offers InA up to itself and an
            // output row Out1 up to itself, so a leader sits at or left of its member, and a bit
            // naming a channel to the left leads nothing, as the fifth case shows.
            const int first = row < 2 ? 0 : 2;
            for (int leader = first; leader <= row; ++leader)
                EXPECT_EQ(dialog.MatrixButton(row, leader)->Down(), leader == c.leaders[std::size_t(row)])
                    << "row " << row << " column " << leader;
        }
        const int leader = c.leaders[std::size_t(c.edited)];
        const QString mark = ChannelMark(c.edited);
        // The page button reads the channel's own name when it leads and member=leader otherwise.
        EXPECT_EQ(window.findChild<BmpButton *>(QStringLiteral("rzbMenu") + ChannelSuffix(c.edited))->Caption(),
                  leader == c.edited ? ChannelSuffix(c.edited) : mark + "=" + ChannelMark(leader));
        // The channel's page is its leader's.
        window.SwitchPage(window.PageButton(c.edited));
        EXPECT_EQ(window.ShownPage()->Index(), leader);

        // An edit is stored into the group shown, sent once for the edited
        // channel and mirrored onto the group's controls only.
        std::array<int, 6> gains{};
        for (int ch = 0; ch < 6; ++ch)
            gains[std::size_t(ch)] = model().GetGain(ch);
        // The gain fader at -100 shows as -10.0dB, and 180 is the gain expected in the image for
        // every channel of the group.
        window.Controls().Find<Fader>(QStringLiteral("isGain") + ChannelSuffix(c.edited))->SetPosition(-100);
        ASSERT_EQ(frames.size(), 1);
        // Exactly one record goes out, and its third byte is the edited channel's number, not its
        // leader's.
        EXPECT_TRUE(frames[0].startsWith(QStringLiteral("04 34 0%1 B4 00").arg(c.edited))) << frames[0].toStdString();
        for (int ch = 0; ch < 6; ++ch) {
            const bool inGroup = std::find(c.group.begin(), c.group.end(), ch) != c.group.end();
            // Only channels of the shown group change, in the image and on the gain boxes alike.
            EXPECT_EQ(model().GetGain(ch), inGroup ? 180 : gains[std::size_t(ch)]) << "channel " << ch;
            EXPECT_EQ(window.Controls().Find<ValueBox>(QStringLiteral("cvdGain") + ChannelSuffix(ch))->Text() ==
                          "-10.0dB",
                      inGroup)
                << "channel " << ch;
        }
        // The image keeps its masks until Set stores the ones shown.
        EXPECT_EQ(masks(), c.masks);
        frames.clear();
        set({});
        // Set stores the masks as the matrix read them and sends a record only for each mask that
        // changed.
        EXPECT_EQ(masks(), c.stored);
        EXPECT_EQ(frames, c.linkRecords);
    }
}

TEST_F(LinkFixture, AChannelClaimedTwiceJoinsItsSecondLeaderWithThatLeadersSettings)
{
    // Out1 and Out2 both name Out3; it is shown, and edited, as Out1's.
    loadMasks({1, 2, 5, 6, 0, 8});
    // Out3 shows under Out1, though Out2's mask still names it.
    ASSERT_TRUE(matrix("rzb3LinkOut1")->Down());
    const QByteArray out2 = settings(3);
    ASSERT_NE(settings(4), out2);
    set({"rzb3LinkOut2"});
    // Clicking Out2's column moves Out3 into Out2's group, and Out3 takes Out2's settings.
    EXPECT_EQ(settings(4), out2);
    // Only Out1's mask changes (5 to 1), so only it is sent; Out2's 6 now matches what is shown.
    EXPECT_EQ(masks(), (Masks{1, 2, 1, 6, 0, 8}));
    EXPECT_EQ(caption("rzbMenuOut3"), "3=2");
    EXPECT_EQ(frames, QStringList{"03 3B 02 01 10 03 3B"});
}

TEST_F(LinkFixture, APresetFileWithMalformedMasksShowsThemAsEditedAndTheFileStaysAsItWas)
{
    // InB holds its own bit though InA leads it; Out1 and Out2 claim each other.
    QTemporaryDir folder;
    // The file lives in a temporary folder removed with the test.
    const QString path = folder.filePath("odd.prs");
    {
        // Only the first four masks are set; Out3 and Out4 keep the 4 and 8 that the open later
        // shows.
        LUnitControl source;
        for (const auto &[channel, mask] : {std::pair{0, 3}, {1, 2}, {2, 3}, {3, 3}})
            source.SetLink(channel, mask);
        ASSERT_TRUE(SavePresetFile(path, source).Ok());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes are kept to show at the end that Set does not write the file back.
    const QByteArray bytes = file.readAll();
    file.close();

    window.SwitchPage(window.PageButton(PageGeq));
    // InB is selected on the GEQ page before the open, so the page must follow the group the file
    // brings.
    window.findChild<BmpButton *>("rzbGeqSelInB")->click();
    runner.script("odOpenPreset", [&](QDialog &dialog) {
        static_cast<QFileDialog &>(dialog).selectFile(path);
        return int(QDialog::Accepted);
    });
    window.menuItem("Open")->trigger();
    // The open puts the file's masks into the image unchanged; only the matrix and the captions
    // read them as groups.
    EXPECT_EQ(masks(), (Masks{3, 2, 3, 3, 4, 8}));
    for (const char *name : {"rzbBLinkInA", "rzb2LinkOut1"})
        EXPECT_TRUE(matrix(name)->Down()) << name;
    EXPECT_EQ(caption("rzbMenuInB"), "B=A");
    EXPECT_EQ(caption("rzbGeqSelInB"), "B=A");
    EXPECT_EQ(caption("rzbMenuOut2"), "2=1");
    // The GEQ page shows InA's bank under InB's name: InB's edits are InA's.
    EXPECT_EQ(window.findChild<QLabel *>("lbGeqinA")->text(), "InB");
    QWidget *bankA = window.findChild<QWidget *>("rzgGeqInA");
    // The last direct child of the parent is the one Qt keeps raised above its siblings, so InA's
    // bank is the one in view.
    EXPECT_EQ(bankA->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).last(), bankA);

    // Set stores and sends the masks as shown; the file is left alone.
    frames.clear();
    set({});
    // InB and Out2 become members (0); the two records are theirs, in channel order.
    EXPECT_EQ(masks(), (Masks{3, 0, 3, 0, 4, 8}));
    EXPECT_EQ(frames, (QStringList{"03 3B 01 00 10 03 39", "03 3B 03 00 10 03 3B"}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(LinkFixture, AnOfflineCopyReachesTheTargetsWholeGroupAndNothingElse)
{
    // Into the leader or into its member: Out1 and Out2 both take Out3's.
    for (int target : {2, 3}) {
        SCOPED_TRACE(target);
        // Out1 at 3 leads Out2.
        loadMasks({1, 2, 3, 0, 4, 8});
        window.SetUpdating(true);
        // Out1 and Out3 get gains no other channel has, so the copy is seen to land.
        model().SetGain(2, 7);
        model().SetGain(4, 307);
        window.SetUpdating(false);
        const QByteArray out3 = settings(4);
        const QByteArray out4 = settings(5);
        window.CopyChannel(4, target, true);
        EXPECT_EQ(settings(2), out3);
        EXPECT_EQ(settings(3), out3);
        // Out4 is outside the group and keeps its block.
        EXPECT_EQ(settings(5), out4);
    }

    // Copies from a channel into itself, from an input into an output and from channel 7, past the
    // six channels, leave the image byte for byte as it was; none of the copies in this test sends
    // anything.
    const auto image = model().GetImage().Bytes;
    window.CopyChannel(5, 5, true);
    window.CopyChannel(0, 5, true);
    window.CopyChannel(7, 2, true);
    EXPECT_EQ(model().GetImage().Bytes, image);
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(LinkFixture, ANameShowsOnTheDiagramAndThePageButtonAndStaysWithItsChannel)
{
    loadMasks({1, 2, 5, 2, 0, 8});
    // Names are eight bytes, padded with NUL.
    window.SetChannelName(4, QByteArray("Sub", 3).leftJustified(8, '\0'));
    // The diagram label and the page button's hint show the name without its padding, while the
    // image holds all eight bytes.
    EXPECT_EQ(window.findChild<QLabel *>("lbMatrixChNameOut3")->text(), "Sub");
    EXPECT_EQ(window.findChild<BmpButton *>("rzbMenuOut3")->Hint(), "Sub");
    EXPECT_EQ(model().GetName(4), QByteArray("Sub\0\0\0\0\0", 8));
    // Names do not follow links.
    EXPECT_EQ(model().GetName(2), QByteArray("Out1\0\0\0\0", 8));
    // One record for the name.
    EXPECT_EQ(frames, QStringList{"0A 3D 04 53 75 62 00 00 00 00 00 10 03 77"});

    auto *label = window.findChild<QLabel *>("lbMatrixChNameInB");
    const QString shown = label->text();
    ASSERT_FALSE(shown.isEmpty());
    // Clicking a channel's label on the diagram opens the name dialog for that channel with its
    // current name selected; cancelling sends nothing, so frames still holds only the first
    // record.
    runner.script("fmChannelName", [&](QDialog &dialog) {
        auto &names = static_cast<TfmChannelName &>(dialog);
        dialog.show();
        EXPECT_EQ(names.lbChannel()->text(), "InB :");
        EXPECT_EQ(names.edName()->selectedText(), shown);
        dialog.hide();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(runner.shown, QStringList{"fmChannelName"});
    EXPECT_EQ(frames.size(), 1);
}

} // namespace
