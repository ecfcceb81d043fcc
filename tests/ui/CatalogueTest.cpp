// The main window's control catalogue: every control that the editors, the
// layout pass, the page switch, the language switch and the level meters find
// by name, with the class, range, Tag, group and start state they rely on.
// The editors end quietly at a control they cannot find, so a missing or
// misnamed control would only show as an edit that silently does nothing;
// this table makes each such fault fail by name instead.
#include "InertEnvironment.h"
#include "LanguageTable.h"
#include "ScriptedRunner.h"
#include "TfmMain.h"
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/LProgressBar.h"
#include "curves/controls/TMyPEQType8.h"
#include "link/session/LevelMeters.h"
#include "widgets/BmpButton.h"
#include "widgets/ComboBox.h"
#include "widgets/ControlTags.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/Fader.h"
#include "widgets/RadioButton.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"
#include "widgets/TransferPlot.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

#include <QAction>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

using namespace marlo;

namespace {

// One value per control class a row can expect. look() turns each into a qobject_cast, and
// className() gives the name printed when that cast fails.
enum class Kind {
    Label, Fader, UpDown, ValueBox, BmpButton, ComboBox, Radio, Toggle, Push, Group, Panel, Shape, Handle,
    PaintBox, Plot, BandTable, Meter, Transfer, Timer,
};

// Used only in fault messages. "?" is returned only for a value outside the listed enumerators.
const char *className(Kind kind)
{
    switch (kind) {
    case Kind::Label: return "QLabel";
    case Kind::Fader: return "marlo::Fader";
    case Kind::UpDown: return "marlo::UpDown";
    case Kind::ValueBox: return "marlo::ValueBox";
    case Kind::BmpButton: return "marlo::BmpButton";
    case Kind::ComboBox: return "marlo::ComboBox";
    case Kind::Radio: return "marlo::RadioButton";
    case Kind::Toggle: return "marlo::ToggleButton";
    case Kind::Push: return "marlo::PushButton";
    case Kind::Group: return "marlo::GroupBox";
    case Kind::Panel: return "marlo::Panel";
    case Kind::Shape: return "marlo::RoundedShape";
    case Kind::Handle: return "marlo::DelayHandle";
    case Kind::PaintBox: return "marlo::PaintBox";
    case Kind::Plot: return "marlo::LMyFFTDrawHpLp6dB";
    case Kind::BandTable: return "marlo::TMyPEQType8";
    case Kind::Meter: return "marlo::LProgressBar";
    case Kind::Transfer: return "marlo::TransferPlot";
    case Kind::Timer: return "marlo::DeferredRedrawTimer";
    }
    return "?";
}

// Whether a widget is visible within its parent at start. Any: left to the
// window (the page groups and the GEQ page's per-input groups, which the page
// switch and the input selector may show and hide, and the controls inside
// the limiter's hidden knee group).
enum class Shown { Yes, No, Any };

using Points = std::vector<QPointF>;

// One control as the editors expect it. Unset fields are not checked.
struct Expect
{
    QString name;
    Kind kind = Kind::Label;
    // min and max are set together by Range and checked as a pair.
    std::optional<int> min, max;
    // A page size of 0 leaves the page step unchecked, as in the up-down rows.
    int pageSize = 0;
    std::optional<int> tag;
    std::optional<int> group;
    std::optional<bool> allowAllUp;
    // Which state this means depends on the kind: Down for BmpButton, Active for Toggle, Checked
    // for Radio and Enabled for Timer.
    std::optional<bool> on; // Down, Active, Checked, Enabled
    std::optional<int> position; // Position or ItemIndex
    std::optional<QString> text;
    std::optional<bool> readOnly;
    QStringList items;
    // Checked on every BandTable row, so a band table's row must always give its count.
    int bands = 0;
    // Expected points for channels 0 and 1 of a transfer plot: the curve first, then the marker.
    std::optional<std::array<Points, 2>> points;
    Shown shown = Shown::Yes;

