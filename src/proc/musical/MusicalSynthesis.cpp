#include "proc/musical/MusicalSynthesis.h"

#include "core/Block.h"
#include "core/Errors.h"
#include "core/MathPolicy.h"
#include "core/OscillatorBank.h"
#include "proc/frame/Progress.h"
#include "proc/frame/SoundLimits.h"
#include "proc/kernels/PictureData.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr double TwoPi = 6.283185307179586;

// One oscillator per row from the lowest frequency up, rows pixelsPerOctave to
// the octave, the frequencies accumulated in single precision. A row is kept
// while the next one does not pass half the rate.
TOscillatorBank MusicalScale(float lowest, int pixelsPerOctave, float rate, int rows)
{
    const float ratio = static_cast<float>(MPow(2.0, MDiv(1.0, pixelsPerOctave)));
    const float nyquist = rate * 0.5f;
    TOscillatorBank bank;
    float f = lowest;
    for (int k = 0; k < rows; ++k) {
        const double w = MDiv(TwoPi * f, rate);
        const double cosW = MCos(w);
        const double sinW = MSqrt(1.0 - cosW * cosW);
        f *= ratio;
        if (nyquist < std::fabs(f))
            break;
        bank.Add(cosW, sinW);
    }
    return bank;
}

// The bottom rows of column x: intensities, negated when asked, then through
// decibels over the range.
void ReadAmplitudes(PictureSignal& picture, int x, const TMusicalSettings& settings, Block& column, Block& amplitudes)
{
    picture.ReadColumn(column, x);
    amplitudes.Copy(column);
    if (settings.negative) {
        amplitudes *= -1.0;
        amplitudes += 1.0;
    }
    if (settings.decibels) {
        const double range = settings.range;
        amplitudes *= range;
        amplitudes += -range;
        amplitudes.FromDecibels();
    }
}

// A negative range can make amplitudes that no float holds.
float SingleSample(double sum)
{
    if (!(std::fabs(sum) <= FLT_MAX))
        throw EOverflow();
    return static_cast<float>(sum);
}

} // namespace

TOutcome SynthesizeMusical(PictureSignal& picture, WaveSignal& sound, const TMusicalSettings& settings,
                           TProgress& progress)
{
    if (std::optional<TOutcome> refused = CheckPictureData(picture.GetBitmap()))
        return *refused;
    const int samplesPerColumn = settings.samplesPerColumn;
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    const std::int64_t length = static_cast<std::int64_t>(width) * samplesPerColumn;
    if (std::optional<TOutcome> refused = CheckSoundLength(length))
        return *refused;

    TOscillatorBank bank = MusicalScale(settings.lowest, settings.pixelsPerOctave, settings.rate, height);
    const int rows = bank.Count();
    Block column(height);
    Block previous(rows), current(rows);
    if (rows > 0)
        ReadAmplitudes(picture, 0, settings, column, previous);
    // Columns left out by Esc stay silent.
    std::vector<float> output(length, 0.0f);
    std::vector<double> sums(samplesPerColumn);
    bool stopped = false;
    {
        TUnitProgress units(progress, width);
        for (int c = 0; c < width && !stopped; ++c) {
            if (rows > 0)
                ReadAmplitudes(picture, c, settings, column, current);
            bank.Glide(previous.Data(), current.Data(), samplesPerColumn, sums.data());
            std::transform(sums.begin(), sums.end(), output.begin() + static_cast<std::size_t>(c) * samplesPerColumn,
                           SingleSample);
            std::swap(previous, current);
            stopped = units.StepAndPollEscape();
        }
    }
    sound.SetLength(static_cast<int>(length));
    sound.SetFromFloats(output.data(), SaturatedRate(settings.rate), 1);
    return stopped ? TOutcome::Stopped(true) : TOutcome::Produced();
}
