// Every dialog as a person sees it, in English and in Chinese: no caption cut
// off, no character drawn as an empty box, no list without its arrow, no
// control lying on another; the pictures are left in
// build/screenshots/dialogs.

#include "InertEnvironment.h"
#include "PresetListDialog.h"
#include "ScriptedRunner.h"
#include "TfmMain.h"
#include "TfmRs232Code.h"
#include "TfmStoreName.h"
#include "link/transport/TrafficLine.h"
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

#include <functional>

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

    // What a dialog's callers put into it once it is up: a message, a step of
    // a transfer or of a scan, lines of traffic.
    using Fill = std::function<void(TfmMain &)>;
    struct Shot
    {
        const char *name;
        bool checkOverlaps;
        Fill fill = {};
        // Names the picture when one dialog shows several states.
        const char *state = nullptr;
    };
    const auto message = [](const char *key) -> Fill { return [key](TfmMain &w) { w.ShowInformation(key); }; };
    // The code tables lay their pictures over the text by design; the lists,
    // the memo and the traffic monitor hold Qt's own item views.
    const Shot shots[] = {
        {"fmLinkSel", true},     {"fmCopy", true},         {"fmTest", true},          {"fmFactory", true},
        {"fmAbout", true},       {"fmChNameList", true},   {"fmChannelName", true},   {"fmStorePreset", false},
        {"fmRecallPreset", false}, {"fmMemo", false},     {"fmRs232CodeEnglish", false}, {"fmRs232Code", false},
        {"fmInformation", true, message("SID_INFO_CON_FIRST"), "connect-first"},
        {"fmInformation", true, message("SID_INFO_NO_SAVE_EXIST"), "no-stored-preset"},
        {"fmInformation", true, message("SID_INFO_ERROR_FILE"), "file-error"},
        {"fmInformation", true, message("SID_INFO_ERROR_UNIT"), "wrong-unit"},
        {"fmInformation", true, message("SID_INFO_ERROR_VERSION"), "wrong-version"},
        {"fmInformation", true, message("SID_INFO_ERROR_DOWNLAOD"), "download-error"},
        {"fmInformation", true, message("SID_ID_NUMBER_ERROR"), "id-out-of-range"},
        {"fmInformation", true, message("SID_LINK_BROKEN"), "link-broken"},
        // A scene that would not open again is not saved; the message names
        // the first value out of range.
        {"fmInformation", true,
         [](TfmMain &w) {
             w.ShowMessageDetail("SID_INFO_ERROR_SAVE", "Out4 limiter threshold 300 (0..220)");
             QCoreApplication::processEvents();
         },
         "save-refused"},
        {"fmProcess", true,
         [](TfmMain &w) {
             w.SetProgressStatus("SID_UPLOAD_PARAMETER");
             w.SetProgressMax(100);
             w.SetProgressPosition(75);
         }},
        {"fmPeqRst", true},
        {"fmExit", true},
        {"fmLockSetup", true},
        {"fmLockPassWord", true},
        {"fmNetwork", true,
         [](TfmMain &w) {
             w.SetScanText(w.GetLanguageText("SID_SCAN_NET"));
             w.SetScanStepText("2/3");
             w.SetScanProgress(2, 3);
         },
         "scanning"},
        {"fmNetwork", true,
         [](TfmMain &w) {
             w.SetScanText(w.GetLanguageText("SID_NO_DEVICE"));
             w.SetScanStepText(QString());
             w.SetScanProgress(3, 3);
         },
         "no-device"},
        {"fmNetworkSetup", true},
        {"fmHidData", false,
         [](TfmMain &w) {
             // A 1KHz test tone going out, and the same frame come back.
             const QByteArray frame = QByteArray::fromHex("10020001033903111003" "28");
             w.AppendTrafficLine(TrafficLine(QString::fromLatin1(NetWritePrefix), frame));
             w.AppendTrafficLine(ReceivedTrafficLine(QString::fromLatin1(NetReadPrefix), frame));
         }},
    };
    for (const char *language : {"English", "ChineseSimplified"}) {
        window.menuItem(language)->trigger();
        window.fmRecallPreset()->SetPresetName(7, "现场演出");
        for (const Shot &shot : shots) {
            const QString picture =
                shot.state ? QStringLiteral("%1-%2").arg(shot.name, shot.state) : QString::fromLatin1(shot.name);
            SCOPED_TRACE(picture.toStdString() + " " + language);
            auto *dialog = window.findChild<QDialog *>(QString::fromLatin1(shot.name));
            ASSERT_TRUE(dialog);
            dialog->show();
            if (shot.fill)
                shot.fill(window);
            QCoreApplication::processEvents();
            EXPECT_EQ(ClippedCaptions(*dialog), QStringList());
            EXPECT_EQ(MissingGlyphs(*dialog), QStringList());
            EXPECT_EQ(UnmarkedComboBoxes(*dialog), QStringList());
            if (shot.checkOverlaps)
                EXPECT_EQ(OverlapsAndOverhangs(*dialog), QStringList());
            EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/%1-%2.png").arg(picture, language)));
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
