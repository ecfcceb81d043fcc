// Each channel page at the design size in both languages: no visible caption
// is cut, no visible controls overlap or stick out of their group, and a PNG
// of each page is written for a person to look at.
#include "PageLook.h"
#include "ui/QtPrinters.h"

#include "curves/controls/TMyPEQType8.h"
#include "pages/ChannelPage.h"
#include "support/LookChecks.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/RadioButton.h"
#include "widgets/Theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace marlo;

namespace {

class ChannelPageLook : public ::testing::TestWithParam<int>
{
};

// The widest texts the editors write into the value boxes.
const std::vector<std::pair<const char *, QStringList>> WidestTexts = {
    {"cvdEqFreq", {" 977.2Hz", "20.16KHz", "19.70KHz"}},
    {"cvdEqBw", {"128.00", "0.40"}},
    {"cvdEqGain", {"-12.0dB", "+12.0dB"}},
    {"cvdLowCutFreq", {" 977.2Hz", "20.16KHz", "19.70KHz"}},
    {"cvdHighCutFreq", {" 977.2Hz", "20.16KHz", "19.70KHz"}},
    {"cvdGain", {"-60.0dB", "-20.5dB", "+12.0dB"}},
};

// Every value box at each of its widest texts, then back to its start text.
QStringList clippedAtWidestValues(ChannelPage &page)
{
    QStringList clipped;
    for (const auto &[prefix, texts] : WidestTexts) {
        auto *box = page.findChild<QLineEdit *>(QLatin1String(prefix) + ChannelSuffix(page.Channel()));
        if (!box) {
            clipped << QLatin1String(prefix) + QStringLiteral(" missing");
            continue;
        }
        const QString start = box->text();
        for (const QString &text : texts) {
            box->setText(text);
            clipped << test::ClippedCaptions(page).filter(box->objectName());
        }
        box->setText(start);
    }
    // The band table's first row at its widest values.
    page.peqPeq->SetEqParamValue(0, 20160.0, 100, -12.0, 2, true);
    clipped << test::ClippedCaptions(*page.peqPeq);
    page.peqPeq->SetEqParamValue(0, 1000.0, 35, 0.0, 0, false);
    return clipped;
}

TEST_P(ChannelPageLook, FitsInBothLanguages)
{
    const int channel = GetParam();
    auto host = pagelook::MakeHost();
    auto *page = new ChannelPage(host.get(), channel);
    page->setGeometry(QRect(QPoint(0, 0), host->size()));
    host->show();

    for (const QString &language : {LanguageTable::English, LanguageTable::ChineseGB}) {
        SCOPED_TRACE(language.toStdString());
        page->ApplyLanguage(pagelook::TableLookup(language));
        // The key hint is shown once a band is selected: it must fit then.
        page->lbFftParam->setVisible(true);
        for (bool inverted : {false, true}) {
            page->rzbPhase->SetDown(inverted);
            page->ApplyLanguage(pagelook::TableLookup(language));
            EXPECT_EQ(test::ClippedCaptions(*page), QStringList{});
            EXPECT_EQ(clippedAtWidestValues(*page), QStringList{});
        }
        EXPECT_EQ(test::OverlapsAndOverhangs(*page), QStringList{});

        page->rzbPhase->SetDown(false);
        page->ApplyLanguage(pagelook::TableLookup(language));
        const QString file = QStringLiteral("%1/channel-page-%2-%3.png")
                                 .arg(pagelook::ScreenshotDir(), ChannelSuffix(channel), language.toLower());
        EXPECT_TRUE(host->grab().save(file)) << file.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryChannel, ChannelPageLook, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return ChannelSuffix(info.param).toStdString();
                         });

} // namespace

namespace {

// How many pixels of `w` as drawn on screen come within a small distance
// of `colour`.
int pixelsNear(QWidget *w, const QColor &colour)
{
    const QImage image = w->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                24)
                ++count;
        }
    return count;
}

TEST(ChannelPageLook, ViewCaptionsAndBandNumbersKeepTheirColoursUnderTheWindowSheet)
{
    auto host = pagelook::MakeHost();
    auto *page = new ChannelPage(host.get(), 2);
    page->setGeometry(QRect(QPoint(0, 0), host->size()));
    host->show();
    // Magnitude is the view at start.
    EXPECT_GT(pixelsNear(page->rbShowGain, theme::ViewShown), 0);
    EXPECT_EQ(pixelsNear(page->rbShowPhase, theme::ViewShown), 0);
    EXPECT_GT(pixelsNear(page->rbShowPhase, theme::ViewNotShown), 0);
    ChannelPage::MarkShownView(page->rbShowPhase, page->rbShowGain);
    EXPECT_EQ(pixelsNear(page->rbShowGain, theme::ViewShown), 0);
    EXPECT_GT(pixelsNear(page->rbShowPhase, theme::ViewShown), 0);
    // Band 1's number in the first band colour, not in the caption white.
    QLabel *number = page->peqPeq->BandNumberLabel(0);
    ASSERT_NE(number, nullptr);
    EXPECT_GT(pixelsNear(number, page->peqPeq->BandNumberColor(0)), 0);
    EXPECT_EQ(pixelsNear(number, theme::Caption), 0);
}

} // namespace
