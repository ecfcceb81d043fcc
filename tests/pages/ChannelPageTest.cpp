// The six channel pages: every control by its name with its class, range,
// page size, Tag, group and start state; the typed members are those same
// controls; the captions of both languages.
#include "PageLook.h"
#include "ui/QtPrinters.h"

#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/LProgressBar.h"
#include "curves/controls/TMyPEQType8.h"
#include "link/session/LevelMeters.h"
#include "model/Constants.h"
#include "pages/ChannelPage.h"
#include "widgets/BmpButton.h"
#include "widgets/ComboBox.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/RadioButton.h"
#include "widgets/Shapes.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace marlo;

namespace {

// Builds all six channel pages under one host, so every test sees each channel's controls
// together, through the raw pointers in page and by name through index.
struct Pages
{
    std::unique_ptr<QWidget> host = pagelook::MakeHost();
    // Page pointers indexed by channel 0 to 5; pages 0 and 1 are the inputs.
    std::array<ChannelPage *, 6> page{};
    // Name lookup over the host's controls, built once in the constructor.
    ControlIndex index;

    Pages()
    {
        for (int c = 0; c < 6; ++c)
            page[std::size_t(c)] = new ChannelPage(host.get(), c);
        // Rebuild runs only after all six pages exist, so lookups by name reach the controls of
        // each one.
        index.Rebuild(host.get());
        // Shown, as in the window: the band table makes its rows when it is
        // first laid out.
        host->show();
    }
};

// Short form of ChannelSuffix; every per-page control name here is a prefix plus this suffix.
QString suffix(int c) { return ChannelSuffix(c); }

// Expected range, page step and start position of one fader kind, the same on all six pages.
struct FaderRow
{
    const char *prefix;
    int min, max, page, start;
};

// isEqGain starts at 120, the middle of 0 to 240; isHighCutFreq starts at its top of 300 while
// isLowCutFreq starts at 0; isGain alone reaches below zero, from -280 to 120.
const FaderRow faders[] = {
    {"isEqFreq", 0, 300, 15, 0},   {"isEqBw", 0, 100, 5, 0},       {"isEqGain", 0, 240, 3, 120},
    {"isLowCutFreq", 0, 300, 15, 0}, {"isHighCutFreq", 0, 300, 15, 300}, {"isGain", -280, 120, 6, 0},
};

// Expected Tag and start text of one read-only value box.
struct BoxRow
{
    const char *prefix;
    bool channelTag; // display-only boxes carry 0
    const char *startText;
};

// Only cvdEqFreq carries the channel as its Tag; the start texts must match exactly, units
// included.
const BoxRow boxes[] = {
    {"cvdEqFreq", true, "19.7Hz"},     {"cvdEqBw", false, "0.4"},        {"cvdEqGain", false, "+0.0dB"},
    {"cvdLowCutFreq", false, "19.7Hz"}, {"cvdHighCutFreq", false, "20.16KHz"}, {"cvdGain", false, "+0.0dB"},
};

// A latching button's group index and drawn look.
struct LatchRow
{
    const char *prefix;
    int group;
    BmpButton::Look look;
};

// Three buttons share group 1 and mute alone uses group 2; the parent check further down needs
// those three under different parents.
const LatchRow latches[] = {
    {"rzbLowCutBypass", 1, BmpButton::Look::Amber},
    {"rzbHighCutBypass", 1, BmpButton::Look::Amber},
    {"rzbMute", 2, BmpButton::Look::Mute},
    {"rzbPhase", 1, BmpButton::Look::Amber},
};

TEST(ChannelPage, FadersBoxesButtonsAndListsByName)
{
    Pages pages;
    // CrossoverSlopeNames holds string_views, which need not end in a zero byte, so each one is
    // converted with its explicit length.
    const QStringList slopeNames = [] {
        QStringList names;
        for (std::string_view n : CrossoverSlopeNames)
            names << QString::fromLatin1(n.data(), qsizetype(n.size()));
        return names;
    }();
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(suffix(c).toStdString());
        for (const FaderRow &row : faders) {
            SCOPED_TRACE(row.prefix);
            auto *fader = pages.index.Find<Fader>(QLatin1String(row.prefix) + suffix(c));
            ASSERT_NE(fader, nullptr);
            EXPECT_EQ(fader->Min(), row.min);
            EXPECT_EQ(fader->Max(), row.max);
            EXPECT_EQ(fader->pageStep(), row.page);
            EXPECT_EQ(fader->Position(), row.start);
            EXPECT_EQ(fader->orientation(), Qt::Vertical);
            // Faders carry the page's channel number, 0 to 5, as their Tag.
            EXPECT_EQ(Tag(fader), c);
        }
        for (const BoxRow &row : boxes) {
            SCOPED_TRACE(row.prefix);
            auto *box = pages.index.Find<ValueBox>(QLatin1String(row.prefix) + suffix(c));
            ASSERT_NE(box, nullptr);
            // Every value box is read-only and shows its start text exactly.
            EXPECT_TRUE(box->isReadOnly());
            EXPECT_EQ(box->Text(), QLatin1String(row.startText));
            EXPECT_EQ(Tag(box), row.channelTag ? c : 0);
        }
        for (const LatchRow &row : latches) {
            SCOPED_TRACE(row.prefix);
            auto *button = pages.index.Find<BmpButton>(QLatin1String(row.prefix) + suffix(c));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(GroupIndex(button), row.group);
            // Each latch may be released and starts released.
            EXPECT_TRUE(button->AllowAllUp());
            EXPECT_FALSE(button->Down());
            EXPECT_EQ(button->look(), row.look);
            EXPECT_EQ(Tag(button), c);
        }
        // Latching buttons of one group index never share a parent: each
        // is a toggle of its own.
        QSet<QPair<QObject *, int>> groups;
        for (const LatchRow &row : latches) {
            auto *button = pages.index.Find<BmpButton>(QLatin1String(row.prefix) + suffix(c));
            // Here the low-cut bypass, high-cut bypass and phase buttons are all group 1, so any
            // two of them under one parent fail this check.
            EXPECT_FALSE(groups.contains({button->parent(), row.group})) << row.prefix;
            groups.insert({button->parent(), row.group});
        }
        // Both slope lists hold every name of CrossoverSlopeNames, in order.
        for (const char *prefix : {"rzcLowCutSlop", "rzcHighCutSlop"}) {
            SCOPED_TRACE(prefix);
            auto *list = pages.index.Find<ComboBox>(QLatin1String(prefix) + suffix(c));
            ASSERT_NE(list, nullptr);
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            EXPECT_EQ(items, slopeNames);
            // Both slope lists start at item 19.
            EXPECT_EQ(list->ItemIndex(), 19);
            EXPECT_EQ(Tag(list), c);
        }
    }
}

