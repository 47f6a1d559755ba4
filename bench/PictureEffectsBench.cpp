// The median filter against a sort of every window, and the morphing of two
// large pictures by both methods.
#include "GuiApplication.h"
#include "core/Random.h"
#include "proc/frame/CommonControls.h"
#include "proc/filters/FilterControls.h"
#include "proc/filters/FilterProc.h"
#include "proc/kernels/MorphCoeffs.h"
#include "proc/morphing/MorphControls.h"
#include "proc/morphing/MorphProc.h"
#include "signals/DblPictureSignal.h"
#include "support/PlainMedian.h"
#include "toolkit/Bitmap.h"
#include "toolkit/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

constexpr int Width = 2000;
constexpr int Height = 1024;

// Opaque noise: the top byte is always 0xFF and the other 24 bits are random, so neighbouring
// pixels have no flat areas or gradients in common.
std::unique_ptr<TBitmap> RandomColours()
{
    auto bitmap = std::make_unique<TBitmap>(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            bitmap->ScanLine(y)[x] = 0xFF000000u | (static_cast<std::uint32_t>(Random31()) & 0xFFFFFFu);
    return bitmap;
}

// The set-up for the median and morph conversions. The platform is installed before the controls
// are described. The destructor clears the global pointer before the members, the platform among
// them, are destroyed.
struct TEffectsBench {
    TEffectsBench()
    {
        // The curves measure the text of their graph labels.
        NeedGuiApplication();
        SetPlatform(&platform);
        filter.DescribeFilterControls(&panel);
        morph.DescribeMorphControls(&panel);
        // The filter controls have several pages; the median one is made active because it is the
        // filter measured here.
        filter.FiltersPageControl.SetActivePage(&filter.MedianTabSheet);
    }
    ~TEffectsBench() { SetPlatform(nullptr); }

    THeadlessPlatform platform;
    TControl panel;
    TCommonControls common;
    TFilterControls filter;
    TMorphControls morph;
};

void BM_MedianFilter(benchmark::State& state)
{
    TEffectsBench bench;
    // The same two numbers go to PlainMedianLevels in the reference, so both work on equal
    // windows: 7 by 1 is 7 values, 25 by 25 is 625.
    const int X = static_cast<int>(state.range(0)), Y = static_cast<int>(state.range(1));
    bench.filter.FiltMedianXEdit.SetText(std::to_string(X));
    bench.filter.FiltMedianYEdit.SetText(std::to_string(Y));
    const MorphCoeffs profile(100, 1.0);
    PictureSignal source(nullptr), result(nullptr);
    source.SetBitmapAndScales(RandomColours(), 1.0, 1.0);
    // Built after the edits are filled in. The signals, controls and profile are passed by pointer
    // or reference, so they are declared first and outlive it.
    FilterProc proc(&source, &result, bench.common, bench.filter, profile);
    for (auto _ : state)
        benchmark::DoNotOptimize(proc.Process());
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(BM_MedianFilter)->Args({7, 1})->Args({25, 25})->Unit(benchmark::kMillisecond);

// The reference: every window sorted.
void BM_MedianFilterPlainSort(benchmark::State& state)
{
    NeedGuiApplication();
    PictureSignal source(nullptr);
    // The picture is made outside the loop, so only the sorting is timed.
    source.SetBitmapAndScales(RandomColours(), 1.0, 1.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PlainMedianLevels(source, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
// One iteration, because 25 by 25 windows mean sorting 625 values for each of 2048000 pixels,
// about 1.3 billion in all.
BENCHMARK(BM_MedianFilterPlainSort)->Args({7, 1})->Args({25, 25})->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MorphProc(benchmark::State& state)
{
    TEffectsBench bench;
    // The argument, 0 or 1, picks the morphing method by its place in the list.
    bench.morph.MorphStyleComboBox.SetItemIndex(static_cast<int>(state.range(0)));
    const MorphCoeffs curve(11, 0.5);
    DblPictureSignal pair(nullptr, nullptr);
    pair.SetBitmapAndScales(RandomColours(), 1.0, 1.0);
    // Sends the next SetBitmapAndScales to the other picture of the pair; without it the second
    // bitmap would go where the first went.
    pair.m_bFirst = false;
    pair.SetBitmapAndScales(RandomColours(), 1.0, 1.0);
    PictureSignal result(nullptr);
    // Both pictures have to be set by now, as the pair is the source.
    MorphProc proc(&pair, &result, bench.common, bench.morph, curve);
    for (auto _ : state)
        benchmark::DoNotOptimize(proc.Process());
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(BM_MorphProc)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
