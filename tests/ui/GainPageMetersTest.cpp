// The Gain page's level meters and compressor lamps: how each is set up, what
// a position lights on screen, and how the session's writes by name reach them.

#include "QtPrinters.h"
#include "TfmMain.h"
#include "WindowFixture.h"
#include "curves/controls/LProgressBar.h"
#include "curves/controls/TColorRef.h"
#include "link/session/LevelMeters.h"
#include "link/session/LinkSession.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <vector>

using namespace marlo;

namespace {

// The dark and lit colors of the three segment groups and of the lamps; painted() sorts each
// segment by an exact color match, so any other shade reads as '?'.
const QColor Maroon = colorFromTColor(128), Olive = colorFromTColor(32896), Green = colorFromTColor(32768);
const QColor Red = colorFromTColor(255), Yellow = colorFromTColor(65535), Lime = colorFromTColor(65280);
const QColor LampOff = colorFromTColor(20123), LampOn = colorFromTColor(4629503);

// One row per meter: first, second and third are the segment counts of its three groups, and max
// is the top of its range.
struct Meter
{
    const char *name;
    const char *channel;
    int first, second, third, max;
    // An invalid, default QColor marks a level meter, which makes the setup test check all three
    // group colors instead of this pair.
    QColor unlit, lit; // the one group that a lamp has
};

// Input meters have 1+2+6 = 9 segments and output meters 1+3+4 = 8, each with max equal to its
// count, so one step of position lights one segment; each lamp is a single segment with max 1.
// channel is appended to "rzgGainBackup" to name the strip that holds the meter.
const Meter GainPageMeters[] = {
    {"pbLevelBackupInA", "InA", 1, 2, 6, 9, {}, {}},
    {"pbLevelBackupInB", "InB", 1, 2, 6, 9, {}, {}},
    {"pbLevelBackupOut1", "Out1", 1, 3, 4, 8, {}, {}},
    {"pbLevelBackupOut2", "Out2", 1, 3, 4, 8, {}, {}},
    {"pbLevelBackupOut3", "Out3", 1, 3, 4, 8, {}, {}},
    {"pbLevelBackupOut4", "Out4", 1, 3, 4, 8, {}, {}},
    {"pbLimitBackupOut1", "Out1", 0, 1, 0, 1, LampOff, LampOn},
    {"pbLimitBackupOut2", "Out2", 0, 1, 0, 1, LampOff, LampOn},
    {"pbLimitBackupOut3", "Out3", 0, 1, 0, 1, LampOff, LampOn},
    {"pbLimitBackupOut4", "Out4", 0, 1, 0, 1, LampOff, LampOn},
};

struct GainPageMetersFixture : test::WindowFixture
{
    // Returns null when no child has that object name, so callers assert before using the result.
    LProgressBar *meter(const char *name) const { return window.findChild<LProgressBar *>(QString::fromLatin1(name)); }

    // Segments from the top, as painted: 'u' unlit, 'l' lit, '?' anything else.
    static std::string painted(LProgressBar &m)
    {
        // Renders the bar offscreen and samples the center of each segment, clipped to the widget
        // so that a segment running past the edge is still sampled inside the image.
        QImage image(m.size(), QImage::Format_RGB32);
        m.render(&image);
        std::string shown;
        for (int i = 0; i < m.SegmentCount(); ++i) {
            const QRect r = m.SegmentRect(i).intersected(m.rect());
            const QColor c = image.pixelColor(r.center());
            const bool lit = c == Red || c == Yellow || c == Lime || c == LampOn;
            const bool unlit = c == Maroon || c == Olive || c == Green || c == LampOff;
            shown += lit ? 'l' : unlit ? 'u' : '?';
        }
        return shown;
    }
};

TEST_F(GainPageMetersFixture, EveryChannelHasItsMeterSetUpForItsKindUnderItsName)
{
    for (const Meter &m : GainPageMeters) {
        SCOPED_TRACE(m.name);
        LProgressBar *bar = meter(m.name);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetFirstNum(), m.first);
        EXPECT_EQ(bar->GetSecondNum(), m.second);
        EXPECT_EQ(bar->GetThirdNum(), m.third);
        // The bar has no segments beyond its three groups.
        EXPECT_EQ(bar->SegmentCount(), m.first + m.second + m.third);
        EXPECT_EQ(bar->GetMax(), m.max);
        EXPECT_EQ(bar->GetMin(), 0);
        EXPECT_EQ(bar->GetPosition(), 0);
        EXPECT_EQ(bar->width(), 14);
        // Lamps only carry a second group.
        if (m.unlit.isValid()) {
            EXPECT_EQ(bar->GetSecondColor(), m.unlit);
            EXPECT_EQ(bar->GetLSecondColor(), m.lit);
        } else {
            EXPECT_EQ(bar->GetFirstColor(), Maroon);
            EXPECT_EQ(bar->GetLFirstColor(), Red);
            EXPECT_EQ(bar->GetSecondColor(), Olive);
            EXPECT_EQ(bar->GetLSecondColor(), Yellow);
            EXPECT_EQ(bar->GetThirdColor(), Green);
            EXPECT_EQ(bar->GetLThirdColor(), Lime);
        }
        // It stands in its channel's strip on the Gain page, inside the strip.
        QWidget *strip = window.findChild<QWidget *>(QStringLiteral("rzgGainBackup") + QLatin1String(m.channel));
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(bar->parentWidget(), strip);
        // The bar's geometry is in the strip's coordinates, so containment in strip->rect() means
        // the bar lies wholly inside the strip.
        EXPECT_TRUE(strip->rect().contains(bar->geometry()));
        EXPECT_TRUE(window.findChild<QWidget *>(QStringLiteral("rzgParamGain"))->isAncestorOf(strip));
    }
}

