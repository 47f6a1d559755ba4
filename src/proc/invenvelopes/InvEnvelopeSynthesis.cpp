/*
 * Turns two pictures into one cosine of varying amplitude and frequency. Both pictures and the
 * sound's length are checked before anything is allocated. The samples are then made into a float
 * buffer while their peak is tracked, and only a buffer with a nonzero peak is written to the
 * sound.
 */
#include "proc/invenvelopes/InvEnvelopeSynthesis.h"

#include "core/MathPolicy.h"
#include "proc/frame/Progress.h"
#include "proc/frame/SoundLimits.h"
#include "proc/kernels/PictureData.h"
#include "signals/Intensity.h"
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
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
    // With a width of 4, pixel 10 is row 10 / 4 = 2, column 10 % 4 = 2.
    const int width = bitmap.Width();
    return ScanPixelIntensity(bitmap.ScanLine(static_cast<int>(e / width))[e % width]);
}

} // namespace

TOutcome SynthesizeInvEnvelopes(const TBitmap* magnitudes, const TBitmap* frequencies, WaveSignal& sound,
                                const TInvEnvelopeSettings& settings, TProgress& progress)
{
    if (std::optional<TOutcome> refused = CheckPictureData(magnitudes))
        return *refused;
    if (std::optional<TOutcome> refused = CheckPictureData(frequencies))
        return *refused;
    const int pack = settings.pack;
    const double minimum = settings.lowestHz;
    const double maximum = settings.highestHz;
    // Counted in 64 bits, so that a product too large for int reaches the length check whole; the
    // casts to int come after it.
    const std::int64_t pixels = static_cast<std::int64_t>(magnitudes->Width()) * magnitudes->Height();
    const std::int64_t frequencyPixels = static_cast<std::int64_t>(frequencies->Width()) * frequencies->Height();
    const std::int64_t length = pixels * pack;
    if (std::optional<TOutcome> refused = CheckSoundLength(length))
        return *refused;
    // Phase in radians per sample for 1 Hz: at a rate of 44100, 441 Hz completes a turn in 100
    // samples.
    const double phaseStep = MDiv(TwoPi, settings.rate);

    // Samples left out by Esc stay 0.
    std::vector<float> output(length, 0.0f);
    // Reporting pixels step once per sample: 5120 pixels with a pack of 16 give 81920 / 512 = 160
    // units, and 10 reporting pixels of 16 samples make 160 steps.
    TUnitProgress units(progress, static_cast<int>(length / PixelsPerProgress));
    double phase = 0.0;
    float peak = 0.0f;
    bool stopped = false;
    std::size_t i = 0;
    for (std::int64_t e = 0; e < pixels && !stopped; ++e) {
        const double magnitude = IntensityAt(*magnitudes, e);
        // From 0 to 1000 Hz, an intensity of 0.5 gives 500 Hz. The modulo wraps a shorter
        // frequency picture.
        const double frequency = minimum + (maximum - minimum) * IntensityAt(*frequencies, e % frequencyPixels);
        const bool reports = e % PixelsPerProgress == 0;
        for (int s = 0; s < pack && !stopped; ++s, ++i) {
            output[i] = static_cast<float>(magnitude * MCos(phase));
            peak = std::max(peak, std::fabs(output[i]));
            // Advanced after the sample and never reset, so a change of frequency between pixels
            // causes no jump in phase.
            phase += frequency * phaseStep;
            if (reports)
                stopped = units.StepAndPollEscape();
        }
    }
    // A silent sound is no result: the previous one stays.
    if (peak == 0.0f)
        return TOutcome::Refused("Empty data!");
    // Reached only with a nonzero peak, so every refusal above leaves the sound as it was.
    sound.SetLength(static_cast<int>(length));
    const bool kept = sound.SetFromFloats(output.data(), SaturatedRate(settings.rate), 1, peak);
    if (stopped)
        return TOutcome::Stopped(kept);
    return kept ? TOutcome::Produced() : TOutcome::Refused({});
}