TEST(ChannelPage, EqualiserPlotAndViewControls)
{
    Pages pages;
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(suffix(c).toStdString());
        const QString s = suffix(c);
        // Input pages (0 and 1) have 8 bands, output pages 9.
        const int bands = c < 2 ? 8 : 9;

        auto *table = pages.index.Find<TMyPEQType8>(QStringLiteral("peqPeq") + s);
        ASSERT_NE(table, nullptr);
        // The band table reports its band count through GetChannelNumber.
        EXPECT_EQ(table->GetChannelNumber(), bands);
        // The band table's up/down buttons start hidden.
        EXPECT_FALSE(table->GetUpdownVisable());
        EXPECT_EQ(Tag(table), c);

        for (int n = 1; n <= 9; ++n) {
            SCOPED_TRACE(n);
            auto *button = pages.index.Find<BmpButton>(QStringLiteral("rzbEq%1").arg(n) + s);
            // A band beyond the page's count must not exist under any class, so FindObject is
            // used, which does not filter by type.
            if (n > bands) {
                EXPECT_EQ(pages.index.FindObject(QStringLiteral("rzbEq%1").arg(n) + s), nullptr);
                continue;
            }
            ASSERT_NE(button, nullptr);
            // Tag is the zero-based band number, while the caption is one-based.
            EXPECT_EQ(Tag(button), n - 1);
            // Group index c + 1 keeps each page's band buttons apart from other pages'; without
            // AllowAllUp one band stays down, band 1 at start.
            EXPECT_EQ(GroupIndex(button), c + 1);
            EXPECT_FALSE(button->AllowAllUp());
            EXPECT_EQ(button->Caption(), QString::number(n));
            EXPECT_EQ(button->Down(), n == 1);
            // All band buttons share rzbEq1's parent.
            EXPECT_EQ(button->parent(), pages.index.Find<BmpButton>(QStringLiteral("rzbEq1") + s)->parent());
        }

        auto *plot = pages.index.Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDraw") + s);
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(Tag(plot), c);
        // Plot axes run from 966 to 3840 on X and from -18 to 18 on Y.
        EXPECT_EQ(plot->GetXMin(), 966);
        EXPECT_EQ(plot->GetXMax(), 3840);
        EXPECT_EQ(plot->GetYMin(), -18);
        EXPECT_EQ(plot->GetYMax(), 18);
        // The plot sits directly in the rzgFft group box.
        EXPECT_EQ(plot->parent(), pages.index.FindObject(QStringLiteral("rzgFft") + s));

        auto *hint = pages.index.Find<QLabel>(QStringLiteral("lbFftParam") + s);
        ASSERT_NE(hint, nullptr);
        // The key hint starts hidden; ChannelPageLookTest shows it to check that it fits.
        EXPECT_TRUE(hint->isHidden());

        auto *magnitude = pages.index.Find<RadioButton>(QStringLiteral("rbShowGain") + s);
        auto *phase = pages.index.Find<RadioButton>(QStringLiteral("rbShowPhase") + s);
        ASSERT_NE(magnitude, nullptr);
        ASSERT_NE(phase, nullptr);
        EXPECT_EQ(magnitude->text(), QStringLiteral("Mag"));
        EXPECT_EQ(phase->text(), QStringLiteral("Phase"));
        // Magnitude is checked at start and phase is not; both captions are bold.
        EXPECT_TRUE(magnitude->Checked());
        EXPECT_FALSE(phase->Checked());
        EXPECT_TRUE(magnitude->font().bold());
        EXPECT_TRUE(phase->font().bold());
        EXPECT_EQ(Tag(magnitude), c);
        EXPECT_EQ(Tag(phase), c);

        for (const char *prefix : {"vrbEqBypass", "vrbEqReset"}) {
            auto *button = pages.index.Find<PushButton>(QLatin1String(prefix) + s);
            ASSERT_NE(button, nullptr) << prefix;
            EXPECT_EQ(Tag(button), c) << prefix;
        }
        // Show-all starts inactive.
        auto *showAll = pages.index.Find<ToggleButton>(QStringLiteral("vrbEqShowAll") + s);
        ASSERT_NE(showAll, nullptr);
        EXPECT_FALSE(showAll->Active());
        EXPECT_EQ(Tag(showAll), c);

        for (const char *prefix : {"rzgFft", "rzgParam", "rzgFftShowCh", "rzgGain"})
            EXPECT_NE(pages.index.Find<GroupBox>(QLatin1String(prefix) + s), nullptr) << prefix;
        // These two labels show the channel suffix itself, not a language text.
        for (const char *prefix : {"lbFftChannel", "lbGainName"}) {
            auto *label = pages.index.Find<QLabel>(QLatin1String(prefix) + s);
            ASSERT_NE(label, nullptr) << prefix;
            EXPECT_EQ(label->text(), s) << prefix;
        }
        // Only existence is checked here; CaptionsFollowTheLanguage compares their texts.
        for (const char *prefix : {"lbGain", "lbEqParam", "lbEqFreq", "lbEqBw", "lbEqGain", "lbEq", "lbLowCutFreq",
                                   "lbLowCutSlop", "lbHighCutFreq", "lbHighCutSlop"})
            EXPECT_NE(pages.index.Find<QLabel>(QLatin1String(prefix) + s), nullptr) << prefix;
        // The gain strip's buttons sit in the channel's own group box.
        for (const char *prefix : {"rzbMute", "rzbPhase"})
            EXPECT_EQ(pages.index.FindObject(QLatin1String(prefix) + s)->parent(),
                      pages.index.FindObject(QStringLiteral("rzgGain") + s))
                << prefix;
    }
}

