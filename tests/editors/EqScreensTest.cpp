// Pictures of the equaliser pages as a user leaves them, for a look by eye:
// Out1 with a band selected in the phase view and bypassed, and the GEQ page
// with a few bands moved.

#include "EqWindow.h"

#include "widgets/Fader.h"
#include "widgets/RadioButton.h"
#include "widgets/VrButtons.h"

#include <QDir>

using namespace marlo;
using namespace marlo::test;

namespace {

using EqScreens = EqWindow;

QString Shot(const char *name)
{
    QDir().mkpath(QStringLiteral(MARLO_SCREENSHOT_DIR));
    return QStringLiteral(MARLO_SCREENSHOT_DIR "/") + QLatin1String(name);
}

TEST_F(EqScreens, Out1InPhaseWithABandSelectedAndBypassed)
{
    showPage(PageOut1);
    control<BmpButton>("rzbEq4Out1")->SetDown(true);
    window.rzbEq1InAClick(control<BmpButton>("rzbEq4Out1"));
    control<Fader>("isEqGainOut1")->SetPosition(180);
    runTimers();
    control<RadioButton>("rbShowPhaseOut1")->SetChecked(true);
    control<PushButton>("vrbEqBypassOut1")->click();
    QCoreApplication::processEvents();
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(Shot("eq-out1-band-phase-bypassed.png")));
}

TEST_F(EqScreens, GeqPageWithBandsMoved)
{
    showPage(PageGeq);
    const std::pair<const char *, int> bands[] = {{"isGeqCh06InA", 190}, {"isGeqCh12InA", 80}, {"isGeqCh18InA", 160}};
    for (const auto &[name, position] : bands)
        control<Fader>(QLatin1String(name))->SetPosition(position);
    runTimers();
    QCoreApplication::processEvents();
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(Shot("eq-geq-page.png")));
}

} // namespace
