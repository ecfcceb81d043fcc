// Curve maths timings. Every benchmark runs twice: headless, and inside a
// QGuiApplication after a QImage was painted before each timed step, as in the
// running editor, where the maths always follows a repaint. On some CPUs the
// painting leaves the vector unit in a state that makes SSE-encoded libm loops
// many times slower; the "Libm" rows show whether this machine has it, the
// curve rows that the curve code does not suffer from it.
//
// Goals: one drag step (one block + composite) <= 0.1 ms; a full rebuild of
// every curve of the ten plots <= 10 ms, in both variants.
#include "curves/response/CrossoverCascade.h"
#include "curves/response/CurveBuilders.h"
#include "curves/response/FilterResponse.h"
#include "curves/response/PeqBandSource.h"
#include "curves/response/Plot.h"
#include "model/ParameterRecords.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace marlo;

std::unique_ptr<QGuiApplication> gApp;
int gArgc = 1;
char gArg0[] = "marlo_curves_bench";
char* gArgv[] = {gArg0, nullptr};

// A repaint like the plot control's: a curve with a 2-px pen and a translucent fill.
void PaintLikeThePlot()
{
    static QImage page(1070, 255, QImage::Format_RGB32);
    static QPolygonF curve = [] {
        QPolygonF p;
        for (int i = 0; i < 4096; ++i)
            p << QPointF(i * 1070.0 / 4096, 127 + 60 * std::sin(i / 300.0));
        return p;
    }();
    QPainter painter(&page);
    painter.fillRect(page.rect(), Qt::black);
    painter.setPen(QPen(Qt::green, 2));
    painter.drawPolyline(curve);
    painter.setBrush(QColor(128, 128, 128, 30));
    painter.drawPolygon(curve);
}

struct Mode {
    bool qt;
};

void Prepare(benchmark::State& state, Mode m)
{
    if (m.qt && !gApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        gApp = std::make_unique<QGuiApplication>(gArgc, gArgv);
    }
    state.SetLabel(m.qt ? "after Qt painted" : "headless");
}

// Paints outside the timed region before each step in the Qt variant.
void BeforeStep(benchmark::State& state, Mode m)
{
    if (!m.qt)
        return;
    state.PauseTiming();
    PaintLikeThePlot();
    state.ResumeTiming();
}

