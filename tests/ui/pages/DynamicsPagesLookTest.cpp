// The Gate, Comp, Limit and GEQ pages as the user sees them at the design
// size, in English and in Simplified Chinese: every visible caption fits its
// control with the window's font, value texts at their widest too, no two
// visible neighbours overlap and nothing sticks out of its parent. Each page
// is also saved as a picture for a look by eye.

#include "DynamicsPageRig.h"
#include "controls/BmpButton.h"
#include "controls/ValueBox.h"
#include "controls/VrButtons.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <gtest/gtest.h>

#include <set>

using namespace marlo;

namespace {

// The widest texts the editors write, per control name pattern.
struct WidestText
{
    // Matched with QRegularExpression against each object name, so only the ^ and $ anchors keep a
    // pattern from matching inside a longer name.
    const char *pattern;
    QStringList texts; // the first stays shown in the picture
};

// An object name may match more than one entry; each matching entry's texts are all tried on that
// widget.
const std::vector<WidestText> WidestTexts = {
    {"^cvdGateThreshold", {"-90.0dB", "+0.0dB", "-10.5dB"}},
    {"^cvd(Comp|Limit)Threshold", {"+20.0dB", "-90.0dB", "-10.5dB"}},
    {"^cvd(Gate|Comp|Limit)(Attack|Hold)", {"999ms", " 50ms"}},
    {"^cvd(Gate|Comp|Limit)Release", {"3000ms"}},
    {"^cvdCompRatio", {"1:1.0", "Limit", "1:20", "1:10"}},
    {"^cvd(Comp|Limit)Knee", {"12dB"}},
    {"^lbGeqGainCh", {"+ 0.0", "+12.0", "-12.0"}},
    {"^lbHeadGateIn$", {"In B"}},
    {"^lbHead(CompOut|LimitOut)$", {"Out 4"}},
};

// Stacked on purpose: one input's pair of groups covers the other's.
const std::set<QString> StackedSiblings = {"rzgFftGeqInA", "rzgFftGeqInB", "rzgGeqInA", "rzgGeqInB"};

// Only labels, line edits and buttons carry a caption; any other widget yields an empty string,
// which clippedCaptions skips.
QString captionOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *box = qobject_cast<const QLineEdit *>(w))
        return box->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return {};
}

// The room a control leaves its text.
QSize textRoom(const QWidget *w)
{
    // For a line edit with frame width 1 and a 60x20 contents rect, the room is 60 - 2*(1+2) = 54
    // wide and 20 - 2 = 18 high.
    if (auto *box = qobject_cast<const QLineEdit *>(w)) {
        // The line edit's own 2 px side margins inside its frame.
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        return box->contentsRect().size() - QSize(2 * (frame + 2), 2 * frame);
    }
    // Buttons get a fixed allowance of 4 px per side across and 2 px per side down: a 40x20 button
    // leaves 32x16.
    if (qobject_cast<const QAbstractButton *>(w))
        return w->size() - QSize(8, 4);
    // A label's contents rect already leaves out its frame and margins.
    return w->contentsRect().size();
}

// Each line starts with the object name and a space; the per-widget filter in the test depends on
// that prefix.
QStringList clippedCaptions(const QWidget *page)
{
    QStringList clipped;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        const QString text = captionOf(w);
        // isVisibleTo(page) judges visibility relative to the page, so a control its page hides is
        // skipped even while the window is shown.
        if (text.isEmpty() || !w->isVisibleTo(page))
            continue;
        const QFontMetrics metrics(w->font());
        // The width is the single-line advance and the height the bounding box, so a caption that
        // wraps or breaks lines is measured as one line.
        const QSize need(metrics.horizontalAdvance(text), metrics.boundingRect(text).height());
        const QSize room = textRoom(w);
        if (need.width() > room.width() || need.height() > room.height())
            clipped << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                           .arg(w->objectName(), text)
                           .arg(need.width())
                           .arg(need.height())
                           .arg(room.width())
                           .arg(room.height());
    }
    return clipped;
}

// Returns one line for each named visible widget that leaves its parent's rect and for each
// overlapping pair of named visible siblings.
QStringList misplacedWidgets(const QWidget *page)
{
    QStringList found;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page) || w->objectName().isEmpty())
            continue;
        const QWidget *parent = w->parentWidget();
        // Both rects are in the parent's coordinates, so a child touching the parent's edge from
        // inside still passes.
        if (!parent->rect().contains(w->geometry()))
            found << w->objectName() + QStringLiteral(" sticks out of ") + parent->objectName();
        for (const QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The pointer comparison makes each pair of siblings compared once, from the lower
            // address, so an overlap is reported a single time.
            if (sibling <= w || !sibling->isVisibleTo(page) || sibling->objectName().isEmpty())
                continue;
            // The pair is let through only when both names are in StackedSiblings.
            if (StackedSiblings.count(w->objectName()) && StackedSiblings.count(sibling->objectName()))
                continue;
            if (w->geometry().intersects(sibling->geometry()))
                found << w->objectName() + QStringLiteral(" overlaps ") + sibling->objectName();
        }
    }
    return found;
}

struct LookCase
{
    const char *pageName;
    QString language;
};

// Lets gtest print a case as its page and language instead of raw bytes.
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

    // The page is found by the object name "page" plus the case's page name, e.g. "pageGate".
    Page *page = nullptr;
    for (Page *candidate : rig.pages())
        if (candidate->objectName() == QStringLiteral("page") + QString::fromLatin1(look.pageName))
            page = candidate;
    ASSERT_NE(page, nullptr);
    // Both the page and its area are shown so that the visibility checks and the grab see what a
    // user would.
    page->show();
    rig.area.show();

    QStringList clipped;
    for (const WidestText &widest : WidestTexts) {
        const QRegularExpression pattern(QString::fromLatin1(widest.pattern));
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!pattern.match(w->objectName()).hasMatch())
                continue;
            // Texts go in from last to first, so each widget ends holding its entry's first text
            // for the final pass and the picture.
            for (auto it = widest.texts.rbegin(); it != widest.texts.rend(); ++it) {
                if (auto *label = qobject_cast<QLabel *>(w))
                    label->setText(*it);
                else if (auto *box = qobject_cast<QLineEdit *>(w))
                    box->setText(*it);
                // Only this widget's lines are kept here; the others are collected by the pass
                // after the loop.
                clipped << clippedCaptions(page).filter(w->objectName() + QLatin1Char(' '));
            }
        }
    }
    clipped << clippedCaptions(page);
    // The final pass finds again any widget still clipped at its first text, which the loop
    // already recorded.
    clipped.removeDuplicates();
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();

    const QStringList misplaced = misplacedWidgets(page);
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(QLatin1Char('\n')).toStdString();

    const QString dir = QStringLiteral(MARLO_SCREENSHOT_DIR);
    // The folder comes from the build and is created if it is missing; the test stops if it cannot
    // be.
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
                             // The test name joins the page name and the language string, e.g.
                             // Gate followed by the language.
                             return std::string(info.param.pageName) + info.param.language.toStdString();
                         });

} // namespace