    // Sets both ends of the range. Leaving page at 0 keeps the page step out of the check.
    Expect &Range(int lo, int hi, int page = 0) { min = lo, max = hi, pageSize = page; return *this; }
    Expect &Tag(int t) { tag = t; return *this; }
    Expect &Group(int g) { group = g; return *this; }
    // Also fixes AllowAllUp, which the one-argument Group leaves unchecked.
    Expect &Group(int g, bool allUp) { group = g, allowAllUp = allUp; return *this; }
    Expect &Latching() { allowAllUp = true; return *this; }
    Expect &On(bool state) { on = state; return *this; }
    Expect &At(int p) { position = p; return *this; }
    Expect &Text(const QString &t) { text = t; return *this; }
    Expect &ReadOnly(bool r) { readOnly = r; return *this; }
    Expect &Items(const QStringList &list) { items = list; return *this; }
    Expect &Bands(int n) { bands = n; return *this; }
    Expect &Hidden() { shown = Shown::No; return *this; }
    Expect &Either() { shown = Shown::Any; return *this; }
    Expect &Curve(Points curve, Points marker) { points = {{std::move(curve), std::move(marker)}}; return *this; }
};

// Indexed by channel: 0 and 1 are the inputs, 2 to 5 the outputs.
const char *const Suffix[6] = {"InA", "InB", "Out1", "Out2", "Out3", "Out4"};
// The letter or digit that names a channel inside a kind: A, B, 1..4.
QString Key(int c) { return c < 2 ? QString(QChar(u'A' + c)) : QString::number(c - 1); }

// Twenty slope captions. Index 19, the last one, is where both slope combos start.
const QStringList SlopeItems = {"BW -6",  "BL -6",  "BW -12", "BL -12", "LK -12", "BW -18", "BL -18",
                                "BW -24", "BL -24", "LK -24", "BW -30", "BL -30", "BW -36", "BL -36",
                                "LK -36", "BW -42", "BL -42", "BW -48", "BL -48", "LK -48"};
// One caption for each of the 31 graphic-EQ bands, from the lowest band up.
const QStringList GeqFrequencyCaptions = {"20",   "25",   "31.5",  "40",  "50", "63",   "80", "100",
                                          "125",  "160",  "200",   "250", "315", "400",  "500", "630",
                                          "800",  "1K",   "1.25K", "1.6K", "2K", "2.5K", "3.15K", "4K",
                                          "5K",   "6.3K", "8K",    "10K", "12.5K", "16K", "20K"};
// The nine scale labels of a meter, from the top.
const QStringList CompScale = {"lbLimit", "lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN30", "lbN60"};
// Unlike the compressor scale, this one has no Limit label and has an N20 label.
const QStringList GateScale = {"lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN20", "lbN30", "lbN60"};

// Page buttons and page groups by PageIndex.
const char *const PageSuffix[13] = {"InA", "InB", "Out1", "Out2", "Out3", "Out4", "Comp",
                                    "Delay", "Gain", "Matrix", "Gate", "Limit", "Geq"};
const char *const PageCaption[13] = {"InA", "InB", "Out1", "Out2", "Out3", "Out4", "COMP",
                                     "DELAY", "GAIN", "MATRIX", "GATE", "LIMIT", "GEQ"};
// Index 8 is the Gain page, which is the page shown at start.
constexpr int GainPage = 8;

// Builds the whole table in its constructor. meters() runs last because it adds only the names the
// earlier parts have not already listed.
class Catalogue
{
public:
    Catalogue()
    {
        frame();
        for (int c = 0; c < 6; ++c)
            channel(c);
        for (int c = 0; c < 2; ++c)
            input(c);
        for (int c = 2; c < 6; ++c)
            output(c);
        oncePerPage();
        meters();
    }

    const std::deque<Expect> &rows() const { return m_rows; }

private:
    // Returns the new row so the caller can chain setters onto it. Appending to a deque keeps
    // references to earlier rows valid.
    Expect &add(const QString &name, Kind kind)
    {
        Expect &row = m_rows.emplace_back();
        row.name = name;
        row.kind = kind;
        return row;
    }
    // Expected captions are the English texts from the built-in language table.
    QString en(const char *key) const { return m_languages.text(LanguageTable::English, QString::fromLatin1(key)); }

    void frame()
    {
        add("rzgFunction", Kind::Group);
        add("rzgMain", Kind::Group);
        add("rzgPreset", Kind::Group);
        // The link button latches, starts up and shows the offline text.
        add("rzbMenuLink", Kind::BmpButton).Latching().On(false).Text(en("SID_OFFLINE"));
        for (const char *name : {"lbStatus", "lbConInterface", "lbPstNum", "lbPstName", "lbShowIdNumber", "lbShowIp"})
            add(name, Kind::Label);
        add("lPreset", Kind::Label).Text(en("SID_PRESET"));
        add("lAddress", Kind::Label).Text(en("SID_ADDRESS"));
        add("bStore", Kind::BmpButton).Group(0).Text(en("SID_BT_STORE"));
        add("bRecall", Kind::BmpButton).Group(0).Text(en("SID_BT_RECALL"));
        for (const char *name : {"imLeftUpBase", "imRightUpBase", "imLeftDownBase", "imRightDownBase"})
            add(name, Kind::Panel);
        // Thirteen page buttons share group 1 without all-up, and only the Gain page's button
        // starts down. Each page's two groups may be either shown or hidden, since the page switch
        // decides.
        for (int p = 0; p < 13; ++p) {
            add(QString("rzbMenu") + PageSuffix[p], Kind::BmpButton)
                .Tag(p).Group(1, false).On(p == GainPage).Text(PageCaption[p]);
            add(QString("rzgFft") + PageSuffix[p], Kind::Group).Either();
            add(QString("rzgParam") + PageSuffix[p], Kind::Group).Either();
        }
        // Every redraw timer starts disabled, and faultsOf also requires an interval of 1 ms.
        for (const char *name :
             {"tmEqCurve", "tmHpLpCurve", "tmMouseEqCurve", "tmGeqCurve", "tmCompDisp", "tmLimitDisp"})
            add(name, Kind::Timer).On(false);
    }

