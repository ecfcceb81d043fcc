/*
 * Tests the band tables (the nine-type TMyPEQType8 and the seven-type TMyPEQAllpass) through their
 * setters and getters, and through Qt key, focus, mouse and wheel events sent to the row widgets
 * they expose. The Table fixture builds a nine-band table and counts emissions of the changed
 * signal, so each test can check both the stored value and how many changes were reported.
 * Frequencies are held as steps 0..300 on a grid given by StepToFrequency, and FreqPosition
 * reports step minus 170. Q is held as steps 0..100 and gain as tenths of a dB. Other cases check
 * relayout, highlighting, captions and the contract that only user actions move the current band.
 */
#include "curves/controls/TMyPEQAllpass.h"
#include "curves/controls/TMyPEQType8.h"
#include "model/Constants.h"
#include "model/StepConversions.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>
#include <gtest/gtest.h>

using namespace marlo;

namespace {

// The three ways a typed text is committed; the frequency test runs every case under each of them.
enum class Confirm { Return, Enter, FocusOut };

// Fixture holding one nine-band table and a counter of its changed signal.
struct Table : ::testing::Test
{
    TMyPEQType8 table;
    // Tests set this to zero just before the act they check, so only that act's emissions are
    // counted.
    int changes = 0;

    void SetUp() override { build(9); }
    void build(int bands)
    {
        // Same size as in the layout test, so the widget geometry matches it.
        table.resize(536, 270);
        table.SetChannelNumber(bands);
        table.SetBypassBackColor(QColor(192, 192, 192));
        table.SetEditBackColor(Qt::white);
        table.RePaint();
        // Connected last, so any emission from the set-up calls above is not counted.
        QObject::connect(&table, &PeqTableBase::changed, [this] { ++changes; });
    }
    // Types a text into a box and confirms it the given way.
    void type(QLineEdit *box, const QString &text, Confirm how)
    {
        // A fatal assertion here only leaves this helper; the calling test goes on to its own
        // checks.
        ASSERT_NE(box, nullptr);
        // setText alone commits nothing (see OtherKeysOnlyEdit); only the event sent next does.
        box->setText(text);
        if (how == Confirm::FocusOut) {
            // The reason matters: a FocusOut with ActiveWindowFocusReason is not taken as a
            // commit.
            QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(box, &e);
        } else {
            // Key_Enter and Key_Return are both accepted as a commit.
            QKeyEvent e(QEvent::KeyPress, how == Confirm::Enter ? Qt::Key_Enter : Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &e);
        }
    }
};

} // namespace

TEST_F(Table, TypedFrequenciesLandOnTheStepGrid)
{
    // step is the grid index the text must land on; shown is the box text afterwards, redrawn from
    // that step, e.g. "1.5k" lands on step 188 and reads "1.52KHz".
    struct Case { const char *typed; int step; const char *shown; };
    // Out-of-range values clamp: "25k" goes to the top step 300, "10" to step 0. "1,5k" lands on
    // the same step as "1k".
    const Case cases[] = {
        {"1k", 170, "1.00KHz"},   {"1kHz", 170, "1.00KHz"}, {"1KHZ", 170, "1.00KHz"}, {"1000", 170, "1.00KHz"},
        {"1.5k", 188, "1.52KHz"}, {"100", 70, "99.2Hz"},    {"440", 134, "435.3Hz"},  {"20000", 300, "20.16KHz"},
        {"25k", 300, "20.16KHz"}, {"10", 0, "19.7Hz"},      {"1,5k", 170, "1.00KHz"},
        // No logarithm for a value that reads as zero: the lowest step.
        {"0.0", 0, "19.7Hz"},     {",5", 0, "19.7Hz"},
    };
    int band = 0;
    for (const Case &c : cases) {
        // Bands run 1..8 and then 0, so the first case is typed into band 1 while the current
        // index is still 0, which proves that the edit moves it.
        band = (band + 1) % 9;
        for (Confirm how : {Confirm::Return, Confirm::Enter, Confirm::FocusOut}) {
            // Step 134 (435.3Hz) is restored before each commit; typing "440" lands on that same
            // step and still counts one change, so a commit is reported even without a new value.
            table.SetFreqValue(band, 440.0);
            changes = 0;
            type(table.FrequencyBox(band), QString::fromLatin1(c.typed), how);
            EXPECT_EQ(table.FreqPosition(band), c.step - 170) << c.typed;
            EXPECT_EQ(table.FrequencyBox(band)->text(), QString::fromLatin1(c.shown)) << c.typed;
            // The stored value is the grid frequency of the step, not the typed number.
            EXPECT_DOUBLE_EQ(table.GetFreqValue(band), StepToFrequency(c.step)) << c.typed;
            EXPECT_EQ(changes, 1) << c.typed;
            EXPECT_EQ(table.GetNowIndex(), band) << c.typed;
        }
    }
}

