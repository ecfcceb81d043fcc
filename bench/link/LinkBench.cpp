#include "link/transport/FrameAssembler.h"
#include "link/transport/LinkQueue.h"
#include "link/transport/TrafficLine.h"
#include "model/LCmd.h"

#include <benchmark/benchmark.h>

namespace marlo {
namespace {

// Fifteen 61-byte block frames, as a unit download writes them, fed through the assembler.
void BM_AssembleBlockFrames(benchmark::State& state) {
  QByteArray stream;
  for (int b = 0; b < 15; ++b) {
    QByteArray block(50, char(b));
    stream += EncodeFrame(CM_MCS_DOWNLOAD(1, 0, static_cast<std::uint8_t>(b), 50, block));
  }
  FrameAssembler a;
  for (auto _ : state) {
    int frames = 0;
    for (char c : stream) frames += a.Feed(c) ? 1 : 0;
    benchmark::DoNotOptimize(frames);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * stream.size());
}
BENCHMARK(BM_AssembleBlockFrames);

// A fader drag while a request is in flight: every step replaces the one queued entry.
void BM_QueueFaderBurst(benchmark::State& state) {
  std::vector<QByteArray> steps;
  for (int v = 0; v < 280; ++v) steps.push_back(EncodeFrame(CM_MCS_GAIN(1, 2, static_cast<std::uint16_t>(v))));
  for (auto _ : state) {
    LinkQueue q;
    q.Submit(EncodeFrame(LCmd(1, CmdReadLevels)), false);
    for (const QByteArray& f : steps) q.Submit(f, false);
    benchmark::DoNotOptimize(q.Count());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(steps.size()));
}
BENCHMARK(BM_QueueFaderBurst);

// Monitor lines for the longest request.
void BM_TrafficLine(benchmark::State& state) {
  const QByteArray frame = EncodeFrame(CM_MCS_DOWNLOAD(1, 3, 7, 50, QByteArray(50, 'd')));
  for (auto _ : state) benchmark::DoNotOptimize(ReceivedTrafficLine(QStringLiteral("COM R "), frame));
}
BENCHMARK(BM_TrafficLine);

}  // namespace
}  // namespace marlo

BENCHMARK_MAIN();