    // What every channel page carries, and each channel's share of the Gain,
    // Delay and Matrix pages.
    void channel(int c)
    {
        const QString s = Suffix[c];
        const bool isInput = c < 2;
        // Input pages carry 8 EQ bands and output pages 9.
        const int bands = isInput ? 8 : 9;

        add("rzgFftShowCh" + s, Kind::Group);
        add("lbFftChannel" + s, Kind::Label);
        add("lbGainName" + s, Kind::Label);
        // Each channel gets show toggles only for the other channels on its own side. InA gets
        // vrbShowBInA, and Out2 (c = 3) gets vrbShow1Out2, vrbShow3Out2 and vrbShow4Out2.
        for (int o = isInput ? 0 : 2; o < (isInput ? 2 : 6); ++o) {
            if (o != c)
                add("vrbShow" + Key(o) + s, Kind::Toggle).Tag(o).On(false);
        }
        add("fftDraw" + s, Kind::Plot).Tag(c);
        add("peqPeq" + s, Kind::BandTable).Tag(c).Bands(bands);
        // Band buttons are tagged from 0 and grouped per channel: group 1 for InA up to group 6
        // for Out4.
        for (int n = 1; n <= bands; ++n)
            add("rzbEq" + QString::number(n) + s, Kind::BmpButton)
                .Tag(n - 1).Group(c + 1, false).Text(QString::number(n));
        add("isEqFreq" + s, Kind::Fader).Range(0, 300, 15).Tag(c);
        add("isEqBw" + s, Kind::Fader).Range(0, 100, 5).Tag(c);
        // The EQ gain fader starts at 120, the middle of 0..240.
        add("isEqGain" + s, Kind::Fader).Range(0, 240, 3).Tag(c).At(120);
        add("cvdEqFreq" + s, Kind::ValueBox).Tag(c).ReadOnly(true);
        add("cvdEqBw" + s, Kind::ValueBox).ReadOnly(true);
        add("cvdEqGain" + s, Kind::ValueBox).ReadOnly(true).Text("+0.0dB");
        add("lbFftParam" + s, Kind::Label).Text(en("SID_PARAM_KEY")).Hidden();
        add("vrbEqShowAll" + s, Kind::Toggle).Tag(c).On(false).Text(en("SID_SHOW_ALL_EQ"));
        add("vrbEqReset" + s, Kind::Push).Tag(c).Text(en("SID_RESET_EQ"));
        add("vrbEqBypass" + s, Kind::Push).Tag(c).Text(en("SID_BYPASS_EQ"));
        add("rbShowGain" + s, Kind::Radio).Tag(c).On(true).Text("Mag");
        add("rbShowPhase" + s, Kind::Radio).Tag(c).On(false).Text("Phase");
        add("lbEqParam" + s, Kind::Label).Text(en("SID_EQ_PARAM"));
        add("lbEqFreq" + s, Kind::Label).Text(en("SID_EQ_FREQ"));
        add("lbEqBw" + s, Kind::Label).Text(en("SID_EQ_BW"));
        add("lbEqGain" + s, Kind::Label).Text(en("SID_EQ_GAIN"));
        add("lbEq" + s, Kind::Label).Text(en("SID_EQ_PARAM_TITLE"));

        // Crossovers: "LowCut" is the high-pass filter, "HighCut" the low-pass.
        add("isLowCutFreq" + s, Kind::Fader).Range(0, 300, 15).Tag(c).At(0);
        add("isHighCutFreq" + s, Kind::Fader).Range(0, 300, 15).Tag(c).At(300);
        add("cvdLowCutFreq" + s, Kind::ValueBox).ReadOnly(true).Text("19.7Hz");
        add("cvdHighCutFreq" + s, Kind::ValueBox).ReadOnly(true).Text("20.16KHz");
        // Both slope combos list the 20 slope items and start on the last one.
        add("rzcLowCutSlop" + s, Kind::ComboBox).Tag(c).Items(SlopeItems).At(19);
        add("rzcHighCutSlop" + s, Kind::ComboBox).Tag(c).Items(SlopeItems).At(19);
        add("rzbLowCutBypass" + s, Kind::BmpButton).Tag(c).Group(1, true).Text(en("SID_HLP_BYPASS"));
        add("rzbHighCutBypass" + s, Kind::BmpButton).Tag(c).Group(1, true).Text(en("SID_HLP_BYPASS"));
        add("lbLowCutFreq" + s, Kind::Label).Text(en("SID_HPF"));
        add("lbLowCutSlop" + s, Kind::Label).Text(en("SID_HLP_SLOP"));
        add("lbHighCutFreq" + s, Kind::Label).Text(en("SID_LPF"));
        add("lbHighCutSlop" + s, Kind::Label).Text(en("SID_HLP_SLOP"));

        // Gain strip on the channel page and its twin on the Gain page.
        add("rzgGain" + s, Kind::Group);
        add("lbGain" + s, Kind::Label).Text(en("SID_GAIN"));
        // The channel-page strip and its Gain-page twin share the range -280..120 and page step 6.
        add("isGain" + s, Kind::Fader).Range(-280, 120, 6).Tag(c);
        add("cvdGain" + s, Kind::ValueBox).ReadOnly(true).Text("+0.0dB");
        add("rzbMute" + s, Kind::BmpButton).Tag(c).Group(2, true).On(false).Text(en("SID_MUTE"));
        add("rzbPhase" + s, Kind::BmpButton).Tag(c).Group(1, true).On(false).Text(en("SID_PHASE_OFF"));
        add("rzgGainBackup" + s, Kind::Group);
        add("isGainBackup" + s, Kind::Fader).Range(-280, 120, 6).Tag(c);
        add("cvdGainBackup" + s, Kind::ValueBox).ReadOnly(true).Text("+0.0dB");
        add("rzbMuteBackup" + s, Kind::BmpButton).Tag(c).Group(2, true).On(false).Text(en("SID_MUTE"));
        add("rzbPhaseBackup" + s, Kind::BmpButton).Tag(c).Group(3, true).On(false).Text(en("SID_PHASE_OFF"));

        // Delay row.
        add("isDelay" + s, Kind::Fader).Range(0, 65280, 6).Tag(c);
        add("cvdDelay" + s, Kind::ValueBox).Tag(c).ReadOnly(false);
        add("lbDelayLine" + s, Kind::Label).Tag(c);
        add("imDelay" + s, Kind::Handle).Tag(c);
        add("lbFftDelayTime" + s, Kind::Label).Tag(c);
        add("lbDelayShow" + s, Kind::Label);

        // Block-diagram row: the panel, the name cell, then the block cells.
        add("plMatrix" + s, Kind::Panel);
        add("lbMatrixChName" + s, Kind::Label).Tag(c);
        add("lbMatrixName" + s, Kind::Label);
        add("spMatrixName" + s, Kind::Shape);
        // Inputs show six block cells and outputs seven. Each cell is a label with the given
        // caption plus a shape of the same name part.
        const QList<QPair<QString, QString>> cells =
            isInput ? QList<QPair<QString, QString>>{{"Gain", "GAIN"}, {"Gate", "GATE"}, {"Geq", "GEQ"},
                                                     {"Peq", "PEQ"}, {"HpLp", "HP/LP"}, {"Delay", "DELAY"}}
                    : QList<QPair<QString, QString>>{{"Xover", "XOVER"}, {"Peq", "PEQ"}, {"Gain", "GAIN"},
                                                     {"Comp", "COMP"}, {"Phase", "LIMIT"}, {"Delay", "DELAY"},
                                                     {"Mute", "MUTE"}};
        for (const auto &[cell, caption] : cells) {
            add("lbMatrix" + cell + s, Kind::Label).Tag(c).Text(caption);
            add("spMatrix" + cell + s, Kind::Shape);
        }

        // Meters of the channel page and the Gain page.
        add("pbLevel" + s, Kind::Meter).Range(0, isInput ? 9 : 8).At(0);
        add("pbLevelBackup" + s, Kind::Meter).Range(0, isInput ? 9 : 8).At(0);
        if (!isInput) {
            add("pbLimit" + s, Kind::Meter).Range(0, 1).At(0);
            add("pbLimitBackup" + s, Kind::Meter).Range(0, 1).At(0);
        }
    }

