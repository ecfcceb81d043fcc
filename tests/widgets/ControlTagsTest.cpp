/*
 * Tests that ChannelSuffix names exactly six channel numbers. It also tests that Tag, SetTag,
 * GroupIndex and SetGroupIndex work the same for plots, band tables, faders, buttons and plain
 * QObjects, including a null pointer. ControlIndex is shown to find objects by name in any letter
 * case, with a class check through Find<T>. It also stops finding a deleted object, sees a later
 * object only after Add, and keeps only the new tree after Rebuild.
 */
#include "ControlTestSupport.h"
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/TMyPEQType8.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"

#include <gtest/gtest.h>

#include <memory>

using namespace marlo;

TEST(ControlTags, ChannelSuffixNamesTheSixChannelsAndNothingElse)
{
    // 0..5 map onto suffixes; -1 and 6, one step outside each end, must give an empty string.
    const std::pair<int, const char *> cases[] = {{0, "InA"},  {1, "InB"}, {2, "Out1"}, {3, "Out2"},
                                                  {4, "Out3"}, {5, "Out4"}, {-1, ""},   {6, ""}};
    for (const auto &[channel, suffix] : cases)
        EXPECT_EQ(ChannelSuffix(channel), QString::fromLatin1(suffix)) << channel;
}

// One pair of functions reads every class's Tag: the plots and band tables
// keep theirs as a member of their own, which must agree.
TEST(ControlTags, TagAndGroupIndexReadBackThroughOneFunctionForEveryClass)
{
    // The parent is declared before the unique_ptrs, so they delete their controls first and the
    // parent is destroyed last with no children left to delete twice.
    QWidget parent;
    auto plot = std::make_unique<LMyFFTDrawHpLp6dB>(&parent);
    auto table = std::make_unique<TMyPEQType8>(&parent);
    auto fader = std::make_unique<Fader>(&parent, QStringLiteral("isGeqCh07InA"), 0, 240, 6);
    auto button = std::make_unique<BmpButton>(&parent, QStringLiteral("rzbEq3InB"), QString(), 2, 4);
    QObject plain;
    struct Case
    {
        QObject *control;
        int startTag;
        int tag;
    };
    // Each row gives the Tag the object must start with (the fader's 6 and the button's 2 come
    // from their constructors) and a new Tag to write; only the button starts with group 4.
    for (const Case &c : {Case{plot.get(), 0, 9}, Case{table.get(), 0, 5}, Case{fader.get(), 6, 30},
                          Case{button.get(), 2, 8}, Case{&plain, 0, 11}}) {
        SCOPED_TRACE(c.control->metaObject()->className());
        EXPECT_EQ(Tag(c.control), c.startTag);
        SetTag(c.control, c.tag);
        EXPECT_EQ(Tag(c.control), c.tag);
        EXPECT_EQ(GroupIndex(c.control), c.control == button.get() ? 4 : 0);
        SetGroupIndex(c.control, 13);
        EXPECT_EQ(GroupIndex(c.control), 13);
    }
    // The plot's and the table's own GetTag must return what SetTag wrote through the shared
    // function.
    EXPECT_EQ(plot->GetTag(), 9);
    EXPECT_EQ(table->GetTag(), 5);
    // A null pointer reads as 0 for both values, and setting either on null must simply return.
    EXPECT_EQ(Tag(nullptr), 0);
    EXPECT_EQ(GroupIndex(nullptr), 0);
    SetTag(nullptr, 3);
    SetGroupIndex(nullptr, 3);
}

// The editors build names at run time in their own letter case and expect a
// class: the lookup ignores case, answers null for another class or a name
// not there, and forgets controls that were deleted or left behind by a
// rebuild from another root.
TEST(ControlIndex, FindsByNameIgnoringCaseWithAClassCheck)
{
    // The group has a name too, so FindObject must reach plain containers and not only controls.
    QWidget window;
    auto *group = new QWidget(&window);
    group->setObjectName(QStringLiteral("rzgParamInA"));
    auto *fader = new Fader(group, QStringLiteral("isGainInA"), -280, 120, 0);
    auto *box = new ValueBox(group, QStringLiteral("cvdGainInA"));
    auto *doomed = new ValueBox(group, QStringLiteral("cvdDelayInA"));
    ControlIndex index;
    index.Rebuild(&window);

    EXPECT_EQ(index.Find<Fader>(QStringLiteral("isGainInA")), fader);
    EXPECT_EQ(index.Find<Fader>(QStringLiteral("ISGAININA")), fader);
    EXPECT_EQ(index.Find<Fader>(QStringLiteral("isgaininA")), fader);
    EXPECT_EQ(index.Find<ValueBox>(QStringLiteral("CvdGainInA")), box);
    EXPECT_EQ(index.Find<ValueBox>(QStringLiteral("isGainInA")), nullptr) << "another class";
    // Find<T> checks the class with a cast, so asking for QWidget finds the Fader.
    EXPECT_EQ(index.Find<QWidget>(QStringLiteral("isGainInA")), fader) << "a base class matches";
    EXPECT_EQ(index.FindObject(QStringLiteral("isGainInB")), nullptr);
    EXPECT_EQ(index.FindObject(QString()), nullptr);
    EXPECT_EQ(index.FindObject(QStringLiteral("rzgParamInA")), group);

    // Deleting an object removes it from the lookup with no Rebuild needed.
    delete doomed;
    EXPECT_EQ(index.FindObject(QStringLiteral("cvdDelayInA")), nullptr);

    // A Rebuild is only a snapshot of the tree: an object created later stays unknown until Add.
    auto *late = new Fader(group, QStringLiteral("isDelayInA"), 0, 65280, 0);
    EXPECT_EQ(index.FindObject(QStringLiteral("isDelayInA")), nullptr);
    index.Add(late);
    EXPECT_EQ(index.Find<Fader>(QStringLiteral("ISDELAYINA")), late);

    QWidget other;
    auto *elsewhere = new Fader(&other, QStringLiteral("isGainOut1"), -280, 120, 2);
    // Rebuild replaces everything from before; Size is 1 because the only named object under the
    // unnamed root is the fader.
    index.Rebuild(&other);
    EXPECT_EQ(index.FindObject(QStringLiteral("isGainInA")), nullptr);
    EXPECT_EQ(index.Find<Fader>(QStringLiteral("isGainOut1")), elsewhere);
    EXPECT_EQ(index.Size(), 1);
}