void BM_Libm(benchmark::State& state, Mode m)
{
    Prepare(state, m);
    std::vector<double> out(GridPoints);
    for (auto _ : state) {
        BeforeStep(state, m);
        for (int i = 0; i < GridPoints; ++i)
            out[i] = std::log10(1.0 + i);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_BlockCached(benchmark::State& state, Mode m)
{
    Prepare(state, m);
    FilterBlock b;
    b.Type = ToInt(FilterType::Peak);
    b.Q = 2;
    b.PhaseMode = static_cast<std::uint8_t>(state.range(0));
    int n = 0;
    for (auto _ : state) {
        BeforeStep(state, m);
        b.Gain = (++n & 1) ? 6.0 : -6.0; // a new setting each step: no memo hit
        ComputeResponse(b);
        benchmark::DoNotOptimize(b.Response().data());
    }
}

void BM_BlockLiteral(benchmark::State& state, Mode m)
{
    Prepare(state, m);
    FilterBlock b;
    b.Type = ToInt(FilterType::Peak);
    b.Q = 2;
    b.Gain = 6;
    b.PhaseMode = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state) {
        BeforeStep(state, m);
        ComputeResponseLiteral(b);
        benchmark::DoNotOptimize(b.Response().data());
    }
}

void BM_Composite(benchmark::State& state, Mode m)
{
    Prepare(state, m);
    Plot plot(nullptr);
    for (int j = 0; j <= Plot::LowPassBlock; ++j) // worst case: no block is flat
        plot.SetBlock(j, 3, 30.0 * (j + 1), 1, FilterType::Peak);
    for (auto _ : state) {
        BeforeStep(state, m);
        plot.Block(Plot::TotalBlock).WritableResponse(); // forces a fresh sum of all 33
        plot.DrawComposite(0);
        benchmark::DoNotOptimize(plot.Block(Plot::TotalBlock).Response().data());
    }
}

// One drag step of a band handle: that band's block, then the total.
void BM_DragStep(benchmark::State& state, Mode m)
{
    Prepare(state, m);
    Plot plot(nullptr);
    for (int j = 0; j < 9; ++j) // a channel page: nine bands and both crossovers
        plot.SetBlock(j, 3, 100.0 * (j + 1), 1, FilterType::Peak);
    ComputeCrossoverCurve(plot, true, 18, 40);
    ComputeCrossoverCurve(plot, false, 18, 16000);
    int n = 0;
    for (auto _ : state) {
        BeforeStep(state, m);
        plot.SetBlock(3, (++n & 1) ? 4.0 : 4.1, 1000, 2, FilterType::Peak);
        plot.DrawComposite(0);
        benchmark::DoNotOptimize(plot.Block(Plot::TotalBlock).Response().data());
    }
}

struct Bands : PeqBandSource {
    double shift = 0;
    int changed = -1;
    int GetChannelNumber() const override { return 9; }
    double GetFreqValue(int b) const override { return 60.0 * (b + 1) * (b + 1); }
    double GetGainValue(int b) const override { return (b % 2 ? -3.0 : 4.0) + (b == changed ? shift : 0.0); }
    double GetQValue(int b) const override { return 0.7 + b; }
    int GetTypeValue(int b) const override { return b % 9; }
    bool GetBypassValue(int) const override { return false; }
};

struct Window {
    std::array<std::unique_ptr<Plot>, 10> owned;
    std::array<Plot*, 10> plots{};
    std::array<Bands, 6> bands;
    std::array<Crossover, 6> crossovers{};
    std::array<std::array<int, 31>, 2> geq{};
    CurveBuilders builders;

    Window()
        : builders(plots, [this](int c) { return &bands[c]; }, [this](int c) { return crossovers[c]; },
                   [this](int in, int b) { return geq[in][b]; })
    {
        for (int i = 0; i < 10; ++i) {
            owned[i] = std::make_unique<Plot>(nullptr);
            plots[i] = owned[i].get();
        }
    }

    // New settings everywhere, so that nothing can be skipped.
    void Change(int n)
    {
        for (int c = 0; c < 6; ++c) {
            bands[c].changed = 0;
            bands[c].shift = (n & 1) ? 0.5 : -0.5;
            bands[c].changed = -2;
            crossovers[c] = {static_cast<std::uint16_t>(40 + (n & 1)), static_cast<std::uint16_t>(250 + (n & 1)),
                             static_cast<std::uint8_t>(18 + c % 3), static_cast<std::uint8_t>(8 + c % 3)};
        }
        for (auto& row : geq)
            for (int b = 0; b < 31; ++b)
                row[b] = 120 + ((b + n) % 7) * 10 - 30;
    }

    void RebuildAll()
    {
        for (int c = 0; c < 6; ++c) {
            builders.UpdatePeqCurve(c);
            builders.UpdateHighPassCurve(c);
            builders.UpdateLowPassCurve(c);
        }
        builders.UpdateGeqCurve(8);
        builders.UpdateGeqCurve(9);
        plots[6]->DrawComposite(6);
        plots[7]->DrawComposite(7);
    }
};

double GainShift(int n) { return (n & 1) ? 0.5 : -0.5; }

void BM_UpdatePeqCurveOneBandChanged(benchmark::State& state, Mode m)
{
    Prepare(state, m);
    Window w;
    w.RebuildAll();
    w.bands[2].changed = 4;
    int n = 0;
    for (auto _ : state) {
        BeforeStep(state, m);
        w.bands[2].shift = GainShift(++n);
        w.builders.UpdatePeqCurve(2);
    }
}

void BM_FullRebuild(benchmark::State& state, Mode m)
{
    Prepare(state, m);
    Window w;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.Change(++n);
        // Every band differs from the last build as well.
        for (auto& b : w.bands) {
            b.changed = -1;
        }
        for (int c = 0; c < 6; ++c)
            for (int r = 0; r < 9; ++r)
                w.plots[c]->Block(r).WritableResponse();
        if (m.qt)
            PaintLikeThePlot();
        state.ResumeTiming();
        w.RebuildAll();
    }
}

void RegisterAll(Mode m)
{
    const char* suffix = m.qt ? "/qt" : "/headless";
    auto name = [&](const char* base) { return std::string(base) + suffix; };
    // The untimed repaint before each Qt step costs milliseconds; a fixed
    // number of steps keeps that variant's run short.
    auto limit = [&](benchmark::internal::Benchmark* b, benchmark::TimeUnit unit, int steps) {
        b->Unit(unit);
        if (m.qt)
            b->Iterations(steps);
    };
    limit(benchmark::RegisterBenchmark(name("Libm_log10x4096").c_str(), BM_Libm, m), benchmark::kMicrosecond, 500);
    limit(benchmark::RegisterBenchmark(name("BlockCached").c_str(), BM_BlockCached, m)->Arg(0)->Arg(1),
          benchmark::kMicrosecond, 500);
    limit(benchmark::RegisterBenchmark(name("BlockLiteral").c_str(), BM_BlockLiteral, m)->Arg(0)->Arg(1),
          benchmark::kMicrosecond, 100);
    limit(benchmark::RegisterBenchmark(name("Composite").c_str(), BM_Composite, m), benchmark::kMicrosecond, 500);
    limit(benchmark::RegisterBenchmark(name("DragStep_BlockAndComposite").c_str(), BM_DragStep, m),
          benchmark::kMicrosecond, 500);
    limit(benchmark::RegisterBenchmark(name("UpdatePeqCurve_OneBandChanged").c_str(),
                                       BM_UpdatePeqCurveOneBandChanged, m),
          benchmark::kMicrosecond, 500);
    limit(benchmark::RegisterBenchmark(name("FullRebuild_TenPlots").c_str(), BM_FullRebuild, m),
          benchmark::kMillisecond, 30);
}

} // namespace

int main(int argc, char** argv)
{
    RegisterAll({false}); // headless first: no QGuiApplication exists yet
    RegisterAll({true});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gApp.reset();
    return 0;
}
