#include "proc/musical/MusicalProc.h"

#include "core/Block.h"
#include "core/Errors.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "core/OscillatorBank.h"
#include "proc/frame/CommonControls.h"
#include "proc/musical/MusicalControls.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"
#include "proc/kernels/PictureData.h"
#include "proc/frame/SoundLimits.h"
#include "proc/frame/Progress.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"

#include <algorithm>
#include <cfloat>
#include <climits>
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

struct TAmplitudeShape {
    bool negative;
    bool decibels;
    double range;
};

// The bottom count rows of column x: intensities, negated when asked, then
// through decibels over the range.
void ReadAmplitudes(PictureSignal& picture, int x, const TAmplitudeShape& shape, Block& column, Block& amplitudes)
{
    picture.ReadColumn(column, x);
    amplitudes.Copy(column);
    if (shape.negative) {
        amplitudes *= -1.0;
        amplitudes += 1.0;
    }
    if (shape.decibels) {
        amplitudes *= shape.range;
        amplitudes += -shape.range;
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

MusicalProc::MusicalProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TMusicalControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<PictureSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome MusicalProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Source);
    TL_ASSERT(wav && pic);
    if (std::optional<TOutcome> refused = CheckPictureData(pic->GetBitmap()))
        return ShowRefusal(*refused);
    const float rate = ReadFloat(m_controls.MusicalSampling.Text());
    const TAmplitudeShape shape{!m_common.SpeedButton1.Down(), m_controls.MusicalLog.Checked(),
                                ReadFloat(m_controls.MusicalRange.Text())};
    if (std::optional<TOutcome> refused = CheckSamplingRate(rate))
        return ShowRefusal(*refused);
    const float lowest = ReadFloat(m_controls.MusicalLowest.Text());
    double pack = ControlInt(m_controls.MusicalPack);
    if (std::optional<TOutcome> refused = CheckParamRange("Block size", pack, INT_MAX, 1))
        return ShowRefusal(*refused);
    const int samplesPerColumn = static_cast<int>(pack);
    const int pixelsPerOctave = ControlInt(m_controls.MusicalPixels);
    const int width = pic->GetWidth();
    const int height = pic->GetHeight();
    const std::int64_t length = static_cast<std::int64_t>(width) * samplesPerColumn;
    if (std::optional<TOutcome> refused = CheckSoundLength(length))
        return ShowRefusal(*refused);

    TOscillatorBank bank = MusicalScale(lowest, pixelsPerOctave, rate, height);
    const int rows = bank.Count();
    Block column(height);
    Block previous(rows), current(rows);
    if (rows > 0)
        ReadAmplitudes(*pic, 0, shape, column, previous);
    // Columns left out by Esc stay silent.
    std::vector<float> output(length, 0.0f);
    std::vector<double> sums(samplesPerColumn);
    TUnitProgress progress(m_common.Progress, width);
    bool stopped = false;
    for (int c = 0; c < width; ++c) {
        if (rows > 0)
            ReadAmplitudes(*pic, c, shape, column, current);
        bank.Glide(previous.Data(), current.Data(), samplesPerColumn, sums.data());
        std::transform(sums.begin(), sums.end(), output.begin() + static_cast<std::size_t>(c) * samplesPerColumn,
                       SingleSample);
        std::swap(previous, current);
        if ((stopped = progress.StepAndPollEscape()))
            break;
    }
    wav->SetLength(static_cast<int>(length));
    wav->SetFromFloats(output.data(), SaturatedRate(rate), 1);
    return stopped ? TOutcome::Stopped(true) : TOutcome::Produced();
}