    void input(int c)
    {
        const QString s = Suffix[c];

        // Gate strip and the input's meter on the Gate page.
        add("rzgGate" + s, Kind::Group);
        add("lbGate" + s, Kind::Label).Tag(c).Text(s);
        // Each gate field gives its name part, its language key and its fader range. All gate
        // faders use page step 10.
        const struct { const char *field, *key; int min, max; } gate[] = {
            {"Threshold", "SID_COMP_THRESHOLD", -180, 0}, {"Attack", "SID_COMP_ATTACK", 0, 998},
            {"Release", "SID_COMP_RELEASE", 9, 2999},     {"Hold", "SID_GATE_HOLD", 9, 998}};
        for (const auto &f : gate) {
            add(QString("rzgGate") + f.field + s, Kind::Group);
            add(QString("lbGate") + f.field + s, Kind::Label).Text(en(f.key));
            add(QString("isGate") + f.field + s, Kind::Fader).Range(f.min, f.max, 10).Tag(c);
            add(QString("cvdGate") + f.field + s, Kind::ValueBox).Tag(c).ReadOnly(false);
        }
        add("plLevelGate" + s, Kind::Panel);
        add("pbLevelGate" + s, Kind::Meter).Range(0, 9).At(0);
        for (const QString &label : GateScale)
            add(label + "Gate" + s, Kind::Label);

        // Graphic equaliser: the input's two groups, plot, buttons and bands.
        add("rzgFftGeq" + s, Kind::Group).Either();
        add("rzgGeq" + s, Kind::Group).Either();
        add("fftDrawGeq" + s, Kind::Plot).Tag(8 + c);
        add("lbFftChGeq" + s, Kind::Label);
        add("lbGeqin" + Key(c), Kind::Label);
        add("vrbEqBypassGeq" + s, Kind::Push).Tag(c).Text(en("SID_BYPASS_EQ"));
        add("vrbEqResetGeq" + s, Kind::Push).Tag(c).Text(en("SID_RESET_EQ"));
        add("rzbGeqSel" + s, Kind::BmpButton).Tag(c).Group(1, false).On(c == 0).Text(s);
        // Band names use two digits from 01 to 31, while the fader Tag counts from 0. Every band
        // fader starts at 120 of 0..240.
        for (int b = 0; b < 31; ++b) {
            const QString nn = QString::asprintf("%02d", b + 1);
            add("isGeqCh" + nn + s, Kind::Fader).Range(0, 240, 6).Tag(b).At(120);
            add("lbGeqGainCh" + nn + s, Kind::Label);
            add("lbGeqFreqCh" + nn + s, Kind::Label).Text(GeqFrequencyCaptions[b]);
        }
    }