TEST_F(GainPageMetersFixture, APositionLightsThatManySegmentsFromTheBottom)
{
    struct Case
    {
        const char *name;
        std::vector<int> positions; // set in turn
        int stored;
        const char *shows; // from the top
    };
    // For example, InA at 8 of 9 leaves only the top segment dark, giving "ullllllll"; Out2 given
    // 12 lights all 8 and stores 8; Out3 set to 5 and then 0 keeps only the last write, so every
    // segment is dark.
    const Case cases[] = {
        {"pbLevelBackupInA", {8}, 8, "ullllllll"},
        {"pbLevelBackupInB", {9}, 9, "lllllllll"},
        {"pbLevelBackupInA", {4}, 4, "uuuuullll"},
        {"pbLevelBackupOut1", {7}, 7, "ulllllll"},
        {"pbLevelBackupOut2", {12}, 8, "llllllll"},  // above the range: all, kept at Max
        {"pbLevelBackupOut3", {5, 0}, 0, "uuuuuuuu"}, // silence after a level
        {"pbLevelBackupOut4", {2}, 2, "uuuuuull"},
        {"pbLimitBackupOut1", {1}, 1, "l"},
        {"pbLimitBackupOut2", {1, 0}, 0, "u"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each write must be accepted; a refused name leaves the bar unchanged.
        for (int p : c.positions)
            EXPECT_TRUE(window.SetMeterPosition(QString::fromLatin1(c.name), p));
        LProgressBar *bar = meter(c.name);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetPosition(), c.stored);
        EXPECT_EQ(painted(*bar), c.shows);
    }
}

TEST_F(GainPageMetersFixture, EveryMeterTheSessionDrivesExistsAndUnknownNamesAreRefused)
{
    // The session stops a reply or a reset at the first name refused.
    for (const QString &name : LevelMeterResetNames())
        EXPECT_TRUE(window.SetMeterPosition(name, 1)) << name.toStdString();
    // Names are found as the editors build them, whatever their letter case.
    EXPECT_TRUE(window.SetMeterPosition(QStringLiteral("pbLevelbackupInA"), 1));
    // These are refused: an output channel past four, a limit lamp on an input, the wrong prefix,
    // and an empty name.
    for (const char *name : {"pbLevelBackupOut5", "pbLimitBackupInA", "lbLevelBackupInA", ""})
        EXPECT_FALSE(window.SetMeterPosition(QString::fromLatin1(name), 1)) << name;
}

TEST_F(GainPageMetersFixture, TheSessionsResetClearsEveryGainPageMeter)
{
    // Each meter is driven to its max first, so the reset visibly changes every one; an ASSERT
    // stops the test if any write is refused.
    for (const Meter &m : GainPageMeters)
        ASSERT_TRUE(window.SetMeterPosition(QString::fromLatin1(m.name), m.max));
    window.Session().ResetLevelMeters();
    for (const Meter &m : GainPageMeters) {
        SCOPED_TRACE(m.name);
        LProgressBar *bar = meter(m.name);
        EXPECT_EQ(bar->GetPosition(), 0);
        // After the reset every segment reads as dark, e.g. "uuuuuuuuu" for an input meter and "u"
        // for a lamp.
        EXPECT_EQ(painted(*bar), std::string(std::size_t(bar->SegmentCount()), 'u'));
    }
}

} // namespace
