// What undo pays for a 10-minute sound at the start of a step, with a few
// steps kept, against one plain copy of the sound: the sound unchanged since
// it was kept, and written since. The reference for the second is the former
// way, which compared it with every kept signal before it copied; the kept
// results differ from it only in their last sample, so each comparison reads
// all of it.
#include "ui/UndoHistory.h"

#include "signals/WaveSignal.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kSamples = 600 * 44100;
constexpr int kSteps = 4;

std::unique_ptr<WaveSignal> TenMinutes(std::uint32_t seed)
{
    auto wave = std::make_unique<WaveSignal>(nullptr);
    wave->SetFormatMono16(44100);
    wave->SetLength(kSamples);
    std::int16_t* s = wave->Data();
    for (int i = 0; i < kSamples; ++i) {
        seed = seed * 1664525u + 1013904223u;
        s[i] = static_cast<std::int16_t>(seed >> 16);
    }
    return wave;
}

// kSteps steps kept, each of the source and of the result as it was, the
// result's last sample written between them.
struct TKeptSteps {
    TKeptSteps() : source(TenMinutes(1)), result(TenMinutes(2))
    {
        for (int i = 0; i < kSteps; ++i) {
            history.Open([&] {
                TUndoState before;
                before.Source = history.Freeze(source.get());
                before.Result = history.Freeze(result.get());
                frozen.push_back(before.Source);
                frozen.push_back(before.Result);
                return before;
            });
            result->Data()[kSamples - 1] = static_cast<std::int16_t>(i);
            history.Close([](const TUndoState&) { return true; }, "Convert");
        }
    }
    // A new last sample, unlike any kept.
    void WriteResult(int n) { result->Data()[kSamples - 1] = static_cast<std::int16_t>(kSteps + n % 1000); }

    std::unique_ptr<WaveSignal> source;
    std::unique_ptr<WaveSignal> result;
    TUndoHistory history;
    std::vector<std::shared_ptr<const TSignalBase>> frozen;
};

void BM_UndoPlainCopyOfTenMinutes(benchmark::State& state)
{
    const std::unique_ptr<WaveSignal> wave = TenMinutes(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(wave->Copy(nullptr, nullptr));
}
BENCHMARK(BM_UndoPlainCopyOfTenMinutes)->Unit(benchmark::kMillisecond);

void BM_UndoFreezeUnchanged(benchmark::State& state)
{
    TKeptSteps kept;
    for (auto _ : state)
        benchmark::DoNotOptimize(kept.history.Freeze(kept.source.get()));
}
BENCHMARK(BM_UndoFreezeUnchanged)->Unit(benchmark::kNanosecond);

// The former way for an unchanged sound: one comparison with the equal kept copy.
void BM_UndoCompareUnchanged(benchmark::State& state)
{
    const std::unique_ptr<WaveSignal> wave = TenMinutes(1);
    const std::unique_ptr<WaveSignal> same = TenMinutes(1);
    for (auto _ : state) {
        // Found equal, the two share a generation: a handout moves it on.
        benchmark::DoNotOptimize(wave->Data());
        benchmark::DoNotOptimize(same->SameData(*wave));
    }
}
BENCHMARK(BM_UndoCompareUnchanged)->Unit(benchmark::kMillisecond);

void BM_UndoFreezeWritten(benchmark::State& state)
{
    TKeptSteps kept;
    int n = 0;
    for (auto _ : state) {
        kept.WriteResult(n++);
        benchmark::DoNotOptimize(kept.history.Freeze(kept.result.get()));
    }
}
BENCHMARK(BM_UndoFreezeWritten)->Unit(benchmark::kMillisecond);

void BM_UndoFreezeWrittenByComparing(benchmark::State& state)
{
    TKeptSteps kept;
    int n = 0;
    for (auto _ : state) {
        kept.WriteResult(n++);
        std::shared_ptr<const TSignalBase> same;
        for (const std::shared_ptr<const TSignalBase>& signal : kept.frozen)
            if (!same && signal->SameData(*kept.result))
                same = signal;
        benchmark::DoNotOptimize(same ? same : std::shared_ptr<const TSignalBase>(kept.result->Copy(nullptr, nullptr)));
    }
}
BENCHMARK(BM_UndoFreezeWrittenByComparing)->Unit(benchmark::kMillisecond);

} // namespace
