#include "proc/invenvelopes/InvEnvelopeProc.h"

#include "core/Assert.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "proc/frame/CommonControls.h"
#include "proc/frame/ConversionWindow.h"
#include "proc/invenvelopes/InvEnvelopeControls.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"
#include "proc/kernels/PictureData.h"
#include "proc/frame/SoundLimits.h"
#include "proc/frame/Progress.h"
#include "signals/DblPictureSignal.h"
#include "signals/Intensity.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double TwoPi = 6.283185307179586;
// Every so many pixels the progress bar moves on and Esc is noticed.
constexpr int PixelsPerProgress = 512;

// Intensity of pixel e counted like text: rows from the top, each from the left.
double IntensityAt(const TBitmap& bitmap, std::int64_t e)
{
    const int width = bitmap.Width();
    return ScanPixelIntensity(bitmap.ScanLine(static_cast<int>(e / width))[e % width]);
}

} // namespace

InvEnvelopeProc::InvEnvelopeProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                                 TInvEnvelopeControls& controls, TConversionWindow& window)
    : TProcessor(source, result), m_common(common), m_controls(controls), m_window(window)
{
    TL_ASSERT(dynamic_cast<PictureSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome InvEnvelopeProc::Process()
{
    DblPictureSignal* pictures = dynamic_cast<DblPictureSignal*>(Source);
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    if (!pictures || !wav)
        return TOutcome::Refused({});
    const TWaitCursor waiting(m_window);
    const double minimum = ControlFloat(m_controls.InvEnvMinFreqEdit);
    const double maximum = ControlFloat(m_controls.InvEnvMaxFreqEdit);
    double samplesPerPixel = ControlInt(m_controls.InvEnvPackEdit);
    if (std::optional<TOutcome> refused = CheckParamRange("Pack", samplesPerPixel, INT_MAX, 1))
        return ShowRefusal(*refused);
    const int pack = static_cast<int>(samplesPerPixel);
    const float rate = ReadFloat(m_controls.InvEnvelopSampling.Text());
    if (std::optional<TOutcome> refused = CheckSamplingRate(rate))
        return ShowRefusal(*refused);
    pictures->m_bFirst = true;
    const TBitmap* magnitudes = pictures->GetBitmap();
    if (std::optional<TOutcome> refused = CheckPictureData(magnitudes))
        return ShowRefusal(*refused);
    pictures->m_bFirst = false;
    const TBitmap* frequencies = pictures->GetBitmap();
    if (std::optional<TOutcome> refused = CheckPictureData(frequencies))
        return ShowRefusal(*refused);

    const std::int64_t pixels = static_cast<std::int64_t>(magnitudes->Width()) * magnitudes->Height();
    const std::int64_t frequencyPixels = static_cast<std::int64_t>(frequencies->Width()) * frequencies->Height();
    const std::int64_t length = pixels * pack;
    if (std::optional<TOutcome> refused = CheckSoundLength(length))
        return ShowRefusal(*refused);
    const double phaseStep = MDiv(TwoPi, rate);

    // Samples left out by Esc stay 0.
    std::vector<float> output(length, 0.0f);
    TUnitProgress progress(m_common.Progress, static_cast<int>(length / PixelsPerProgress));
    double phase = 0.0;
    float peak = 0.0f;
    bool stopped = false;
    std::size_t i = 0;
    for (std::int64_t e = 0; e < pixels && !stopped; ++e) {
        const double magnitude = IntensityAt(*magnitudes, e);
        const double frequency = minimum + (maximum - minimum) * IntensityAt(*frequencies, e % frequencyPixels);
        const bool reports = e % PixelsPerProgress == 0;
        for (int s = 0; s < pack && !stopped; ++s, ++i) {
            output[i] = static_cast<float>(magnitude * MCos(phase));
            peak = std::max(peak, std::fabs(output[i]));
            phase += frequency * phaseStep;
            if (reports)
                stopped = progress.StepAndPollEscape();
        }
    }
    // A silent sound is no result: the previous one stays.
    if (peak == 0.0f)
        return ShowRefusal(TOutcome::Refused("Empty data!"));
    wav->SetLength(static_cast<int>(length));
    const bool kept = wav->SetFromFloats(output.data(), SaturatedRate(rate), 1, peak);
    if (stopped)
        return TOutcome::Stopped(kept);
    return kept ? TOutcome::Produced() : TOutcome::Refused({});
}
