// The Gain and Delay pages showing a scene, saved as pictures in both
// languages, with the delay rows checked where the eye would: each time
// label at its handle's right edge and inside its panel, each dash row
// ending at its handle.

#include "EditorWindow.h"

#include "support/LookChecks.h"
#include "support/model/StripScene.h"
#include "widgets/Shapes.h"

#include <QAction>
#include <QDir>
#include <QLabel>

using namespace marlo;
using namespace marlo::test;

namespace {

using Screens = EditorWindow;

TEST_F(Screens, GainAndDelayPagesShowTheSceneInFeet)
{
    // The strip scene is loaded with the guard set. The guard is then cleared and the refresh is
    // run once, so all controls show the scene.
    window.SetUpdating(true);
    LUnitControl &scene = model();
    SetStripScene(scene, 2);
    window.SetUpdating(false);
    window.RefreshControlsFromImage();
    window.show();
    // The window size is fixed, so the saved pictures and the geometry checks below always see the
    // same layout.
    ASSERT_EQ(window.size(), QSize(1118, 720));

    const QString dir = QStringLiteral(MARLO_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    for (const char *language : {"English", "ChineseSimplified"}) {
        SCOPED_TRACE(language);
        QAction *item = window.menuItem(QString::fromLatin1(language));
        if (QLatin1String(language) == QLatin1String("English"))
            window.EnglishClick(item);
        else
            window.ChineseSimplifiedClick(item);
        // Saves page 8 (gain) and page 7 (delay) in each language, named after the page and the
        // language.
        for (int page : {8, 7}) {
            window.SwitchPage(window.PageButton(page));
            const QString name = QStringLiteral("%1/editors-%2-%3.png")
                                     .arg(dir, page == 8 ? QStringLiteral("gain") : QStringLiteral("delay"),
                                          QString::fromLatin1(language));
            EXPECT_TRUE(window.grab().save(name)) << name.toStdString();
        }
        for (int channel = 0; channel < ChannelCount; ++channel) {
            const QString s = ChannelSuffix(channel);
            SCOPED_TRACE(s.toStdString());
            auto *handle = control<DelayHandle>("imDelay" + s);
            auto *time = control<QLabel>("lbFftDelayTime" + s);
            auto *line = control<QLabel>("lbDelayLine" + s);
            // Each delay-time label starts at its handle's right edge, ends inside its parent, and
            // shows its caption unclipped.
            EXPECT_EQ(time->x(), handle->x() + handle->width());
            EXPECT_LE(time->geometry().right(), time->parentWidget()->width() - 1);
            EXPECT_EQ(ClippedCaptions(*time), QStringList());
            const int dashes = line->text().size();
            // The dash row has one dash per 6 pixels of handle position past 40. At 6 pixels a
            // dash, it ends no later than the handle's middle.
            EXPECT_EQ(dashes, (handle->x() - 40) / 6);
            EXPECT_LE(line->x() + dashes * 6, handle->x() + handle->width() / 2);
        }
        // Out4's feet reading is the same in both languages.
        EXPECT_EQ(control<QLabel>("lbFftDelayTimeOut4")->text(), "766.329 ft");
    }
}

} // namespace