TEST_F(Table, RefusedTextsPutTheStoredValueBack)
{
    struct Case { int column; const char *typed; };
    const Case cases[] = {
        {0, "0"}, {0, ""}, {0, "."}, {0, "1.2.3"}, {0, "12a"}, {0, "1 k"}, {0, "-5"},
        {1, "0"}, {1, ""}, {1, "."}, {1, "1.2.3"}, {1, "q"},
        {2, "3."}, {2, "--3"}, {2, "-"}, {2, "."}, {2, "1.2.3"}, {2, ""}, {2, "3x"},
    };
    for (const Case &c : cases) {
        // Row 4 is written at frequency step 134, Q step 35 and -3.2 dB, the values the box must
        // fall back to.
        table.SetEqParamValue(4, StepToFrequency(134), 35.0, -3.2, 0, false);
        // A known current band, so the move to band 4 can be checked through the previous index.
        table.SetNowIndex(1);
        changes = 0;
        QLineEdit *box = c.column == 0 ? table.FrequencyBox(4) : c.column == 1 ? table.QBox(4) : table.GainBox(4);
        // The texts of the stored values: step 134, Q step 35 and -32 tenths of a dB.
        const char *stored = c.column == 0 ? "435.3Hz" : c.column == 1 ? "3.00" : "-3.2dB";
        type(box, QString::fromLatin1(c.typed), Confirm::Return);
        EXPECT_EQ(box->text(), QString::fromLatin1(stored)) << c.column << " " << c.typed;
        // The restored text leaves the cursor at its end.
        EXPECT_EQ(box->cursorPosition(), int(box->text().size())) << c.typed;
        EXPECT_EQ(changes, 1) << c.typed;  // still reported, on this band
        // A refused edit still makes its band the current one and keeps the old current band as
        // the previous one.
        EXPECT_EQ(table.GetNowIndex(), 4);
        EXPECT_EQ(table.GetPreviousIndex(), 1);
        EXPECT_EQ(table.FreqPosition(4), 134 - 170);
        EXPECT_EQ(table.QPosition(4), 35);
        EXPECT_EQ(table.GainPosition(4), -32);
    }
}

