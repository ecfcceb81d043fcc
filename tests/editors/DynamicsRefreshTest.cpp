// The Gate, Comp, Limit and Matrix pages written from the parameter image:
// nothing is sent, and the transfer plots show InA and Out1 unless the
// refresh is the window's first.

#include "DynamicsWindow.h"

#include "InertEnvironment.h"
#include "editors/EditorState.h"
#include "widgets/BmpButton.h"
#include "widgets/UpDown.h"

#include <QLabel>

using namespace marlo;
using namespace marlo::test;

namespace {

using DynamicsRefresh = DynamicsWindow;

TEST_F(DynamicsRefresh, RoutingMixRatioAndCurvesComeFromTheImageWithoutARecord)
{
    // InB and Out3 shown before the read.
    window.DrawGateCurve(1);
    window.DrawCompCurve(4);
    window.DrawLimitCurve(4);
    ParameterImage image = model().GetImage();
    image.SetWord(MatrixOffset(2), 3);
    image.SetWord(MixOffset(2, 0), 79);
    image.WriteComp(CompOffset(2), CompParams{9, 49, 499, 6, 140});
    image.WriteLimit(LimitOffset(2), LimitParams{49, 499, 6, 168});
    image.WriteGate(GateOffset(0), GateParams{0, 99, 99, 100});
    model().SetImage(image);
    window.RefreshControlsFromImage();

    EXPECT_TRUE(frames.isEmpty());
    EXPECT_TRUE(control<BmpButton>("rzbAMatrixOut1")->Down());
    EXPECT_TRUE(control<BmpButton>("rzbBMatrixOut1")->Down());
    EXPECT_EQ(control<UpDown>("udMixGainAOut1")->Position(), -201);
    EXPECT_EQ(control<ValueBox>("cvdAMatrixOut1")->Text(), "-20.5dB");
    EXPECT_EQ(control<UpDown>("udCompRatioOut1")->Position(), 9);
    EXPECT_EQ(control<ValueBox>("cvdCompRatioOut1")->Text(), "1:4.0");
    // The compression lamp reads the ratio the page shows, not the image.
    EXPECT_EQ(window.CompRatioPosition(2), 9);
    window.SetUpdating(true);
    control<UpDown>("udCompRatioOut3")->SetPosition(4);
    window.SetUpdating(false);
    EXPECT_EQ(window.CompRatioPosition(4), 4);
    EXPECT_EQ(model().GetComp(4).Ratio, 0);

    // Each page names one channel throughout: InA, Out1, Out1.
    ExpectPoints(curve("ipGate"), {{20, 20}, {-40, -40}, {-40, -100}});
    EXPECT_EQ(control<QLabel>("lbGateName")->text(), "In A  Gate");
    EXPECT_EQ(control<QLabel>("lbHeadGateIn")->text(), "In A");
    EXPECT_EQ(window.GatePageChannel(), 0);
    ExpectPoints(curve("ipComp"), {{20, -10}, {-14, -18.5}, {-26, -26}, {-100, -100}});
    ExpectPoints(marker("ipComp"), {{-19.8, -20.4}});
    EXPECT_EQ(control<QLabel>("lbCompName")->text(), "Out 1  RMS Compressor");
    EXPECT_EQ(control<QLabel>("lbHeadCompOut")->text(), "Out 1");
    EXPECT_EQ(window.CompPageChannel(), 2);
    ExpectPoints(curve("ipLimit"), {{20, -6}, {0, -6}, {-12, -12}, {-100, -100}});
    EXPECT_EQ(control<QLabel>("lbHeadLimitOut")->text(), "Out 1");
    EXPECT_EQ(window.LimitPageChannel(), 2);

    // Under the guard a mix step only writes its text.
    window.SetUpdating(true);
    control<UpDown>("udMixGainBOut2")->SetPosition(-50);
    window.SetUpdating(false);
    EXPECT_EQ(control<ValueBox>("cvdBMatrixOut2")->Text(), "-5.0dB");
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(model().GetMix(3, 1), 280);
}

TEST(DynamicsStartUp, TheFirstRefreshLeavesTheCreationCurves)
{
    test::ScriptedRunner runner;
    test::InertEnvironment environment;
    TfmMain window{LanguageTable::builtIn(), environment, TfmMain::StartOptions{false}};
    const auto points = [&](const char *plot, int channel) {
        return window.Controls().Find<TransferPlot>(QString::fromLatin1(plot))->Points(channel);
    };
    ExpectPoints(points("ipComp", 0), {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}});
    ExpectPoints(points("ipComp", 1), {{19.8, 20.4}});
    ExpectPoints(points("ipLimit", 0), {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}});
    ExpectPoints(points("ipGate", 0), {{20, 20}, {-90, -90}, {-90, -100}});
    ExpectPoints(points("ipGate", 1), {{-89.8, -90.4}});

    window.State().FStartupRefresh = true;
    window.RefreshControlsFromImage();
    window.State().FStartupRefresh = false;
    ExpectPoints(points("ipComp", 0), {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}});
    ExpectPoints(points("ipGate", 0), {{20, 20}, {-90, -90}, {-90, -100}});

    // Any later refresh draws them from the image.
    window.RefreshControlsFromImage();
    ExpectPoints(points("ipComp", 0), {{20, 20}, {20, 20}, {20, 20}, {-100, -100}});
    ExpectPoints(points("ipLimit", 0), {{20, 20}, {20, 20}, {20, 20}, {-100, -100}});
}

} // namespace
