// Every dialog as a person sees it, in English and in Chinese: no caption cut
// off, no character drawn as an empty box, no control lying on another; the
// pictures are left in build/screenshots/dialogs.

#include "InertEnvironment.h"
#include "PresetListDialog.h"
#include "ScriptedRunner.h"
#include "TfmMain.h"
#include "TfmRs232Code.h"
#include "TfmStoreName.h"
#include "support/LookChecks.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace marlo;
using namespace marlo::test;

namespace {

TEST(DialogScreens, EveryDialogReadsWholeInBothLanguages)
{
    ScriptedRunner runner;
    InertEnvironment environment;
    TfmMain window{LanguageTable::builtIn(), environment, TfmMain::StartOptions{false}};
    window.CreateDialogs();
    const QString folder = QStringLiteral(MARLO_SCREENSHOT_DIR "/dialogs");
    ASSERT_TRUE(QDir().mkpath(folder));

    struct Shot
    {
        const char *name;
        bool checkOverlaps;
    };
    // The code tables lay their pictures over the text by design; the lists
    // and the memo hold Qt's own item views.
    const Shot shots[] = {
        {"fmLinkSel", true},     {"fmCopy", true},         {"fmTest", true},          {"fmFactory", true},
        {"fmAbout", true},       {"fmChNameList", true},   {"fmChannelName", true},   {"fmStorePreset", false},
        {"fmRecallPreset", false}, {"fmMemo", false},     {"fmRs232CodeEnglish", false}, {"fmRs232Code", false},
    };
    for (const char *language : {"English", "ChineseSimplified"}) {
        window.menuItem(language)->trigger();
        window.fmRecallPreset()->SetPresetName(7, "现场演出");
        for (const Shot &shot : shots) {
            SCOPED_TRACE(std::string(shot.name) + " " + language);
            auto *dialog = window.findChild<QDialog *>(QString::fromLatin1(shot.name));
            ASSERT_TRUE(dialog);
            dialog->show();
            QCoreApplication::processEvents();
            EXPECT_EQ(ClippedCaptions(*dialog), QStringList());
            EXPECT_EQ(MissingGlyphs(*dialog), QStringList());
            if (shot.checkOverlaps)
                EXPECT_EQ(OverlapsAndOverhangs(*dialog), QStringList());
            EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/%1-%2.png").arg(shot.name, language)));
            // The whole code document, not only the part in view, page by page
            // (it does not change with the editor's language).
            auto *table = qobject_cast<TfmRs232Code *>(dialog);
            if (table && QString::fromLatin1(language) == QLatin1String("English")) {
                QWidget *document = table->ScrollArea()->widget();
                constexpr int PageHeight = 900;
                for (int top = 0, page = 1; top < document->height(); top += PageHeight, ++page) {
                    const QRect part(0, top, document->width(), std::min(PageHeight, document->height() - top));
                    EXPECT_TRUE(document->grab(part).save(
                        folder + QStringLiteral("/%1-%2-page%3.png").arg(shot.name, language).arg(page)));
                }
            }
            dialog->hide();
        }

        // All 21 recall rows in view, each name and heading whole.
        PresetListDialog &recall = *window.fmRecallPreset();
        recall.show();
        QCoreApplication::processEvents();
        QTableWidget &table = *recall.vledPresetName();
        EXPECT_FALSE(table.verticalScrollBar()->isVisible());
        EXPECT_GE(table.viewport()->height(), table.rowHeight(0) * 21);
        const QFontMetrics metrics(table.font());
        for (int row = 0; row < recall.RowCount(); ++row) {
            for (int column = 0; column < 2; ++column)
                EXPECT_LE(metrics.horizontalAdvance(table.item(row, column)->text()) + 8, table.columnWidth(column))
                    << row << "," << column;
        }
        for (int column = 0; column < 2; ++column)
            EXPECT_LE(metrics.horizontalAdvance(table.horizontalHeaderItem(column)->text()) + 8, table.columnWidth(column));

        // The name dialog over the store list it was opened from.
        emit recall.vledPresetName()->cellClicked(7, 1);
        TfmStoreName &names = *window.fmStoreName();
        QCoreApplication::processEvents();
        EXPECT_EQ(ClippedCaptions(names), QStringList());
        EXPECT_EQ(MissingGlyphs(names), QStringList());
        EXPECT_TRUE(names.grab().save(folder + QStringLiteral("/fmStoreName-%1.png").arg(language)));
        names.bnCancelClick();
        recall.hide();
    }
}

} // namespace