    void output(int c)
    {
        const QString s = Suffix[c];

        // Routing and mix column.
        add("rzgMatrix" + s, Kind::Group);
        for (int source = 0; source < 2; ++source) {
            const QString l = Key(source);
            // Each output has one routing button and one mix control per input. The group is the
            // source index plus 1, and all may be up.
            add("rzb" + l + "Matrix" + s, Kind::BmpButton).Tag(source).Group(source + 1, true).Text("In" + l);
            add("udMixGain" + l + s, Kind::UpDown).Range(-280, 0).Tag(source);
            add("cvd" + l + "Matrix" + s, Kind::ValueBox).Tag(source).ReadOnly(false).Text("+0.0dB");
        }

        // Compressor strip and the output's meter on the Comp page.
        add("rzgComp" + s, Kind::Group);
        add("lbComp" + s, Kind::Label).Tag(c).Text(s);
        // All five compressor fields have a group, a label and an editable box. Ratio and knee are
        // up-downs, so their controls are listed after this loop.
        const struct { const char *field, *key; } comp[] = {{"Threshold", "SID_COMP_THRESHOLD"},
                                                             {"Attack", "SID_COMP_ATTACK"},
                                                             {"Release", "SID_COMP_RELEASE"},
                                                             {"Ratio", "SID_COMP_RATIO"},
                                                             {"Knee", "SID_COMP_KNEE"}};
        for (const auto &f : comp) {
            add(QString("rzgComp") + f.field + s, Kind::Group);
            add(QString("lbComp") + f.field + s, Kind::Label).Text(en(f.key));
            add(QString("cvdComp") + f.field + s, Kind::ValueBox).Tag(c).ReadOnly(false);
        }
        add("isCompThreshold" + s, Kind::Fader).Range(-180, 40, 10).Tag(c);
        add("isCompAttack" + s, Kind::Fader).Range(0, 998, 10).Tag(c);
        add("isCompRelease" + s, Kind::Fader).Range(9, 2999, 10).Tag(c);
        add("udCompRatio" + s, Kind::UpDown).Range(0, 15).Tag(c);
        add("udCompKnee" + s, Kind::UpDown).Range(0, 12).Tag(c);
        add("plLevelComp" + s, Kind::Panel);
        add("pbLevelComp" + s, Kind::Meter).Range(0, 8).At(0);
        add("pbLimitComp" + s, Kind::Meter).Range(0, 1).At(0);
        for (const QString &label : CompScale)
            add(label + "Comp" + s, Kind::Label);

        // Limiter strip, its hidden knee holder and the output's meter.
        add("rzgLimit" + s, Kind::Group);
        add("lbLimit" + s, Kind::Label).Tag(c).Text(s);
        const struct { const char *field, *key; int min, max; } limit[] = {
            {"Threshold", "SID_COMP_THRESHOLD", -180, 40}, {"Attack", "SID_COMP_ATTACK", 0, 998},
            {"Release", "SID_COMP_RELEASE", 9, 2999}};
        for (const auto &f : limit) {
            add(QString("rzgLimit") + f.field + s, Kind::Group);
            add(QString("lbLimit") + f.field + s, Kind::Label).Text(en(f.key));
            add(QString("isLimit") + f.field + s, Kind::Fader).Range(f.min, f.max, 10).Tag(c);
            add(QString("cvdLimit") + f.field + s, Kind::ValueBox).Tag(c).ReadOnly(false);
        }
        // The knee holder starts hidden. Its contents are left to the window, as the comment on
        // Shown says.
        add("rzgLimitKnee" + s, Kind::Group).Hidden();
        add("lbLimitKnee" + s, Kind::Label).Text(en("SID_COMP_KNEE")).Either();
        add("cvdLimitKnee" + s, Kind::ValueBox).Tag(c + 2).Either();
        add("udLimitKnee" + s, Kind::UpDown).Range(0, 12).Tag(c + 2).Either();
        add("plLevelLimit" + s, Kind::Panel);
        add("pbLevelLimit" + s, Kind::Meter).Range(0, 8).At(0);
        add("pbLimitLimit" + s, Kind::Meter).Range(0, 1).At(0);
        for (const QString &label : CompScale)
            add(label + "Limit" + s, Kind::Label);
    }