TEST(ChannelPage, OverlayTogglesShowTheOtherChannelsOfTheSameKind)
{
    // One page and the overlay toggles it should build: each toggle's full name, with no suffix
    // added, and the Tag of the channel it shows.
    struct Row
    {
        int page;
        std::vector<std::pair<const char *, int>> toggles; // name, Tag
    };
    // Each input page shows only the other input; each output page shows the three other outputs,
    // tags 2 to 5 without its own.
    const Row rows[] = {
        {0, {{"vrbShowBInA", 1}}},
        {1, {{"vrbShowAInB", 0}}},
        {2, {{"vrbShow2Out1", 3}, {"vrbShow3Out1", 4}, {"vrbShow4Out1", 5}}},
        {3, {{"vrbShow1Out2", 2}, {"vrbShow3Out2", 4}, {"vrbShow4Out2", 5}}},
        {4, {{"vrbShow1Out3", 2}, {"vrbShow2Out3", 3}, {"vrbShow4Out3", 5}}},
        {5, {{"vrbShow1Out4", 2}, {"vrbShow2Out4", 3}, {"vrbShow3Out4", 4}}},
    };
    Pages pages;
    for (const Row &row : rows) {
        const ChannelPage &page = *pages.page[std::size_t(row.page)];
        SCOPED_TRACE(suffix(row.page).toStdString());
        // Counts the non-null slots of vrbShow, so a page that builds an extra toggle fails even
        // when the expected ones are found.
        int built = 0;
        for (ToggleButton *t : page.vrbShow)
            built += t != nullptr;
        EXPECT_EQ(built, int(row.toggles.size()));
        for (const auto &[name, tag] : row.toggles) {
            auto *toggle = pages.index.Find<ToggleButton>(QLatin1String(name));
            ASSERT_NE(toggle, nullptr) << name;
            EXPECT_EQ(Tag(toggle), tag) << name;
            EXPECT_FALSE(toggle->Active()) << name;
            EXPECT_EQ(toggle->parent(), page.rzgFftShowCh) << name;
            // vrbShow is indexed by the shown channel's Tag, e.g. page 3's vrbShow[4] is
            // vrbShow3Out2.
            EXPECT_EQ(page.vrbShow[std::size_t(tag)], toggle) << name;
        }
        // The toggles' group is named rzgFftShowChIn or rzgFftShowChOut plus the last character of
        // the page's suffix.
        const QString group = (row.page < 2 ? QStringLiteral("rzgFftShowChIn") : QStringLiteral("rzgFftShowChOut")) +
                              suffix(row.page).right(1);
        EXPECT_EQ(pages.index.FindObject(group), page.rzgFftShowCh);
    }
}

