// The pieces every typed value box shares: the checked number, the suffix
// cut, the unchanged rule, and the deferred edit of the redraw timers.

#include "editors/ChannelGroups.h"
#include "editors/DeferredEdit.h"
#include "editors/TypedEntry.h"
#include "model/Constants.h"
#include "support/WaitUntil.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace marlo;
using marlo::test::WaitUntil;

namespace {

// Digits with at most one point are a number, and the point may lead or trail. Signs, exponents,
// blanks, commas, hex and empty text are refused. Four hundred nines overflow to infinity instead
// of being refused, and a long tiny fraction gives 0.
TEST(TypedNumber, OnlyDigitsWithOnePointAreANumber)
{
    struct Case
    {
        QByteArray text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"10", 10},   {"0.5", 0.5},      {".5", 0.5},        {"5.", 5},          {"007", 7},
        {"", {}},     {".", {}},         {"1.2.3", {}},      {"-5", {}},         {"+5", {}},
        {"1e3", {}},  {"1 0", {}},       {" 1", {}},         {"1,5", {}},        {"0x10", {}},
        {QByteArray(400, '9'), std::numeric_limits<double>::infinity()},
        {QByteArray("0.") + QByteArray(400, '0') + "1", 0.0},
    };
    for (const Case &c : cases) {
        // The trace is cut to 20 characters so that the 400-character inputs stay readable.
        SCOPED_TRACE(c.text.left(20).toStdString());
        EXPECT_EQ(ParseDecimal(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(TypedNumber, ASuffixIsCutWhereverItStands)
{
    struct Case
    {
        const char *text, *cut;
    };
    // Once any suffix appears, case ignored, the last n characters are dropped wherever the suffix
    // stood. So "ms5" becomes "m", and a blank before the suffix stays. Text with no suffix comes
    // back unchanged.
    const Case cases[] = {{"10ms", "10"}, {"10MS", "10"}, {"ms5", "m"}, {"10 ms", "10 "}, {"10", "10"}, {"", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(CutSuffixAnywhere(QString::fromLatin1(c.text), DelayMsSuffixes, 2), c.cut) << c.text;
    EXPECT_EQ(CutSuffixAnywhere(QStringLiteral("3M"), MetreSuffixes, 1), "3");
}

TEST(TypedEntry, ATakenValueSetsThePositionAndARefusedOneRestoresTheTextWithTheCaretAtTheEnd)
{
    QWidget parent;
    Fader fader(&parent, QStringLiteral("isTest"), 0, 100);
    ValueBox box(&parent, QStringLiteral("cvdTest"));
    int changes = 0;
    QObject::connect(&fader, &Fader::changed, [&](Fader *) { ++changes; });
    // Turns text into a position capped at 100, refusing anything ParseDecimal refuses. The format
    // then shows a position as "N u".
    auto rule = [](const QString &text) -> std::optional<int> {
        const auto number = ParseDecimal(text);
        if (!number)
            return std::nullopt;
        return int(std::min(*number, 100.0));
    };
    auto format = [](int position) { return QStringLiteral("%1 u").arg(position); };

    struct Case
    {
        const char *typed;
        UnchangedEntry unchanged;
        TypedEntryResult result;
        int position, changes;
        const char *text;
    };
    // The cases share one fader and box in order. Retyping "40" with UnchangedEntry::Taken returns
    // Taken but emits no change. With Refused it returns Refused. "x" is refused and restores "40
    // u". "250" is capped to 100 and counts as the second change.
    const Case cases[] = {
        {"40", UnchangedEntry::Taken, TypedEntryResult::Taken, 40, 1, "40 u"},
        {"40", UnchangedEntry::Taken, TypedEntryResult::Taken, 40, 1, "40 u"},
        {"40", UnchangedEntry::Refused, TypedEntryResult::Refused, 40, 1, "40 u"},
        {"x", UnchangedEntry::Taken, TypedEntryResult::Refused, 40, 1, "40 u"},
        {"250", UnchangedEntry::Refused, TypedEntryResult::Taken, 100, 2, "100 u"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        box.SetText(QString::fromLatin1(c.typed));
        // The caret is moved to the start before each entry, so the end-of-text check after a
        // refusal proves the refusal moved it.
        box.setCursorPosition(0);
        EXPECT_EQ(EnterTypedValue(box, rule, FaderTarget(fader, format), c.unchanged), c.result);
        EXPECT_EQ(fader.Position(), c.position);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(box.Text(), c.text);
        if (c.result == TypedEntryResult::Refused) {
            EXPECT_EQ(box.cursorPosition(), box.Text().size());
        }
    }
}

TEST(DeferredEdit, EachTimerAppliesItsOwnLastEditOnce)
{
    QObject parent;
    DeferredRedrawTimer eqTimer(&parent, QStringLiteral("tmEqCurve"));
    DeferredRedrawTimer crossoverTimer(&parent, QStringLiteral("tmHpLpCurve"));
    DeferredEdit<int> eqEdit;
    DeferredEdit<double> crossoverEdit;
    QList<int> eqApplied;
    QList<double> crossoverApplied;
    QObject::connect(&eqTimer, &DeferredRedrawTimer::timer, [&](DeferredRedrawTimer *) {
        if (auto edit = eqEdit.Take())
            eqApplied << *edit;
    });
    QObject::connect(&crossoverTimer, &DeferredRedrawTimer::timer, [&](DeferredRedrawTimer *) {
        if (auto edit = crossoverEdit.Take())
            crossoverApplied << *edit;
    });

    // Within one turn: three equaliser steps and a crossover step between them.
    eqEdit.Post(&eqTimer, 121);
    eqEdit.Post(&eqTimer, 122);
    crossoverEdit.Post(&crossoverTimer, 198.4);
    eqEdit.Post(&eqTimer, 123);
    *eqEdit.Pending() += 1;
    EXPECT_TRUE(eqTimer.Enabled());
    // Both timers have fired once the two edits are in; a busy machine may
    // take longer than a turn, so wait for them, then a little more for any
    // second firing that must not come.
    ASSERT_TRUE(WaitUntil([&] { return !eqApplied.isEmpty() && !crossoverApplied.isEmpty(); }));
    // The short extra wait catches a second firing, which must not happen.
    QTest::qWait(20);
    EXPECT_EQ(eqApplied, QList<int>{124});
    EXPECT_EQ(crossoverApplied, QList<double>{198.4});
    EXPECT_FALSE(eqTimer.Enabled());
    // Take clears the edit and the timer stops.
    EXPECT_EQ(eqEdit.Pending(), nullptr);
    // A post with no timer is refused and leaves nothing pending.
    EXPECT_FALSE(eqEdit.Post(nullptr, 1));
    EXPECT_EQ(eqEdit.Pending(), nullptr);
}

TEST(ChannelGroups, AMaskNamesChannelsOfItsKindInAscendingOrder)
{
    struct Case
    {
        int kind, mask;
        std::vector<int> channels;
        const char *firstSuffix;
    };
    // Kinds 0 and 1 name inputs from InA, and the others name outputs from Out1. Kind 5 with mask
    // 0xA takes bits 1 and 3, which are channels 3 and 5. Bits past a group's size, as in 0x30,
    // name no channel.
    const Case cases[] = {
        {0, 3, {0, 1}, "InA"}, {1, 2, {1}, "InA"},         {2, 0xF, {2, 3, 4, 5}, "Out1"},
        {5, 0xA, {3, 5}, "Out1"}, {3, 0x30, {}, "Out1"}, {4, 0, {}, "Out1"},
    };
    for (const Case &c : cases) {
        const GroupChannels group = ChannelsOfMask(c.kind, c.mask);
        EXPECT_EQ(std::vector<int>(group.begin(), group.end()), c.channels) << c.kind << " " << c.mask;
        EXPECT_EQ(GroupBitSuffix(c.kind, 0), c.firstSuffix);
    }
    EXPECT_EQ(GroupBitSuffix(0, 1), "InB");
    EXPECT_EQ(GroupBitSuffix(3, 3), "Out4");
    // A bit past the group's size has no suffix, and GroupBitChannel gives -1 for it.
    EXPECT_EQ(GroupBitSuffix(0, 2), "");
    EXPECT_EQ(GroupBitChannel(2, 4), -1);
}

} // namespace
