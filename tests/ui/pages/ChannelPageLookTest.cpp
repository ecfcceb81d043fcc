// Each channel page at the design size in both languages: no visible caption
// is cut, no visible controls overlap or stick out of their group, and a PNG
// of each page is written for a person to look at.
#include "PageLook.h"
#include "../QtPrinters.h"

#include "controls/BmpButton.h"
#include "controls/ControlTags.h"
#include "pages/ChannelPage.h"

#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace marlo;

namespace {

class ChannelPageLook : public ::testing::TestWithParam<int>
{
};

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
            EXPECT_EQ(pagelook::ClippedCaptions(page), QStringList{});
        }
        EXPECT_EQ(pagelook::OverlapsAndOverhangs(page), QStringList{});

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