TEST(ChannelPage, EveryChannelPageMeterTheSessionDrivesExists)
{
    Pages pages;
    // The session resets every meter by name; those of the channel pages are
    // "pbLevel" and "pbLimit" + the channel suffix.
    int found = 0;
    // Names in LevelMeterResetNames that belong to no channel page are skipped; the count of the
    // kept ones is checked after the loop.
    for (const QString &name : LevelMeterResetNames()) {
        for (int c = 0; c < 6; ++c) {
            if (name != QStringLiteral("pbLevel") + suffix(c) && name != QStringLiteral("pbLimit") + suffix(c))
                continue;
            ++found;
            auto *meter = pages.index.Find<LProgressBar>(name);
            ASSERT_NE(meter, nullptr) << name.toStdString();
            // pbLimit names are one-segment lamps; a level meter gets as many segments as its
            // side's threshold table.
            const bool lamp = name.startsWith(QLatin1String("pbLimit"));
            // A level meter has one segment per threshold of its kind, a lamp one.
            const int segments = lamp ? 1 : c < 2 ? int(InputMeterThresholds.size()) : int(OutputMeterThresholds.size());
            EXPECT_EQ(meter->GetMax(), segments) << name.toStdString();
            EXPECT_EQ(meter->SegmentCount(), segments) << name.toStdString();
            EXPECT_EQ(meter->GetPosition(), 0) << name.toStdString();
        }
    }
    // One level meter per page and one limit lamp per output page.
    EXPECT_EQ(found, 6 + 4);
    // Input pages build no limit lamp, so the member stays null.
    EXPECT_EQ(pages.page[0]->pbLimit, nullptr);
    EXPECT_EQ(pages.page[1]->pbLimit, nullptr);
}