    void oncePerPage()
    {
        // Gain page.
        add("fftDrawGainIn", Kind::Plot).Tag(0);
        add("fftDrawGainOut", Kind::Plot).Tag(0);
        add("rzgFftShowChIn", Kind::Group);
        add("rzgFftShowChOut", Kind::Group);
        // On the Gain page only the InA toggle (c = 0) and the Out1 toggle (c = 2) start active.
        for (int c = 0; c < 6; ++c)
            add("vrbShow" + Key(c) + "Gain", Kind::Toggle).Tag(c).On(c == 0 || c == 2);
        add("lbFftGainIn", Kind::Label).Text(en("SID_IN"));
        add("lbFftGainOut", Kind::Label).Text(en("SID_OUT"));
        add("lbGainInput", Kind::Label).Text(en("SID_IN"));
        add("lbGainOutput", Kind::Label).Text(en("SID_OUT"));

        // Delay page.
        add("plFftDelayIn", Kind::Panel);
        add("plFftDelayOut", Kind::Panel);
        add("lbFftDelayIn", Kind::Label).Text(en("SID_IN_DELAY"));
        add("lbFftDelayOut", Kind::Label).Text(en("SID_OUT_DELAY"));
        add("lbDelayInput", Kind::Label).Text(en("SID_IN"));
        add("lbDelayOutput", Kind::Label).Text(en("SID_OUT"));
        add("lbDelayUnit", Kind::Label).Text(en("SID_DELAY_UNIT"));
        const char *const unitKeys[3] = {"SID_UNIT_MS", "SID_UNIT_M", "SID_UNIT_FT"};
        // The three delay-unit buttons share group 1, and the first one starts down.
        for (int u = 0; u < 3; ++u)
            add("rzbUnit" + QString::number(u), Kind::BmpButton)
                .Tag(u).Group(1, false).On(u == 0).Text(en(unitKeys[u]));

        // Matrix page.
        add("pbMatrix", Kind::PaintBox);

        // Transfer-curve pages: the plot with its starting points, titles and
        // the page meter with its nine scale labels.
        add("ipComp", Kind::Transfer).Curve({{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}}, {{19.8, 20.4}});
        add("lbCompName", Kind::Label).Text("Out 1  " + en("SID_COMP"));
        add("lbHeadCompOut", Kind::Label);
        add("plLevelCompOut", Kind::Panel);
        add("pbLevelCompOut", Kind::Meter).Range(0, 8).At(0);
        add("pbLimitCompOut", Kind::Meter).Range(0, 1).At(0);
        for (const QString &label : CompScale)
            add(label + "CompOut", Kind::Label);

        add("ipLimit", Kind::Transfer).Curve({{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}}, {{19.8, 20.4}});
        add("lbLimitName", Kind::Label).Text("Out 1  " + en("SID_LIMIT"));
        add("lbHeadLimitOut", Kind::Label);
        add("plLevelLimitOut", Kind::Panel);
        add("pbLevelLimitOut", Kind::Meter).Range(0, 8).At(0);
        add("pbLimitLimitOut", Kind::Meter).Range(0, 1).At(0);
        for (const QString &label : CompScale)
            add(label + "LimitOut", Kind::Label);

        add("ipGate", Kind::Transfer).Curve({{20, 20}, {-90, -90}, {-90, -100}}, {{-89.8, -90.4}});
        add("lbGateName", Kind::Label).Text("In A  " + en("SID_GATE"));
        add("lbHeadGateIn", Kind::Label);
        add("plLevelGateIn", Kind::Panel);
        add("pbLevelGateIn", Kind::Meter).Range(0, 9).At(0);
        for (const QString &label : GateScale)
            add(label + "GateIn", Kind::Label);
    }

    // Whatever the level polling writes or clears is on the window too.
    void meters()
    {
        QSet<QString> named;
        for (const Expect &row : m_rows)
            named.insert(row.name);
        for (const QString &name : LevelMeterResetNames()) {
            if (!named.contains(name))
                add(name, Kind::Meter);
        }
    }

    // Initialised before the constructor body runs, so en() can be used while rows are built.
    LanguageTable m_languages = LanguageTable::builtIn();
    std::deque<Expect> m_rows;
};

QString show(const QString &s) { return '"' + s + '"'; }

// Lists of different length never match. Otherwise each coordinate must agree within 1e-6.
bool samePoints(const Points &a, const Points &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i].x() - b[i].x()) > 1e-6 || std::abs(a[i].y() - b[i].y()) > 1e-6)
            return false;
    }
    return true;
}

// Writes the points as, for example, (20, 20) (-10, -10).
QString pointsText(const Points &points)
{
    QStringList parts;
    for (const QPointF &p : points)
        parts << QString("(%1, %2)").arg(p.x()).arg(p.y());
    return parts.join(' ');
}

// What the control holds of the fields a row can name; nothing when it is of
// another class.
struct Seen
{
    // Fields the control's kind does not fill stay empty, so a row that sets them fails against
    // that control.
    std::optional<int> min, max, pageSize, position;
    std::optional<bool> on, allowAllUp, readOnly;
    std::optional<QString> text;
    QStringList items;
    int bands = 0;
    std::array<Points, 2> points;
};

