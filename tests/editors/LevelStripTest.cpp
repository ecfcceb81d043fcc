// The level strips: gain fader, mute and polarity, on a channel's page and on
// the Gain page, alone and in a link group.

#include "EditorWindow.h"

#include "widgets/BmpButton.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QTest>

using namespace marlo;
using namespace marlo::test;

namespace {

using LevelStrip = EditorWindow;

// Both copies of a gain fader, its boxes and the stored gain must agree after every step. A step
// that does not change the value sends nothing, and a clamped step sends its value again.
TEST_F(LevelStrip, EachFaderStepSendsOneRecordAndBothCopiesShowIt)
{
    struct Case
    {
        const char *fader;
        int position;
        const char *frame; // nullptr: nothing sent
        const char *text;
        const char *twin;
    };
    // In this order: each step starts where the one before left its fader.
    const Case cases[] = {
        {"isGainOut1", 120, "10 02 00 01 04 34 02 90 01 10 03 A3", "+12.0dB", "isGainBackupOut1"},
        {"isGainOut1", 120, nullptr, "+12.0dB", "isGainBackupOut1"},
        // Asked beyond its end, the fader sends its clamped value again.
        {"isGainOut1", 125, "10 02 00 01 04 34 02 90 01 10 03 A3", "+12.0dB", "isGainBackupOut1"},
        {"isGainBackupInA", -1, "10 02 00 01 04 34 00 17 01 10 03 26", "-0.1dB", "isGainInA"},
        {"isGainOut1", -201, "10 02 00 01 04 34 02 4F 00 10 03 7D", "-20.5dB", "isGainBackupOut1"},
        {"isGainBackupOut4", -280, "10 02 00 01 04 34 05 00 00 10 03 35", "-60.0dB", "isGainOut4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.fader) + " " + std::to_string(c.position));
        frames.clear();
        auto *fader = control<Fader>(QString::fromLatin1(c.fader));
        fader->SetPosition(c.position);
        // A null frame in a case means the step must send nothing at all.
        EXPECT_EQ(frames, c.frame ? QList<QByteArray>{Frame(c.frame)} : QList<QByteArray>{});
        // Tag gives the fader's channel, which picks the boxes to check and the gain to read from
        // the model.
        const int channel = Tag(fader);
        const QString s = ChannelSuffix(channel);
        EXPECT_EQ(control<ValueBox>("cvdGain" + s)->Text(), c.text);
        EXPECT_EQ(control<ValueBox>("cvdGainBackup" + s)->Text(), c.text);
        EXPECT_EQ(control<Fader>(QString::fromLatin1(c.twin))->Position(), fader->Position());
        // The stored gain is the fader position plus 280. For example, 120 gives 400, -1 gives 279
        // and -280 gives 0.
        EXPECT_EQ(model().GetGain(channel), fader->Position() + 280);
    }
}

TEST_F(LevelStrip, UnderTheGuardAFaderChangesNothingButItsPosition)
{
    // A copy of the whole image, so any byte written under the guard would show up.
    const ParameterImage before = model().GetImage();
    window.SetUpdating(true);
    control<Fader>("isGainInB")->SetPosition(60);
    window.SetUpdating(false);
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(model().GetImage().Bytes, before.Bytes);
    EXPECT_EQ(control<ValueBox>("cvdGainInB")->Text(), "+0.0dB");
    // The twin fader stays at 0. Only the moved fader changes, because the guard stops its handler
    // from copying the value.
    EXPECT_EQ(control<Fader>("isGainBackupInB")->Position(), 0);
}

TEST_F(LevelStrip, MuteAndPolarityClicksPressTheTwinAndSendTheirState)
{
    window.show();
    struct Case
    {
        int page; // the page that shows the button
        const char *button;
        const char *twin;
        const char *frame;
        bool down;
        const char *caption; // polarity only
    };
    // Each pair of cases presses the same button twice, so the second press undoes the first. The
    // last press leaves InB's polarity inverted.
    const Case cases[] = {
        {8, "rzbMuteBackupOut3", "rzbMuteOut3", "10 02 00 01 03 35 04 01 10 03 33", true, nullptr},
        {8, "rzbMuteBackupOut3", "rzbMuteOut3", "10 02 00 01 03 35 04 00 10 03 32", false, nullptr},
        {1, "rzbPhaseInB", "rzbPhaseBackupInB", "10 02 00 01 03 36 01 01 10 03 35", true, "Inverse"},
        {1, "rzbPhaseInB", "rzbPhaseBackupInB", "10 02 00 01 03 36 01 00 10 03 34", false, "Normal"},
        {8, "rzbPhaseBackupInB", "rzbPhaseInB", "10 02 00 01 03 36 01 01 10 03 35", true, "Inverse"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        // The page that shows the button comes to the front before the real mouse click.
        window.SwitchPage(window.PageButton(c.page));
        frames.clear();
        auto *button = control<BmpButton>(QString::fromLatin1(c.button));
        auto *twin = control<BmpButton>(QString::fromLatin1(c.twin));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(frames, QList<QByteArray>{Frame(c.frame)});
        EXPECT_EQ(button->Down(), c.down);
        EXPECT_EQ(twin->Down(), c.down);
        if (c.caption) {
            EXPECT_EQ(button->Caption(), c.caption);
            EXPECT_EQ(twin->Caption(), c.caption);
        }
    }
    // Out3 (channel 4) was pressed twice and ends unmuted; InB was pressed three times and ends
    // inverted.
    EXPECT_FALSE(model().IsMuted(4));
    EXPECT_TRUE(model().GetPolarity(1));

    // The captions follow the language and still say which state is shown.
    window.ChineseSimplifiedClick(window.menuItem("ChineseSimplified"));
    // After the language switch, both copies of InB show the inverted caption and InA's copy shows
    // the normal one.
    EXPECT_EQ(control<BmpButton>("rzbPhaseInB")->Caption(), QString::fromUtf8("反相"));
    EXPECT_EQ(control<BmpButton>("rzbPhaseBackupInB")->Caption(), QString::fromUtf8("反相"));
    EXPECT_EQ(control<BmpButton>("rzbPhaseInA")->Caption(), QString::fromUtf8("正相"));
    window.SwitchPage(window.PageButton(8));
    frames.clear();
    QTest::mouseClick(control<BmpButton>("rzbPhaseBackupInB"), Qt::LeftButton);
    // A click on the backup copy brings the main copy back to the normal caption in the new
    // language, and sends one record.
    EXPECT_EQ(control<BmpButton>("rzbPhaseInB")->Caption(), QString::fromUtf8("正相"));
    EXPECT_EQ(frames.size(), 1);
}

TEST_F(LevelStrip, AGroupFollowsAnEditOfAnyMemberWithOneRecordForTheEditedChannel)
{
    // Out1 leads Out2; Out3 names nobody and nobody names it.
    link({{2, 3}, {3, 0}, {4, 0}, {5, 8}});
    window.show();

    control<Fader>("isGainBackupOut2")->SetPosition(120);
    // Editing the member Out2 sends one record, for Out2 alone, while both outputs' controls
    // follow.
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 04 34 03 90 01 10 03 A2")});
    for (const char *s : {"Out1", "Out2"}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(control<Fader>(QStringLiteral("isGain") + s)->Position(), 120);
        EXPECT_EQ(control<Fader>(QStringLiteral("isGainBackup") + s)->Position(), 120);
        EXPECT_EQ(control<ValueBox>(QStringLiteral("cvdGain") + s)->Text(), "+12.0dB");
        EXPECT_EQ(control<ValueBox>(QStringLiteral("cvdGainBackup") + s)->Text(), "+12.0dB");
    }
    EXPECT_EQ(model().GetGain(2), 400);
    EXPECT_EQ(model().GetGain(3), 400);
    // Out3 is outside the group, so it keeps the default stored value of 280.
    EXPECT_EQ(model().GetGain(4), 280);

    frames.clear();
    window.SwitchPage(window.PageButton(2));
    QTest::mouseClick(control<BmpButton>("rzbMuteOut1"), Qt::LeftButton);
    // Muting Out1 sends one record, for Out1, and the member Out2 shows muted on both its copies.
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 03 35 02 01 10 03 35")});
    EXPECT_TRUE(control<BmpButton>("rzbMuteOut2")->Down());
    EXPECT_TRUE(control<BmpButton>("rzbMuteBackupOut2")->Down());
    EXPECT_FALSE(control<BmpButton>("rzbMuteOut3")->Down());
    EXPECT_TRUE(model().IsMuted(3));

    // The orphan is a group of its own: its edit is stored for it alone and
    // shown on its own controls only.
    frames.clear();
    control<Fader>("isGainOut3")->SetPosition(-100);
    EXPECT_EQ(frames.size(), 1);
    EXPECT_EQ(control<ValueBox>("cvdGainBackupOut3")->Text(), "-10.0dB");
    // The orphan Out3 at -100 stores 180 and does not move any other output's controls.
    EXPECT_EQ(model().GetGain(4), 180);
    for (const char *s : {"Out1", "Out2", "Out4"}) {
        SCOPED_TRACE(s);
        EXPECT_NE(control<ValueBox>(QStringLiteral("cvdGain") + s)->Text(), "-10.0dB");
        EXPECT_NE(control<Fader>(QStringLiteral("isGain") + s)->Position(), -100);
    }
    // The guard has been released again after the group edits.
    EXPECT_FALSE(window.IsUpdating());
}

TEST_F(LevelStrip, ALinkMaskIsTheChannelsOwnWordAndItsGroupComesFromItsLeader)
{
    link({{0, 3}, {1, 0}, {2, 5}, {3, 2}, {4, 0}, {5, 0}});
    struct Case
    {
        int channel, linkMask, groupMask;
    };
    // Out4 is an orphan (named by no lower output): a group of its own.
    const Case cases[] = {{0, 3, 3}, {1, 0, 3}, {2, 5, 5}, {3, 2, 2}, {4, 0, 5}, {5, 0, 8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(window.GetLinkMask(c.channel), c.linkMask);
        EXPECT_EQ(window.GetLinkGroupMask(c.channel), c.groupMask);
    }
}

} // namespace