TEST(ChannelPage, TypedMembersAreTheNamedControls)
{
    Pages pages;
    for (int c = 0; c < 6; ++c) {
        const ChannelPage &p = *pages.page[std::size_t(c)];
        SCOPED_TRACE(suffix(c).toStdString());
        EXPECT_EQ(p.Channel(), c);
        EXPECT_EQ(p.IsInput(), c < 2);
        const std::vector<std::pair<const QObject *, const char *>> members = {
            {p.fftDraw, "fftDraw"},         {p.lbFftChannel, "lbFftChannel"},   {p.lbFftParam, "lbFftParam"},
            {p.rbShowGain, "rbShowGain"},   {p.rbShowPhase, "rbShowPhase"},     {p.vrbEqBypass, "vrbEqBypass"},
            {p.vrbEqReset, "vrbEqReset"},   {p.vrbEqShowAll, "vrbEqShowAll"},   {p.lbEq, "lbEq"},
            {p.peqPeq, "peqPeq"},           {p.lbEqParam, "lbEqParam"},         {p.lbEqFreq, "lbEqFreq"},
            {p.lbEqBw, "lbEqBw"},           {p.lbEqGain, "lbEqGain"},           {p.isEqFreq, "isEqFreq"},
            {p.isEqBw, "isEqBw"},           {p.isEqGain, "isEqGain"},           {p.cvdEqFreq, "cvdEqFreq"},
            {p.cvdEqBw, "cvdEqBw"},         {p.cvdEqGain, "cvdEqGain"},         {p.lbLowCutFreq, "lbLowCutFreq"},
            {p.isLowCutFreq, "isLowCutFreq"}, {p.cvdLowCutFreq, "cvdLowCutFreq"}, {p.lbLowCutSlop, "lbLowCutSlop"},
            {p.rzcLowCutSlop, "rzcLowCutSlop"}, {p.rzbLowCutBypass, "rzbLowCutBypass"},
            {p.lbHighCutFreq, "lbHighCutFreq"}, {p.isHighCutFreq, "isHighCutFreq"},
            {p.cvdHighCutFreq, "cvdHighCutFreq"}, {p.lbHighCutSlop, "lbHighCutSlop"},
            {p.rzcHighCutSlop, "rzcHighCutSlop"}, {p.rzbHighCutBypass, "rzbHighCutBypass"},
            {p.rzgGain, "rzgGain"},         {p.lbGainName, "lbGainName"},       {p.lbGain, "lbGain"},
            {p.isGain, "isGain"},           {p.cvdGain, "cvdGain"},             {p.rzbMute, "rzbMute"},
            {p.rzbPhase, "rzbPhase"},       {p.pbLevel, "pbLevel"},             {p.rzgFftShowCh, "rzgFftShowCh"},
        };
        // Each typed member must be the very object the name lookup finds.
        for (const auto &[member, prefix] : members)
            EXPECT_EQ(member, pages.index.FindObject(QLatin1String(prefix) + suffix(c))) << prefix;
        // Runs to MaxBands, so on input pages rzbEq[8] must be null, matching the missing rzbEq9
        // checked in EqualiserPlotAndViewControls.
        for (int band = 0; band < ChannelPage::MaxBands; ++band)
            EXPECT_EQ(p.rzbEq[std::size_t(band)], pages.index.FindObject(QStringLiteral("rzbEq%1").arg(band + 1) + suffix(c)))
                << band;
        // Null on input pages, where no pbLimit object exists.
        EXPECT_EQ(p.pbLimit, pages.index.FindObject(QStringLiteral("pbLimit") + suffix(c)));
    }
}

TEST(ChannelPage, NamesAreUniqueAcrossTheSixPages)
{
    Pages pages;
    QSet<QString> seen;
    // Names are compared in lower case, so two names that differ only in case fail too; empty
    // names and Qt's own qt_ names are skipped.
    for (const QObject *o : pages.host->findChildren<const QObject *>()) {
        if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString lower = o->objectName().toLower();
        EXPECT_FALSE(seen.contains(lower)) << o->objectName().toStdString();
        seen.insert(lower);
    }
}

TEST(ChannelPage, ControlsTheLayoutPassMovesStartAtItsBasePlaces)
{
    Pages pages;
    for (int c = 0; c < 6; ++c) {
        const ChannelPage &p = *pages.page[std::size_t(c)];
        SCOPED_TRACE(suffix(c).toStdString());
        // Base sizes and x positions are pinned on every page.
        EXPECT_EQ(p.fftDraw->width(), 1070);
        EXPECT_EQ(p.fftDraw->height(), 255);
        EXPECT_EQ(p.vrbEqBypass->x(), 776);
        EXPECT_EQ(p.vrbEqReset->x(), 857);
        EXPECT_EQ(p.vrbEqShowAll->x(), 934);
        // The overlay group sits at x 500 on input pages and 460 on output pages.
        EXPECT_EQ(p.rzgFftShowCh->x(), c < 2 ? 500 : 460);
        // The two group boxes' geometries are the same on every page.
        EXPECT_EQ(p.rzgFft()->geometry(), QRect(0, 0, 1112, 284));
        EXPECT_EQ(p.rzgParam()->geometry(), QRect(20, 292, 1072, 288));
    }
}