// Returns nothing when the object is not of the kind's class. Groups, panels, shapes, handles,
// paint boxes and plots are checked only for their class and return an empty Seen.
std::optional<Seen> look(const QObject *object, Kind kind)
{
    Seen seen;
    switch (kind) {
    case Kind::Label: {
        auto *w = qobject_cast<const QLabel *>(object);
        if (!w)
            return std::nullopt;
        seen.text = w->text();
        return seen;
    }
    case Kind::Fader: {
        auto *w = qobject_cast<const Fader *>(object);
        if (!w)
            return std::nullopt;
        seen.min = w->Min();
        seen.max = w->Max();
        seen.pageSize = w->pageStep();
        seen.position = w->Position();
        return seen;
    }
    case Kind::UpDown: {
        auto *w = qobject_cast<const UpDown *>(object);
        if (!w)
            return std::nullopt;
        seen.min = w->Min();
        seen.max = w->Max();
        seen.position = w->Position();
        return seen;
    }
    case Kind::ValueBox: {
        auto *w = qobject_cast<const ValueBox *>(object);
        if (!w)
            return std::nullopt;
        seen.text = w->Text();
        seen.readOnly = w->isReadOnly();
        return seen;
    }
    case Kind::BmpButton: {
        auto *w = qobject_cast<const BmpButton *>(object);
        if (!w)
            return std::nullopt;
        seen.on = w->Down();
        seen.allowAllUp = w->AllowAllUp();
        seen.text = w->Caption();
        return seen;
    }
    case Kind::ComboBox: {
        auto *w = qobject_cast<const ComboBox *>(object);
        if (!w)
            return std::nullopt;
        for (int i = 0; i < w->count(); ++i)
            seen.items << w->itemText(i);
        seen.position = w->ItemIndex();
        return seen;
    }
    case Kind::Radio: {
        auto *w = qobject_cast<const RadioButton *>(object);
        if (!w)
            return std::nullopt;
        seen.on = w->Checked();
        seen.text = w->text();
        return seen;
    }
    case Kind::Toggle: {
        auto *w = qobject_cast<const ToggleButton *>(object);
        if (!w)
            return std::nullopt;
        seen.on = w->Active();
        seen.text = w->Caption();
        return seen;
    }
    case Kind::Push: {
        auto *w = qobject_cast<const PushButton *>(object);
        if (!w)
            return std::nullopt;
        seen.text = w->Caption();
        return seen;
    }
    case Kind::BandTable: {
        auto *w = qobject_cast<const TMyPEQType8 *>(object);
        if (!w)
            return std::nullopt;
        seen.bands = w->GetChannelNumber();
        // For a band table, on holds whether its up-downs are visible.
        seen.on = w->GetUpdownVisable();
        return seen;
    }
    case Kind::Meter: {
        auto *w = qobject_cast<const LProgressBar *>(object);
        if (!w)
            return std::nullopt;
        seen.min = w->GetMin();
        seen.max = w->GetMax();
        seen.position = w->GetPosition();
        return seen;
    }
    case Kind::Transfer: {
        auto *w = qobject_cast<const TransferPlot *>(object);
        if (!w)
            return std::nullopt;
        seen.points = {w->Points(0), w->Points(1)};
        return seen;
    }
    case Kind::Timer: {
        auto *w = qobject_cast<const DeferredRedrawTimer *>(object);
        if (!w)
            return std::nullopt;
        seen.on = w->Enabled();
        // A timer's interval travels in the position field, which the Timer check reads.
        seen.position = w->Interval();
        return seen;
    }
    case Kind::Group: return qobject_cast<const GroupBox *>(object) ? std::optional(seen) : std::nullopt;
    case Kind::Panel: return qobject_cast<const Panel *>(object) ? std::optional(seen) : std::nullopt;
    case Kind::Shape: return qobject_cast<const RoundedShape *>(object) ? std::optional(seen) : std::nullopt;
    case Kind::Handle: return qobject_cast<const DelayHandle *>(object) ? std::optional(seen) : std::nullopt;
    case Kind::PaintBox: return qobject_cast<const PaintBox *>(object) ? std::optional(seen) : std::nullopt;
    case Kind::Plot: return qobject_cast<const LMyFFTDrawHpLp6dB *>(object) ? std::optional(seen) : std::nullopt;
    }
    return std::nullopt;
}

// Every way `object` differs from `row`, empty when it matches.
QStringList faultsOf(const QObject *object, const Expect &row)
{
    // A control that was not found gets this single fault, and nothing else is checked.
    if (!object)
        return {"missing"};
    const std::optional<Seen> seen = look(object, row.kind);
    // A control of the wrong class gets one fault naming both classes, since none of its fields
    // can be read.
    if (!seen)
        return {QString("is %1, expected %2").arg(object->metaObject()->className(), className(row.kind))};

    QStringList faults;
    const auto check = [&](bool ok, const QString &what) {
        if (!ok)
            faults << what;
    };
    if (row.min)
        check(seen->min == row.min && seen->max == row.max,
              QString("range %1..%2, expected %3..%4").arg(seen->min.value_or(0)).arg(seen->max.value_or(0))
                  .arg(*row.min).arg(*row.max));
    if (row.pageSize)
        check(seen->pageSize == row.pageSize,
              QString("page size %1, expected %2").arg(seen->pageSize.value_or(0)).arg(row.pageSize));
    if (row.tag)
        check(Tag(object) == *row.tag, QString("Tag %1, expected %2").arg(Tag(object)).arg(*row.tag));
    if (row.group)
        check(GroupIndex(object) == *row.group,
              QString("GroupIndex %1, expected %2").arg(GroupIndex(object)).arg(*row.group));
    if (row.allowAllUp)
        check(seen->allowAllUp == row.allowAllUp, QString("AllowAllUp %1").arg(seen->allowAllUp.value_or(false)));
    if (row.on)
        check(seen->on == row.on, QString("%1 at start").arg(*row.on ? "off" : "on"));
    if (row.position)
        check(seen->position == row.position,
              QString("position %1 at start, expected %2").arg(seen->position.value_or(-1)).arg(*row.position));
    if (row.text)
        check(seen->text == row.text,
              QString("text %1, expected %2").arg(show(seen->text.value_or(QString())), show(*row.text)));
    if (row.readOnly)
        check(seen->readOnly == row.readOnly,
              *row.readOnly ? "editable, expected read-only" : "read-only, expected editable");
    if (!row.items.isEmpty())
        check(seen->items == row.items, "items " + seen->items.join(", "));
    // Band-table rows always check the band count, and the table's up-downs must start hidden.
    if (row.kind == Kind::BandTable) {
        check(seen->bands == row.bands, QString("%1 bands, expected %2").arg(seen->bands).arg(row.bands));
        check(seen->on == false, "its up-downs are shown");
    }
    if (row.kind == Kind::Plot) {
        // look has already confirmed the class, so the static cast holds.
        const auto *plot = static_cast<const LMyFFTDrawHpLp6dB *>(object);
        check(plot->GetXMin() == 966 && plot->GetXMax() == 3840 && plot->GetYMin() == -18 && plot->GetYMax() == 18,
              QString("axes x %1..%2 y %3..%4, expected x 966..3840 y -18..18")
                  .arg(plot->GetXMin()).arg(plot->GetXMax()).arg(plot->GetYMin()).arg(plot->GetYMax()));
    }
    if (row.kind == Kind::Timer)
        check(seen->position == 1, QString("interval %1 ms, expected 1").arg(seen->position.value_or(0)));
    if (row.points) {
        for (int ch = 0; ch < 2; ++ch)
            check(samePoints(seen->points[ch], (*row.points)[ch]),
                  QString("channel %1 holds %2, expected %3")
                      .arg(ch)
                      .arg(pointsText(seen->points[ch]), pointsText((*row.points)[ch])));
    }
    // Visibility is judged against the direct parent only. A control inside a hidden page group
    // therefore still counts as shown, and objects with no parent widget are skipped.
    if (row.shown != Shown::Any) {
        if (auto *widget = qobject_cast<const QWidget *>(object); widget && widget->parentWidget()) {
            const bool visible = widget->isVisibleTo(widget->parentWidget());
            check(visible == (row.shown == Shown::Yes), visible ? "shown, expected hidden" : "hidden, expected shown");
        }
    }
    return faults;
}

