// The mirrors write an edited value into the controls of every channel of
// the link group; they store nothing and send nothing.

#include "EditorWindow.h"

#include "widgets/BmpButton.h"
#include "widgets/Fader.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"

#include <QAction>

using namespace marlo;
using namespace marlo::test;

namespace {

using Mirrors = EditorWindow;

// The position of a dynamics control, fader or up-down.
int positionOf(const TfmMain &window, const QString &name)
{
    // A fader is tried first, then an up-down; a name that is neither counts as a failure and
    // reads as 0.
    if (auto *fader = window.Controls().Find<Fader>(name))
        return fader->Position();
    if (auto *upDown = window.Controls().Find<UpDown>(name))
        return upDown->Position();
    ADD_FAILURE() << name.toStdString() << " missing";
    return 0;
}

TEST_F(Mirrors, DynamicsFieldsReachTheGroupWithTheirTextsAndTheRatioAndKneeSkipTheEditedChannel)
{
    // Out1 leads Out2 and Out3; InA leads InB.
    link({{0, 3}, {1, 0}, {2, 7}, {3, 0}, {4, 0}, {5, 8}});
    // Taken before the mirrors, to show at the end that none of them touches the image.
    const ParameterImage before = model().GetImage();

    enum Kind { Comp, Gate, Limit };
    struct Case
    {
        Kind kind;
        int channel, field, value;
        const char *control, *box, *text;
        std::initializer_list<const char *> written, kept;
    };
    // Each case: the mirror, the edited channel, its field and value, the control and box
    // prefixes, the expected text, the channels written and those kept. For the ratio and knee the
    // edited channel is among the kept: Out2 when channel 3 is edited, Out1 for channel 2, Out3
    // for channel 4.
    const Case cases[] = {
        {Comp, 3, 0, -180, "isCompThreshold", "cvdCompThreshold", "-90.0dB", {"Out1", "Out2", "Out3"}, {"Out4"}},
        {Comp, 2, 0, 0, "isCompThreshold", "cvdCompThreshold", "+0.0dB", {"Out1", "Out2", "Out3"}, {"Out4"}},
        {Comp, 4, 1, 0, "isCompAttack", "cvdCompAttack", "  1ms", {"Out1", "Out2", "Out3"}, {}},
        {Comp, 2, 2, 999, "isCompRelease", "cvdCompRelease", "1000ms", {"Out1", "Out2", "Out3"}, {}},
        {Comp, 3, 3, 14, "udCompRatio", "cvdCompRatio", "1:20", {"Out1", "Out3"}, {"Out2", "Out4"}},
        {Comp, 2, 3, 15, "udCompRatio", "cvdCompRatio", "Limit", {"Out2", "Out3"}, {"Out1"}},
        {Comp, 4, 4, 6, "udCompKnee", "cvdCompKnee", "6dB", {"Out1", "Out2"}, {"Out3"}},
        {Gate, 1, 0, -80, "isGateThreshold", "cvdGateThreshold", "-40.0dB", {"InA", "InB"}, {}},
        {Gate, 0, 1, 0, "isGateAttack", "cvdGateAttack", "1ms", {"InA", "InB"}, {}},
        {Gate, 0, 3, 99, "isGateHold", "cvdGateHold", "100ms", {"InA", "InB"}, {}},
        {Limit, 2, 0, -20, "isLimitThreshold", "cvdLimitThreshold", "-10.0dB", {"Out1", "Out2", "Out3"}, {}},
        {Limit, 3, 2, 9, "isLimitRelease", "cvdLimitRelease", " 10ms", {"Out1", "Out2", "Out3"}, {}},
        {Limit, 3, 3, 4, "udLimitKnee", "cvdLimitKnee", "4dB", {"Out1", "Out3"}, {"Out2"}},
        // A field number outside the block writes nothing.
        {Limit, 2, 4, 7, "udLimitKnee", "cvdLimitKnee", "7dB", {}, {"Out1", "Out2", "Out3"}},
        {Gate, 0, -1, 7, "isGateAttack", "cvdGateAttack", "8ms", {}, {"InA", "InB"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " of channel " + std::to_string(c.channel));
        // The kept controls' positions and texts are read before the mirror, since an earlier case
        // may have written them.
        QHash<QString, QPair<int, QString>> keptBefore;
        for (const char *s : c.kept) {
            const QString box = QLatin1String(c.box) + QLatin1String(s);
            keptBefore.insert(s, {positionOf(window, QLatin1String(c.control) + QLatin1String(s)),
                                  control<ValueBox>(box)->Text()});
        }
        switch (c.kind) {
        case Comp: window.MirrorCompToLinked(c.channel, c.field, c.value); break;
        case Gate: window.MirrorGateToLinked(c.channel, c.field, c.value); break;
        case Limit: window.MirrorLimitToLinked(c.channel, c.field, c.value); break;
        }
        for (const char *s : c.written) {
            SCOPED_TRACE(s);
            EXPECT_EQ(positionOf(window, QLatin1String(c.control) + QLatin1String(s)), c.value);
            EXPECT_EQ(control<ValueBox>(QLatin1String(c.box) + QLatin1String(s))->Text(), c.text);
        }
        for (const char *s : c.kept) {
            SCOPED_TRACE(s);
            EXPECT_EQ(positionOf(window, QLatin1String(c.control) + QLatin1String(s)), keptBefore.value(s).first);
            EXPECT_EQ(control<ValueBox>(QLatin1String(c.box) + QLatin1String(s))->Text(), keptBefore.value(s).second);
        }
        // The updating guard is clear again after each mirror.
        EXPECT_FALSE(window.IsUpdating());
    }
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(model().GetImage().Bytes, before.Bytes);
}

TEST_F(Mirrors, AMissingControlEndsAMirrorWithTheGuardClear)
{
    // Out1 at 7 leads Out2 and Out3.
    link({{2, 7}, {3, 0}, {4, 0}});
    // Out3's ratio box, Out2's backup gain fader and Out2's delay box are removed so that each
    // mirror meets a missing control partway.
    delete control<ValueBox>("cvdCompRatioOut3");
    delete control<Fader>("isGainBackupOut2");
    delete control<ValueBox>("cvdDelayOut2");

    window.MirrorCompToLinked(3, 3, 14);
    EXPECT_FALSE(window.IsUpdating());
    // Out1 comes before the missing Out3 box, so it is still written.
    EXPECT_EQ(control<ValueBox>("cvdCompRatioOut1")->Text(), "1:20");

    window.MirrorGainToLinked(2, 50);
    EXPECT_FALSE(window.IsUpdating());
    EXPECT_EQ(control<ValueBox>("cvdGainOut1")->Text(), "+5.0dB");
    // The gain mirror stops at Out2's missing backup fader, so Out3, after it in channel order, is
    // not written.
    EXPECT_NE(control<ValueBox>("cvdGainOut3")->Text(), "+5.0dB");

    window.MirrorDelayToLinked(4, 960, 100);
    EXPECT_FALSE(window.IsUpdating());

    // An edit whose mirror breaks off still sends its one record.
    control<Fader>("isGainOut1")->SetPosition(-10);
    // The fader edit still sends exactly one record.
    EXPECT_EQ(frames.size(), 1);
    EXPECT_FALSE(window.IsUpdating());
}

TEST_F(Mirrors, PhaseAndMuteWriteTheGroupsButtonsInTheCurrentLanguage)
{
    link({{0, 3}, {1, 0}});
    // The language is switched first, so the mirrored captions must come from the current table.
    window.ChineseSimplifiedClick(window.menuItem("ChineseSimplified"));
    window.MirrorPhaseToLinked(1, 1);
    window.MirrorMuteToLinked(1, 1);
    for (const char *s : {"InA", "InB"}) {
        SCOPED_TRACE(s);
        for (const char *prefix : {"rzbPhase", "rzbPhaseBackup"}) {
            auto *button = control<BmpButton>(QLatin1String(prefix) + QLatin1String(s));
            EXPECT_TRUE(button->Down());
            EXPECT_EQ(button->Caption(), QString::fromUtf8("反相"));
        }
        EXPECT_TRUE(control<BmpButton>(QStringLiteral("rzbMute") + s)->Down());
        EXPECT_TRUE(control<BmpButton>(QStringLiteral("rzbMuteBackup") + s)->Down());
    }
    // The mirrors leave the model alone: InA's polarity and InB's mute stay as the image held
    // them, and nothing is sent.
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_FALSE(model().GetPolarity(0));
    EXPECT_FALSE(model().IsMuted(1));
}

} // namespace
