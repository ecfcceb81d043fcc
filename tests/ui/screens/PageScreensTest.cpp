// Every page of the main window as a person sees it, on a real X display
// (Xvfb), at the design size in both languages. Each page is saved as a PNG
// beside the test for a look by eye.

#include "InertEnvironment.h"
#include "ScriptedRunner.h"
#include "TfmMain.h"
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "pages/Page.h"
#include "support/LookChecks.h"
#include "widgets/BmpButton.h"
#include "widgets/Theme.h"

#include <QAction>
#include <QRegularExpression>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace marlo;

namespace {

QString screenshotDir()
{
    const QString dir = qEnvironmentVariable("MARLO_SCREENSHOT_DIR", QStringLiteral(MARLO_SCREENSHOT_DIR));
    QDir().mkpath(dir);
    return dir;
}

// Controls that lie on one another by design: a text over its cell or line,
// a handle on its line, the preset bar over the main area's foot, the two
// inputs' graphic-equaliser groups stacked (the shown one in front), and the
// routing drawing, whose right edge meets the output rows.
bool byDesign(const QWidget &a, const QWidget &b)
{
    static const QRegularExpression names(QStringLiteral(
        "^(lbMatrix\\w+|spMatrix\\w+|lbDelayLine\\w+|imDelay\\w+|lbFftDelayTime\\w+|lbDelayShow\\w+"
        "|im\\w+Base|pageStack|plFftDelay\\w+|lbFftDelay\\w+|rzgPreset|pbMatrix|rzgGeqIn\\w|rzgFftGeqIn\\w)$"));
    return names.match(a.objectName()).hasMatch() || names.match(b.objectName()).hasMatch();
}

QString join(const QStringList &list)
{
    return list.join(QStringLiteral("\n  "));
}

struct PageScreens : ::testing::Test
{
    test::ScriptedRunner runner;
    test::InertEnvironment environment;
    TfmMain window{LanguageTable::builtIn(), environment, TfmMain::StartOptions{false}};

    void SetUp() override
    {
        window.CreateDialogs();
        window.show();
        window.resize(1118, 720);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void showPage(int page)
    {
        window.rzbMenuInAClick(window.PageButton(page));
        QCoreApplication::processEvents();
    }

    void setLanguage(const char *item)
    {
        window.menuItem(QString::fromLatin1(item))->trigger();
        QCoreApplication::processEvents();
    }

    QWidget &canvas() const { return *window.findChild<QWidget *>(QStringLiteral("canvas")); }
};

TEST_F(PageScreens, EveryPageReadsCleanlyInBothLanguages)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under Xvfb";
    struct Language
    {
        const char *item;
        const char *tag;
    };
    for (const Language language : {Language{"English", "en"}, Language{"ChineseSimplified", "zh"}}) {
        setLanguage(language.item);
        for (int page = 0; page < PageCount; ++page) {
            // The Gain page is shown at start; each page is reached by a switch.
            showPage(page == PageGain ? PageDelay : PageGain);
            showPage(page);
            const QString name = PageGroupSuffix(page);
            SCOPED_TRACE(QStringLiteral("%1 page, %2").arg(name, QLatin1String(language.tag)).toStdString());

            const QString file = QStringLiteral("%1/page-%2-%3.png").arg(screenshotDir(), name, QLatin1String(language.tag));
            EXPECT_TRUE(window.grab().save(file)) << file.toStdString();

            EXPECT_EQ(window.CurrentPage(), page);
            EXPECT_EQ(window.PageButton(page)->CaptionColor(), theme::CaptionCurrent);
            auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());

            const QStringList clipped = test::ClippedCaptions(canvas());
            EXPECT_TRUE(clipped.isEmpty()) << "clipped:\n  " << join(clipped).toStdString();
            const QStringList missing = test::MissingGlyphs(canvas());
            EXPECT_TRUE(missing.isEmpty()) << "missing glyphs:\n  " << join(missing).toStdString();
            const QStringList overlapping = test::OverlapsAndOverhangs(canvas(), byDesign);
            EXPECT_TRUE(overlapping.isEmpty()) << "overlapping:\n  " << join(overlapping).toStdString();
        }
    }
}

TEST_F(PageScreens, TheGainPageStartsWithTheCurvesOfInAAndOut1)
{
    int points = 0;
    auto *inputs = window.findChild<LMyFFTDrawHpLp6dB *>(QStringLiteral("fftDrawGainIn"));
    auto *outputs = window.findChild<LMyFFTDrawHpLp6dB *>(QStringLiteral("fftDrawGainOut"));
    ASSERT_TRUE(inputs && outputs);
    EXPECT_TRUE(inputs->GetPlotNumPoints(points, 0));
    EXPECT_FALSE(inputs->GetPlotNumPoints(points, 1));
    EXPECT_TRUE(outputs->GetPlotNumPoints(points, 2));
    EXPECT_FALSE(outputs->GetPlotNumPoints(points, 3));
}

} // namespace