TEST(ChannelPage, CaptionsFollowTheLanguage)
{
    // (control prefix, key); the phase button's key follows its Down state.
    const std::vector<std::pair<const char *, const char *>> captions = {
        {"lbFftParam", "SID_PARAM_KEY"},  {"lbGain", "SID_GAIN"},         {"rzbMute", "SID_MUTE"},
        {"lbEqParam", "SID_EQ_PARAM"},    {"lbEqFreq", "SID_EQ_FREQ"},     {"lbEqBw", "SID_EQ_BW"},
        {"lbEqGain", "SID_EQ_GAIN"},      {"lbEq", "SID_EQ_PARAM_TITLE"},  {"lbLowCutFreq", "SID_HPF"},
        {"lbLowCutSlop", "SID_HLP_SLOP"}, {"rzbLowCutBypass", "SID_HLP_BYPASS"}, {"lbHighCutFreq", "SID_LPF"},
        {"lbHighCutSlop", "SID_HLP_SLOP"}, {"rzbHighCutBypass", "SID_HLP_BYPASS"},
        {"vrbEqShowAll", "SID_SHOW_ALL_EQ"}, {"vrbEqReset", "SID_RESET_EQ"}, {"vrbEqBypass", "SID_BYPASS_EQ"},
    };
    // Reads the text of a label or a button; anything else, or a null from a failed lookup
    // (qobject_cast passes null through), yields a placeholder that fails the comparison instead
    // of crashing.
    auto captionOf = [](const QObject *o) {
        if (auto *label = qobject_cast<const QLabel *>(o))
            return label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(o))
            return button->text();
        return QStringLiteral("<no caption>");
    };
    Pages pages;
    // Out2 starts inverted, so both phase captions are seen in each language.
    pages.page[3]->rzbPhase->SetDown(true);
    // Chinese is applied first and English second, so the English pass also shows that texts are
    // replaced, not kept from start.
    for (const QString &language : {LanguageTable::ChineseGB, LanguageTable::English}) {
        SCOPED_TRACE(language.toStdString());
        // The same table is applied to every page and gives the expected texts.
        const pagelook::TableLookup texts(language);
        auto text = [&](const char *key) { return texts.GetLanguageText(QLatin1String(key)); };
        for (ChannelPage *page : pages.page)
            page->ApplyLanguage(texts);
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE(suffix(c).toStdString());
            for (const auto &[prefix, key] : captions)
                EXPECT_EQ(captionOf(pages.index.FindObject(QLatin1String(prefix) + suffix(c))), text(key)) << prefix;
            const ChannelPage &p = *pages.page[std::size_t(c)];
            // Page 3 is down, so its phase caption uses SID_PHASE_ON while the others stay on
            // SID_PHASE_OFF.
            EXPECT_EQ(p.rzbPhase->Caption(), text(c == 3 ? "SID_PHASE_ON" : "SID_PHASE_OFF"));
            // Texts that are no language's stay as they are.
            EXPECT_EQ(p.rbShowGain->text(), QStringLiteral("Mag"));
            // The channel label keeps the suffix in every language.
            EXPECT_EQ(p.lbFftChannel->text(), suffix(c));
            // The band table's type lists and bypass buttons, in the shown rows.
            for (int band = 0; band < p.BandCount(); ++band) {
                // Only the rows the page shows, 0 to BandCount() - 1, are checked.
                const QComboBox *types = p.peqPeq->TypeBox(band);
                ASSERT_NE(types, nullptr) << band;
                // Each type list has 9 items, keyed SID_EQ_TYPE0 to SID_EQ_TYPE8.
                ASSERT_EQ(types->count(), 9);
                for (int type = 0; type < 9; ++type)
                    EXPECT_EQ(types->itemText(type), texts.GetLanguageText(QStringLiteral("SID_EQ_TYPE%1").arg(type)));
                // Every row's bypass button takes SID_EQ_BYPASS.
                EXPECT_EQ(p.peqPeq->BypassButton(band)->text(), text("SID_EQ_BYPASS"));
            }
        }
    }
}

} // namespace