TEST_F(Table, TypedQAndGain)
{
    struct Case { int column; const char *typed; Confirm how; int position; const char *shown; };
    // Q clamps to steps 0..100, shown 0.40..128.00; gain clamps to ±12 dB (positions ±120) and
    // rounds to tenths, so "-3.25" becomes -32 and "0.05" becomes 0. A "dB" suffix is accepted in
    // any case, and whole gains are shown without ".0".
    const Case cases[] = {
        {1, "200", Confirm::FocusOut, 100, "128.00"}, {1, "200", Confirm::Return, 100, "128.00"},
        {1, "0.2", Confirm::FocusOut, 0, "0.40"},     {1, "0.2", Confirm::Return, 0, "0.40"},
        {1, "3", Confirm::Return, 35, "3.00"},        {1, "12.7", Confirm::Enter, 60, "12.70"},
        {1, "0.0", Confirm::Return, 0, "0.40"},       {1, "1", Confirm::FocusOut, 16, "1.00"},
        {2, "3dB", Confirm::Return, 30, "3dB"},       {2, "-3.25", Confirm::Return, -32, "-3.2dB"},
        {2, "15", Confirm::FocusOut, 120, "12dB"},    {2, "-20dB", Confirm::Enter, -120, "-12dB"},
        {2, "0.05", Confirm::Return, 0, "0dB"},       {2, "1.1", Confirm::Return, 11, "1.1dB"},
        {2, "-.5DB", Confirm::Return, -5, "-0.5dB"},
    };
    for (const Case &c : cases) {
        // Row 2 is reset to Q step 10 and 6 dB before each case.
        table.SetEqParamValue(2, 1000.0, 10.0, 6.0, 0, false);
        QLineEdit *box = c.column == 1 ? table.QBox(2) : table.GainBox(2);
        type(box, QString::fromLatin1(c.typed), c.how);
        EXPECT_EQ(c.column == 1 ? table.QPosition(2) : table.GainPosition(2), c.position) << c.typed;
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST_F(Table, OtherKeysOnlyEdit)
{
    table.SetFreqValue(0, 1000.0);
    changes = 0;
    QLineEdit *box = table.FrequencyBox(0);
    box->setText(QStringLiteral("440"));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(box, &tab);
    EXPECT_EQ(changes, 0);
    // Position 0 is step 170, the 1000 Hz written above, so the typed "440" was not taken.
    EXPECT_EQ(table.FreqPosition(0), 0);
    // Leaving the window is not leaving the box.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &away);
    EXPECT_EQ(changes, 0);
}

TEST_F(Table, WholeRowWrittenWithOneChange)
{
    changes = 0;
    // One call writes five values and emits a single change; the Q argument is a step (35 reads
    // back as Q 3.0).
    table.SetEqParamValue(5, 1000.0, 35.0, 0.3, 3, false);
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(table.GetFreqValue(5), 1000.0);
    EXPECT_DOUBLE_EQ(table.GetQValue(5), 3.0);
    EXPECT_DOUBLE_EQ(table.GetGainValue(5), 0.3);
    EXPECT_EQ(table.GetTypeValue(5), 3);
    EXPECT_FALSE(table.GetBypassValue(5));
    EXPECT_EQ(table.FrequencyBox(5)->text(), QStringLiteral("1.00KHz"));
    EXPECT_EQ(table.QBox(5)->text(), QStringLiteral("3.00"));
    EXPECT_EQ(table.GainBox(5)->text(), QStringLiteral("0.3dB"));
    EXPECT_EQ(table.TypeBox(5)->currentIndex(), 3);
    EXPECT_EQ(table.GetNowIndex(), 0);  // code writes do not move the current band

    // Each gain in tenths from -12.0 to 12.0 dB is stored as its own position k.
    for (int k = -120; k <= 120; ++k) {
        table.SetGainValue(0, k / 10.0);
        ASSERT_EQ(table.GainPosition(0), k) << k;
        ASSERT_DOUBLE_EQ(table.GetGainValue(0), k * 0.1) << k;
    }
    // Every frequency step written through StepToFrequency reads back as the same step.
    for (int s = 0; s <= 300; ++s) {
        table.SetFreqValue(1, StepToFrequency(s));
        ASSERT_EQ(table.FreqPosition(1), s - 170) << s;
    }
    // Every Q step written reads back, through QToStep, as the same step.
    for (int s = 0; s <= 100; ++s) {
        table.SetQValue(2, s);
        ASSERT_EQ(QToStep(table.GetQValue(2)), s) << s;
    }
}

TEST_F(Table, LayoutOfTheMainWindowTables)
{
    struct Case { int bands; int firstTop; int rowHeight; };
    // Rows start at y 23 in both cases but are spaced 26 pixels apart for nine bands and 29 for
    // eight.
    for (const Case c : {Case{9, 23, 26}, Case{8, 23, 29}}) {
        TMyPEQType8 t;
        t.resize(536, 270);
        t.SetChannelNumber(c.bands);
        t.RePaint();
        for (int b = 0; b < c.bands; ++b) {
            EXPECT_EQ(t.BandNumberLabel(b)->y(), c.firstTop + b * c.rowHeight) << b;
            // The frequency box sits one pixel above its band label.
            EXPECT_EQ(t.FrequencyBox(b)->geometry(), QRect(40, c.firstTop - 1 + b * c.rowHeight, 93, 21));
            EXPECT_EQ(t.QBox(b)->x(), 141);
            EXPECT_EQ(t.GainBox(b)->x(), 242);
            EXPECT_EQ(t.TypeBox(b)->x(), 343);
            EXPECT_EQ(t.TypeBox(b)->width(), 101);
            EXPECT_EQ(t.BypassButton(b)->x(), 450);
            EXPECT_EQ(t.BypassButton(b)->width(), 79);
            // Each row lists all nine types and starts on the first one.
            EXPECT_EQ(t.TypeBox(b)->count(), 9);
            EXPECT_EQ(t.GetTypeValue(b), 0);
        }
        // Rows not shown get no widgets.
        EXPECT_EQ(t.FrequencyBox(c.bands), nullptr);
        // Index 49 is the last row a table can have (the count clamps at 50), yet no widgets exist
        // for it here.
        EXPECT_EQ(t.TypeBox(49), nullptr);
    }
}

namespace {

// One row as the table shows it and reports it.
struct RowShown
{
    QString freq, q, gain;
    // Index in the combo box, while type below is what GetTypeValue reports; the two can differ.
    int listed;  // the type list's selected entry
    int type;
    // Number of entries in the type list.
    int captions;
    bool bypass;
    QString bypassLook;  // the button's sheet: its colour
    // The defaulted comparison checks every field, so whole rows can be compared with EXPECT_EQ.
    bool operator==(const RowShown &) const = default;
};

// GoogleTest finds this by argument lookup and uses it to print rows in failure messages.
void PrintTo(const RowShown &r, std::ostream *out)
{
    *out << '{' << r.freq.toStdString() << ' ' << r.q.toStdString() << ' ' << r.gain.toStdString() << " list "
         << r.listed << " type " << r.type << " of " << r.captions << (r.bypass ? " bypassed " : " active ")
         << r.bypassLook.toStdString() << '}';
}

// Reads a row through its widgets and the base class getters, so it works for either table kind;
// the band must be a shown row, since the widget accessors give null for others.
RowShown shownRow(const PeqTableBase &t, int band)
{
    return {t.FrequencyBox(band)->text(), t.QBox(band)->text(), t.GainBox(band)->text(),
            t.TypeBox(band)->currentIndex(), t.GetTypeValue(band), t.TypeBox(band)->count(), t.GetBypassValue(band),
            t.BypassButton(band)->styleSheet()};
}

} // namespace

// The processor's band types live in the tables: laying a table out again at
// a new size (and back) must keep every row as it was, and report nothing.
TEST(TableLayout, ALayoutAgainKeepsEveryRowAndReportsNothing)
{
    struct Kind
    {
        const char *what;
        std::function<std::unique_ptr<PeqTableBase>()> make;
    };
    const Kind kinds[] = {
        {"nine types", [] { return std::make_unique<TMyPEQType8>(); }},
        {"seven types", [] { return std::make_unique<TMyPEQAllpass>(); }},
    };
    // The frequency and Q are given as steps and turned into the setter's arguments.
    struct Band
    {
        int band;
        int freqStep;
        int qStep;
        double gainDb;
        int type;
        bool bypass;
    };
    const Band written[] = {
        {0, 60, 10, 3.0, 1, false}, {1, 250, 20, -6.0, 2, true}, {2, 100, 25, 0.0, 4, false},
        {3, 200, 30, 1.5, 6, false}, {4, 150, 60, -2.5, 9, false}, // a type beyond either list
    };
    // The last size returns to the first layout; 536 by 271 differs from it by one pixel of
    // height.
    const QSize sizes[] = {{600, 320}, {490, 420}, {300, 200}, {536, 271}, {536, 270}};
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.what);
        const std::unique_ptr<PeqTableBase> t = kind.make();
        t->resize(536, 270);
        t->SetChannelNumber(8);
        t->SetBypassBackColor(QColor(192, 192, 192));
        t->RePaint();
        t->show();
        int changes = 0;
        QObject::connect(t.get(), &PeqTableBase::changed, [&] { ++changes; });
        // These writes come before the counter is reset, so their emissions are not part of the
        // check.
        for (const Band &b : written)
            t->SetEqParamValue(b.band, StepToFrequency(b.freqStep), b.qStep, b.gainDb, b.type, b.bypass);
        // Band 5 keeps the first type of a new table; band 6 is picked by hand.
        t->TypeBox(6)->setCurrentIndex(3);
        // setCurrentIndex does not emit activated, the signal of a user's pick, so the test emits
        // it to act as the user.
        emit t->TypeBox(6)->activated(3);
        QApplication::processEvents();

        std::vector<RowShown> before;
        for (int band = 0; band < 8; ++band)
            before.push_back(shownRow(*t, band));
        // A written type beyond the list reads -1; band 5, never written, reads 0.
        ASSERT_EQ(before[4].type, -1);
        ASSERT_EQ(before[5].type, 0);
        // From here on any emission would come from the relayouts alone.
        changes = 0;
        for (const QSize size : sizes) {
            SCOPED_TRACE(size.width());
            t->resize(size);
            t->RePaint();
            QApplication::processEvents();
            // The type column width follows the table width: at 536, (536 - 68) / 5 + 8 = 101, as
            // in the layout test.
            ASSERT_EQ(t->TypeBox(0)->width(), (size.width() - 68) / 5 + 8);  // laid out anew
            for (int band = 0; band < 8; ++band)
                EXPECT_EQ(shownRow(*t, band), before[std::size_t(band)]) << "band " << band;
        }
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(Table, HighlightFollowsTheCurrentBand)
{
    const QColor green(0, 176, 0);
    const QColor normal = table.BoxFontColor(0);
    // The current band's box text is drawn in this green, the others in the normal colour.
    table.SetNowIndex(2);
    EXPECT_EQ(table.BoxFontColor(2), green);
    EXPECT_EQ(table.BoxFontColor(0), normal);
    // An edit moves the current band; the owner then moves the highlight.
    type(table.GainBox(6), QStringLiteral("1"), Confirm::Return);
    EXPECT_EQ(table.GetNowIndex(), 6);
    EXPECT_EQ(table.GetPreviousIndex(), 2);
    // As the owner does, the new index is written back to move the highlight.
    table.SetNowIndex(table.GetNowIndex());
    EXPECT_EQ(table.BoxFontColor(2), normal);
    EXPECT_EQ(table.BoxFontColor(6), green);
    // 15 means no band: nothing is highlighted, and -1 then changes nothing.
    table.SetNowIndex(15);
    EXPECT_EQ(table.GetNowIndex(), 15);
    for (int b = 0; b < 9; ++b)
        EXPECT_EQ(table.BoxFontColor(b), normal) << b;
    // Negative values are ignored; the index stays 15.
    table.SetNowIndex(-1);
    EXPECT_EQ(table.GetNowIndex(), 15);
}

TEST_F(Table, BypassButtonTogglesAndColours)
{
    const QColor silver(192, 192, 192), lightRed(255, 128, 128);
    changes = 0;
    // A click toggles bypass, colours the button light red, makes band 3 current and reports one
    // change.
    table.BypassButton(3)->click();
    EXPECT_TRUE(table.GetBypassValue(3));
    EXPECT_EQ(table.BypassButtonColor(3), lightRed);
    EXPECT_EQ(table.GetNowIndex(), 3);
    EXPECT_EQ(changes, 1);
    table.BypassButton(3)->click();
    EXPECT_FALSE(table.GetBypassValue(3));
    EXPECT_EQ(table.BypassButtonColor(3), silver);

    // This table never got a bypass background colour nor a repaint.
    TMyPEQType8 quiet;  // no change handler: the flag is stored, the colour stays
    quiet.SetChannelNumber(8);
    quiet.SetBypassValue(1, true);
    EXPECT_TRUE(quiet.GetBypassValue(1));
    EXPECT_EQ(quiet.BypassButtonColor(1), QColor(Qt::black));
}

TEST_F(Table, ChannelCountAndBandColours)
{
    changes = 0;
    // The fixture already has nine bands, so this asks for no change and emits none.
    table.SetChannelNumber(9);
    EXPECT_EQ(changes, 0);
    // Counts clamp to 1..50, and each of these two calls emits one change.
    table.SetChannelNumber(60);
    EXPECT_EQ(table.GetChannelNumber(), 50);
    table.SetChannelNumber(0);
    EXPECT_EQ(table.GetChannelNumber(), 1);
    EXPECT_EQ(changes, 2);
    // Band number colours repeat every 14 bands: band 15 takes entry 1.
    for (int b = 0; b < 50; ++b)
        EXPECT_EQ(table.BandNumberColor(b), QColor::fromRgb(BandColorCycle[std::size_t(b % 14)])) << b;
}

TEST_F(Table, LanguageCaptionsAndTheWheel)
{
    const char *names[9] = {"Peak", "Low Shelf", "High Shelf", "LP -6dB", "LP -12dB",
                            "HP -6dB", "HP -12dB", "Allpass1", "Allpass2"};
    // A type is picked before the captions change, to check that the selection survives
    // ChangeLanguage.
    table.SetTypeValue(1, 4);
    // Captions are only stored here; ChangeLanguage puts them into the lists and on the buttons.
    for (int i = 0; i < 9; ++i)
        table.SetEqTypeString(QString::fromLatin1(names[i]), i);
    table.SetBypassString(QStringLiteral("Bypass"));
    table.ChangeLanguage();
    EXPECT_EQ(table.TypeBox(1)->itemText(5), QStringLiteral("HP -6dB"));
    EXPECT_EQ(table.TypeBox(1)->currentIndex(), 4);
    EXPECT_EQ(table.BypassButton(0)->text(), QStringLiteral("Bypass"));

    // A user's choice moves the current band and reports it.
    changes = 0;
    emit table.TypeBox(7)->activated(2);
    EXPECT_EQ(table.GetTypeValue(7), 2);
    EXPECT_EQ(table.GetNowIndex(), 7);
    EXPECT_EQ(changes, 1);

    QObject::connect(&table, &PeqTableBase::peqTypeMouseWheel,
                     [](QComboBox *, Qt::KeyboardModifiers, int, QPoint, bool *handled) { *handled = true; });
    // A delta of -120 is one notch down.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(table.TypeBox(1), &wheel);
    EXPECT_EQ(table.TypeBox(1)->currentIndex(), 4);
    EXPECT_EQ(table.GetTypeValue(1), 4);
}

TEST_F(Table, ChangeEventComesFromValueWritesAndEditsOnly)
{
    // The owner learns of a change only through the change event and reads
    // the band from the current index: writes of band values report, the
    // highlight, captions and colours do not, and only the user's actions
    // move the current band. A mouse press names its band without a change.
    struct Case
    {
        const char *what;
        std::function<void(TMyPEQType8 &)> act;
        int changes;
        int nowIndex;
        int presses = 0;  // mouse-down events passed on
        int wheels = 0;   // wheel events passed on
    };
    // presses and wheels default to zero, so only the mouse cases list them.
    const Case cases[] = {
        {"frequency", [](TMyPEQType8 &t) { t.SetFreqValue(3, 440.0); }, 1, 0},
        {"Q", [](TMyPEQType8 &t) { t.SetQValue(3, 20.0); }, 1, 0},
        {"gain", [](TMyPEQType8 &t) { t.SetGainValue(3, -2.0); }, 1, 0},
        {"type", [](TMyPEQType8 &t) { t.SetTypeValue(3, 2); }, 1, 0},
        {"bypass", [](TMyPEQType8 &t) { t.SetBypassValue(3, true); }, 1, 0},
        {"whole band", [](TMyPEQType8 &t) { t.SetEqParamValue(3, 500.0, 20.0, 1.0, 1, true); }, 1, 0},
        {"highlight", [](TMyPEQType8 &t) { t.SetNowIndex(5); }, 0, 5},
        {"box colour", [](TMyPEQType8 &t) { t.SetColor(3, Qt::red); }, 0, 0},
        {"captions",
         [](TMyPEQType8 &t) {
             t.SetEqTypeString(QStringLiteral("Bell"), 0);
             t.SetBypassString(QStringLiteral("Off"));
             t.ChangeLanguage();
         },
         0, 0},
        {"table colours",
         [](TMyPEQType8 &t) {
             t.SetEditBackColor(Qt::yellow);
             t.SetBypassBackColor(Qt::gray);
             t.SetLabelColor(Qt::blue);
             t.SetTopBottomSpace(20);
         },
         0, 0},
        {"mouse press",
         [](TMyPEQType8 &t) {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 5), QPointF(4, 5), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(t.GainBox(6), &press);
         },
         0, 6, 1},
        {"wheel",
         [](TMyPEQType8 &t) {
             QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(t.TypeBox(6), &wheel);
         },
         0, 0, 0, 1},
        {"bypass click", [](TMyPEQType8 &t) { t.BypassButton(6)->click(); }, 1, 6},
    };
    for (const Case &c : cases) {
        // A fresh table for each case, so the current index starts at 0 and no earlier case leaves
        // state behind.
        TMyPEQType8 t;
        t.resize(536, 270);
        t.SetChannelNumber(9);
        t.RePaint();
        int changes = 0, presses = 0, wheels = 0;
        QObject::connect(&t, &PeqTableBase::changed, [&] { ++changes; });
        QObject::connect(&t, &PeqTableBase::editMouseDown, [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            ++presses;
            EXPECT_EQ(b, Qt::LeftButton);
            EXPECT_EQ(QPoint(x, y), QPoint(4, 5));  // in the box's own coordinates
        });
        QObject::connect(&t, &PeqTableBase::peqTypeMouseWheel,
                         [&](QComboBox *sender, Qt::KeyboardModifiers, int delta, QPoint, bool *handled) {
                             // Only the wheel case sends a wheel, so its sender and delta can be
                             // checked here.
                             ++wheels;
                             *handled = true;  // as the owner does: the wheel never picks a type
                             EXPECT_EQ(sender, t.TypeBox(6));
                             EXPECT_EQ(delta, -120);
                         });
        // The act runs after all three handlers are connected, so nothing from the set-up is
        // counted.
        c.act(t);
        EXPECT_EQ(changes, c.changes) << c.what;
        EXPECT_EQ(t.GetNowIndex(), c.nowIndex) << c.what;
        EXPECT_EQ(presses, c.presses) << c.what;
        EXPECT_EQ(wheels, c.wheels) << c.what;
    }
}

TEST(SiblingTable, SevenTypes)
{
    TMyPEQAllpass t;
    t.resize(536, 270);
    t.SetChannelNumber(8);
    t.RePaint();
    EXPECT_EQ(t.TypeBox(0)->count(), 7);
    // Item and button texts carry padding spaces, which the comparison must match exactly.
    EXPECT_EQ(t.TypeBox(0)->itemText(3), QStringLiteral(" Low Cut    "));
    EXPECT_EQ(t.BypassButton(0)->text(), QStringLiteral("   BYPASS   "));
    t.SetTypeValue(0, 6);
    EXPECT_EQ(t.GetTypeValue(0), 6);
    // Index 7 is past the seven entries, so the type reads -1.
    t.SetTypeValue(0, 7);
    EXPECT_EQ(t.GetTypeValue(0), -1);
    // Q step 16 is Q 1.00 and -12 dB is the lowest gain; type 5 is within the seven-entry list.
    t.SetEqParamValue(2, StepToFrequency(134), 16.0, -12.0, 5, true);
    EXPECT_EQ(t.FrequencyBox(2)->text(), QStringLiteral("435.3Hz"));
    EXPECT_EQ(t.GetTypeValue(2), 5);
    EXPECT_TRUE(t.GetBypassValue(2));
}
