// The channel editors in the real main window: a full refresh from the
// parameter image (every control written, every curve rebuilt and each of
// the ten plots drawn), in the magnitude and in the phase view, and one
// gain fader step from its handler to the frame waiting in the link's queue.
//
// Offscreen, without the start-up connect (the window sends nothing):
//   build/bench/editors/marlo_editors_bench
#include "LanguageTable.h"
#include "TfmMain.h"
#include "curves/response/Plot.h"
#include "link/transport/LinkQueue.h"
#include "link/transport/TransportEnvironment.h"
#include "model/LCmd.h"
#include "model/LUnitControl.h"
#include "model/ParameterImage.h"
#include "widgets/ControlIndex.h"
#include "widgets/Fader.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace marlo;

namespace {

std::unique_ptr<TfmMain> makeWindow(TransportEnvironment &environment)
{
    auto window = std::make_unique<TfmMain>(LanguageTable::builtIn(), environment, TfmMain::StartOptions{false});
    window->CreateDialogs();
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// A scene unlike the default one in every block the curves draw: bands,
// crossovers and graphic-equaliser bands all moved.
ParameterImage busyImage()
{
    ParameterImage image = DefaultImage;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        for (int band = 0; band < PeqBandCount(channel); ++band)
            image.WritePeqBand(PeqBandOffset(channel, band),
                               PeqBand{std::uint16_t(60 + 20 * band), std::uint16_t(30 + 30 * band),
                                       std::uint8_t(10 + 5 * band), std::uint8_t(band % 9)});
        image.WriteCrossover(CrossoverOffset(channel), Crossover{40, 260, std::uint8_t(1 + channel), 9});
        image.SetWord(GainOffset(channel), std::uint16_t(200 + channel * 10));
        image.SetWord(DelayOffset(channel), std::uint16_t(channel * 9000));
    }
    for (int input = 0; input < InputCount; ++input) {
        for (int band = 0; band < GeqBands; ++band)
            image.SetWord(GeqBandOffset(input, band), std::uint16_t(60 + (band * 7) % 120));
    }
    return image;
}

void BM_FullRefresh(benchmark::State &state)
{
    const std::unique_ptr<TransportEnvironment> environment = MakeSystemTransportEnvironment();
    std::unique_ptr<TfmMain> window = makeWindow(*environment);
    const bool phaseView = state.range(0) == 1;
    for (int channel = 0; channel < ChannelCount; ++channel)
        window->Plots(channel).SetPhaseMode(phaseView ? 1 : 0);
    const std::array<ParameterImage, 2> images{DefaultImage, busyImage()};
    int turn = 0;
    for (auto _ : state) {
        window->Model().SetImage(images[std::size_t(turn)]);
        window->RefreshControlsFromImage();
        turn ^= 1;
    }
    state.SetLabel(phaseView ? "phase view" : "magnitude view");
}
BENCHMARK(BM_FullRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GainFaderStep(benchmark::State &state)
{
    const std::unique_ptr<TransportEnvironment> environment = MakeSystemTransportEnvironment();
    std::unique_ptr<TfmMain> window = makeWindow(*environment);
    LinkQueue queue;
    window->SetSendObserver([&queue](const LCmd &cmd, bool noCoalesce) {
        benchmark::DoNotOptimize(queue.Submit(EncodeFrame(cmd), noCoalesce));
    });
    // Out1 leads Out2 and Out3: the step is mirrored into a group.
    window->SetUpdating(true);
    window->Model().SetLink(2, 7);
    window->Model().SetLink(3, 0);
    window->Model().SetLink(4, 0);
    window->SetUpdating(false);
    Fader *fader = window->Controls().Find<Fader>(QStringLiteral("isGainBackupOut1"));
    int step = 0;
    for (auto _ : state) {
        fader->SetPosition(-100 + step);
        step = (step + 1) % 200;
        if (queue.Count() > 64) {
            state.PauseTiming();
            queue.Reset();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_GainFaderStep)->Unit(benchmark::kMicrosecond);

} // namespace
