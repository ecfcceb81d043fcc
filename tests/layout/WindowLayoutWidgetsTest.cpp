#include "layout/WindowLayoutWidgets.h"

#include "widgets/ControlIndex.h"
#include "widgets/Fader.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace marlo {
namespace {

// A handful of the window's controls on a plain parent: enough to see the
// pass read geometry and fader state by name and write the result back.
struct MiniWindow
{
    QWidget root;
    QWidget *rzgMain = new QWidget(&root);
    QLabel *line = new QLabel(&root);
    QLabel *handle = new QLabel(&root);
    QLabel *timeLabel = new QLabel(&root);
    Fader *fader = new Fader(&root, QStringLiteral("isDelayInA"), 0, 65280);
    QLabel *unnamedInLayout = new QLabel(&root);
    QObject *notAWidget = new QObject(&root);
    ControlIndex index;

    MiniWindow()
    {
        rzgMain->setObjectName(QStringLiteral("rzgMain"));
        line->setObjectName(QStringLiteral("lbDelayLineInA"));
        handle->setObjectName(QStringLiteral("imDelayInA"));
        // The index ignores letter case, as the window's lookups do.
        timeLabel->setObjectName(QStringLiteral("LBFFTDELAYTIMEINA"));
        unnamedInLayout->setObjectName(QStringLiteral("lbStatus"));
        notAWidget->setObjectName(QStringLiteral("rzgPreset"));
        for (QWidget *w : {rzgMain, static_cast<QWidget *>(line), static_cast<QWidget *>(handle),
                           static_cast<QWidget *>(timeLabel), static_cast<QWidget *>(unnamedInLayout)})
            w->setGeometry(3, 5, 40, 24);
        index.Rebuild(&root);
    }
};

TEST(WindowLayoutWidgets, ReadsTheNamedControlsAndWritesTheirNewGeometry)
{
    MiniWindow window;
    window.fader->SetPosition(32640);

    const LayoutInput input = CollectLayoutInput(window.index, {1298, 720});
    // The other names are not built here; the fader's own place is read
    // like any control's, though no rule moves it.
    QStringList read = input.geometry.keys();
    read.sort();
    EXPECT_EQ(read, QStringList({"imDelayInA", "isDelayInA", "lbDelayLineInA", "lbFftDelayTimeInA", "rzgMain"}));
    EXPECT_EQ(input.geometry.value("lbFftDelayTimeInA"), QRect(3, 5, 40, 24));
    ASSERT_TRUE(input.delayFaders[0].has_value());
    EXPECT_EQ(input.delayFaders[0]->position, 32640);
    EXPECT_EQ(input.delayFaders[0]->max, 65280);
    EXPECT_FALSE(input.delayFaders[1].has_value());

    const LayoutResult result = RunWindowLayout(window.index, {1298, 720});
    EXPECT_FALSE(result.scroll);
    EXPECT_EQ(result.extraHeight, 0);
    EXPECT_EQ(window.rzgMain->geometry(), QRect(3, 5, 1292, 629));
    EXPECT_EQ(window.line->geometry(), QRect(3, 41, 565, 24));
    EXPECT_EQ(window.handle->geometry(), QRect(277, 51, 40, 24));
    EXPECT_EQ(window.timeLabel->geometry(), QRect(307, 57, 40, 24));
    EXPECT_EQ(window.unnamedInLayout->geometry(), QRect(3, 5, 40, 24));
}

TEST(WindowLayoutWidgets, ResultNamesWithoutAWidgetAreSkipped)
{
    MiniWindow window;
    LayoutResult result;
    result.geometry.insert(QStringLiteral("rzgMain"), QRect(1, 2, 30, 40));
    result.geometry.insert(QStringLiteral("rzgPreset"), QRect(1, 2, 30, 40)); // not a widget
    result.geometry.insert(QStringLiteral("rzgFunction"), QRect(1, 2, 30, 40)); // not built
    ApplyWindowLayout(result, window.index);
    EXPECT_EQ(window.rzgMain->geometry(), QRect(1, 2, 30, 40));
    EXPECT_EQ(window.line->geometry(), QRect(3, 5, 40, 24));
}

} // namespace
} // namespace marlo
