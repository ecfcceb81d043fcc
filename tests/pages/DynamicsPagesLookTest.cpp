// The Gate, Comp, Limit and GEQ pages as the user sees them at the design
// size, in English and in Simplified Chinese: every visible caption fits its
// control with the window's font, value texts at their widest too, every
// character has a glyph, no two visible neighbours overlap and nothing
// sticks out of its parent. Each page is also saved as a picture for a look
// by eye.

#include "DynamicsPageRig.h"
#include "support/LookChecks.h"
#include "widgets/BmpButton.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <set>

using namespace marlo;

namespace {

// The widest texts the editors write, per control name pattern; the first
// stays shown in the picture.
std::vector<test::WidestTexts> widestTexts()
{
    const auto names = [](const char *pattern) { return QRegularExpression(QString::fromLatin1(pattern)); };
    return {
        {names("^cvdGateThreshold"), {"-90.0dB", "+0.0dB", "-10.5dB"}},
        {names("^cvd(Comp|Limit)Threshold"), {"+20.0dB", "-90.0dB", "-10.5dB"}},
        {names("^cvd(Gate|Comp|Limit)(Attack|Hold)"), {"999ms", " 50ms"}},
        {names("^cvd(Gate|Comp|Limit)Release"), {"3000ms"}},
        {names("^cvdCompRatio"), {"1:1.0", "Limit", "1:20", "1:10"}},
        {names("^cvd(Comp|Limit)Knee"), {"12dB"}},
        {names("^lbGeqGainCh"), {"+ 0.0", "+12.0", "-12.0"}},
        {names("^lbHeadGateIn$"), {"In B"}},
        {names("^lbHead(CompOut|LimitOut)$"), {"Out 4"}},
    };
}

// Stacked on purpose: one input's pair of groups covers the other's.
bool stackedOnPurpose(const QWidget &a, const QWidget &b)
{
    static const std::set<QString> stacked = {"rzgFftGeqInA", "rzgFftGeqInB", "rzgGeqInA", "rzgGeqInB"};
    return stacked.count(a.objectName()) && stacked.count(b.objectName());
}

struct LookCase
{
    const char *pageName;
    QString language;
};

void PrintTo(const LookCase &look, std::ostream *out)
{
    *out << look.pageName << ' ' << look.language.toStdString();
}

class DynamicsPagesLook : public ::testing::TestWithParam<LookCase>
{
};

TEST_P(DynamicsPagesLook, CaptionsFitAndNothingOverlaps)
{
    const LookCase &look = GetParam();
    test::DynamicsPages rig;
    const test::TableLookup texts(look.language);
    // The titles at their longest channel names.
    rig.gate->SetPageChannel(1);
    rig.comp->SetPageChannel(5);
    rig.limit->SetPageChannel(5);
    rig.applyLanguage(texts);
    rig.gate->SetStartPoints();
    rig.comp->SetStartPoints();
    rig.limit->SetStartPoints();

    Page *page = nullptr;
    for (Page *candidate : rig.pages())
        if (candidate->objectName() == QStringLiteral("page") + QString::fromLatin1(look.pageName))
            page = candidate;
    ASSERT_NE(page, nullptr);
    page->show();
    rig.area.show();

    const std::vector<test::WidestTexts> widest = widestTexts();
    for (const test::WidestTexts &texts : widest) {
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!texts.names.match(w->objectName()).hasMatch())
                continue;
            if (auto *label = qobject_cast<QLabel *>(w))
                label->setText(texts.texts.first());
            else if (auto *box = qobject_cast<QLineEdit *>(w))
                box->setText(texts.texts.first());
        }
    }
    const QStringList clipped = test::ClippedCaptions(*page, widest);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
    const QStringList missing = test::MissingGlyphs(*page, widest);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();

    const QStringList misplaced = test::OverlapsAndOverhangs(*page, stackedOnPurpose);
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(QLatin1Char('\n')).toStdString();

    const QString dir = QStringLiteral(MARLO_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString file = QStringLiteral("%1/page%2-%3.png").arg(dir, QString::fromLatin1(look.pageName), look.language);
    EXPECT_TRUE(rig.area.grab().save(file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DynamicsPagesLook,
                         ::testing::Values(LookCase{"Gate", LanguageTable::English},
                                           LookCase{"Gate", LanguageTable::ChineseGB},
                                           LookCase{"Comp", LanguageTable::English},
                                           LookCase{"Comp", LanguageTable::ChineseGB},
                                           LookCase{"Limit", LanguageTable::English},
                                           LookCase{"Limit", LanguageTable::ChineseGB},
                                           LookCase{"Geq", LanguageTable::English},
                                           LookCase{"Geq", LanguageTable::ChineseGB}),
                         [](const auto &info) {
                             return std::string(info.param.pageName) + info.param.language.toStdString();
                         });

} // namespace
