#include "proc/convolution/ConvProc.h"

#include "core/Assert.h"
#include "core/FastConvolve.h"
#include "core/Numbers.h"
#include "core/SampleKernels.h"
#include "proc/frame/CommonControls.h"
#include "proc/convolution/ConvControls.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/ConversionWindow.h"
#include "proc/frame/Progress.h"
#include "signals/PlotBlock.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"

#include <algorithm>
#include <cmath>

namespace {

// Progress calls of the convolution.
constexpr int ProgressCalls = 100;

// The loop's progress and whether Esc stopped it.
struct TConvolveProgress {
    TUnitProgress& units;
    bool stopped = false;
};

// One progress step per call; false when the user pressed Esc.
bool StepUnlessEscape(void* progress)
{
    auto& own = *static_cast<TConvolveProgress*>(progress);
    own.stopped = own.units.StepAndPollEscape();
    return !own.stopped;
}

// Samples first .. first + count - 1 divided by scale.
Block ScaledBlock(const WaveSignal& sound, int first, int count, double scale)
{
    Block block(count);
    const std::int16_t* samples = sound.Data() + first;
    for (int i = 0; i < count; ++i)
        block.Data()[i] = samples[i] / scale;
    return block;
}

bool IsSilent(const Block& block)
{
    return std::all_of(block.Data(), block.Data() + block.GetSize(), [](double x) { return x == 0.0; });
}

} // namespace

ConvProc::ConvProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TConvControls& controls,
                   TConversionWindow& window)
    : TProcessor(source, result), m_common(common), m_controls(controls), m_window(window)
{
    TL_ASSERT(dynamic_cast<WaveSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

bool ConvProc::LoadWindow(const std::string& FileName)
{
    WaveSignal sound(nullptr);
    sound.LoadChannelFromFile(FileName, m_window.ConvolutionChannel(FileName));
    if (sound.GetCount() == 0)
        return false;
    const int K = ControlInt(m_controls.ConvSizes);
    const int blocks = sound.GetCount() / K;
    if (blocks == 0) {
        ShowMessage("File is too small: must be larger than the block size");
        return false;
    }
    const double scale = sound.GetMaxSample();
    int loudest = 0;
    float largest = 0.0f;
    for (int b = 0; b < blocks; ++b) {
        Block block = ScaledBlock(sound, b * K, K, scale);
        block.RemoveMean();
        const float deviation = static_cast<float>(block.StdDev());
        if (deviation > largest) {
            largest = deviation;
            loudest = b;
        }
    }
    m_pWindow = std::make_unique<Block>(ScaledBlock(sound, loudest * K, K, scale));
    PlotBlock(*m_pWindow, &m_controls.ConvImage, 0.0, 0.0, 0, 0);
    return true;
}

void ConvProc::BrowseForWindow()
{
    if (!m_controls.ConvOpenDialog.Execute())
        return;
    m_controls.ConvolutionWindowLabel.SetText(m_controls.ConvOpenDialog.FileName);
    LoadWindow(m_controls.ConvOpenDialog.FileName);
}

void ConvProc::ReloadOrBrowse()
{
    if (!LoadWindow(m_controls.ConvolutionWindowLabel.Text()))
        BrowseForWindow();
}

TOutcome ConvProc::Process()
{
    WaveSignal* source = dynamic_cast<WaveSignal*>(Source);
    WaveSignal* result = dynamic_cast<WaveSignal*>(Result);
    TL_ASSERT(source && result);
    if (!m_pWindow)
        ReloadOrBrowse();
    if (!m_pWindow)
        return ShowRefusal(TOutcome::Refused("Convolution window must be specified first!", TMessageBox::Plain));
    const int N = source->GetCount();
    // Nothing to convolve, or nothing but silence to come: the result stays.
    if (N == 0 || IsSilent(*m_pWindow))
        return TOutcome::Refused({});

    Block block(N);
    LoadSamples(block.Data(), source->Data(), 1, N, 0.0);
    bool stopped = false;
    {
        TUnitProgress units(m_common.Progress, ProgressCalls);
        TConvolveProgress progress{units};
        FastConvolve(block, *m_pWindow, StepUnlessEscape, &progress, ProgressCalls);
        stopped = progress.stopped;
    }
    if (IsSilent(block))
        return stopped ? TOutcome::Stopped(false) : TOutcome::Refused({});
    result->SetLength(N);
    const bool kept = result->SetFromBlock(block, static_cast<int>(source->m_Format.nSamplesPerSec));
    if (stopped)
        return TOutcome::Stopped(kept);
    return kept ? TOutcome::Produced() : TOutcome::Refused({});
}