// Members are built in order, so the runner and environment exist before the window that is given
// the environment. SetUp then creates the dialogs.
struct CatalogueFixture : ::testing::Test
{
    test::ScriptedRunner runner;
    test::InertEnvironment environment;
    TfmMain window{LanguageTable::builtIn(), environment, TfmMain::StartOptions{false}};

    void SetUp() override { window.CreateDialogs(); }

    // Searches recursively for the first object with exactly this name.
    const QObject *find(const QString &name) const { return window.findChild<QObject *>(name); }
};

TEST_F(CatalogueFixture, EveryControlTheEditorsFindByNameIsThereAsTheyExpectIt)
{
    const Catalogue catalogue;
    QSet<QString> names;
    for (const Expect &row : catalogue.rows()) {
        // Duplicate rows stop the test at once, because a duplicate would check the same control
        // twice.
        ASSERT_FALSE(names.contains(row.name)) << row.name.toStdString() << " is twice in the table";
        names.insert(row.name);
    }
    // Records the table size in the test report.
    RecordProperty("rows", int(catalogue.rows().size()));
    for (const Expect &row : catalogue.rows()) {
        // One failure per control, naming it and everything that is wrong with it.
        if (const QStringList faults = faultsOf(find(row.name), row); !faults.isEmpty())
            ADD_FAILURE() << row.name.toStdString() << ": " << faults.join("; ").toStdString();
    }
}

TEST_F(CatalogueFixture, NoTwoControlsShareAName)
{
    // The editors look names up ignoring letter case, so names that differ
    // only in case collide as well. Menu items (actions named like their
    // menus) and the dialogs' own controls are looked up elsewhere.
    QHash<QString, QStringList> byName;
    // Names starting with qt_, empty names and every action are skipped.
    for (const QObject *object : window.findChildren<QObject *>()) {
        const QString name = object->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || qobject_cast<const QAction *>(object))
            continue;
        bool inDialog = false;
        // The walk goes from the object itself up to, but not including, the window. Any dialog on
        // the way leaves the name out.
        for (const QObject *up = object; up && up != &window; up = up->parent())
            inDialog = inDialog || qobject_cast<const QDialog *>(up);
        if (!inDialog)
            byName[name.toLower()] << name + " (" + object->metaObject()->className() + ")";
    }
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        if (it.value().size() > 1)
            ADD_FAILURE() << "one name, several objects: " << it.value().join(", ").toStdString();
}

TEST_F(CatalogueFixture, TheGainPageIsShownAtStartWithItsButtonInLime)
{
    // Both groups of every page must be visible exactly when that page is current, and each page
    // button's caption must be in the current-page colour or the plain one.
    EXPECT_EQ(window.CurrentPage(), GainPage);
    for (int p = 0; p < 13; ++p) {
        const bool current = p == GainPage;
        for (const QString prefix : {"rzgFft", "rzgParam"}) {
            const QString name = prefix + PageSuffix[p];
            const auto *group = qobject_cast<const QWidget *>(find(name));
            if (!group || group->isVisibleTo(&window) != current)
                ADD_FAILURE() << name.toStdString() << (group ? (current ? ": not shown" : ": shown") : ": missing");
        }
        const QString button = QString("rzbMenu") + PageSuffix[p];
        const auto *menu = qobject_cast<const BmpButton *>(find(button));
        const QColor expected = current ? theme::CaptionCurrent : theme::Caption;
        if (!menu)
            ADD_FAILURE() << button.toStdString() << ": missing";
        else if (menu->CaptionColor() != expected)
            ADD_FAILURE() << button.toStdString() << ": caption colour " << menu->CaptionColor().name().toStdString()
                          << ", expected " << expected.name().toStdString();
    }
}

} // namespace
