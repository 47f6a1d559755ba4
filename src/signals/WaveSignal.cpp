/*
 * Holds the sound's samples, fills them from a block or from floats, and passes them to the
 * preview. The float overloads meet in SetFormatForFloats, which sets the format and derives the
 * factor, and StoreAllFloats, which spreads StoreFloats over the pool. The fills stop playback and
 * drop the summary before they write, so that neither goes on with the old values.
 */
#include "signals/WaveSignal.h"

#include "core/Block.h"
#include "core/Norms.h"
#include "core/Numbers.h"
#include "core/ScaleKernels.h"
#include "core/Simd.h"
#include "core/ThreadPool.h"
#include "signals/EmptyPreview.h"
#include "toolkit/AudioDevice.h"
#include "toolkit/Canvas.h"
#include "toolkit/Control.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using simd::F32x4;
using simd::Load;

// Samples that one unit of the pool stores from floats.
constexpr std::size_t SamplesPerPiece = std::size_t(1) << 16;

// The largest absolute value of count floats, 0 for none; NaNs are passed over.
float LargestMagnitude(const float* x, std::size_t count)
{
    F32x4 largest[2] = {};
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8)
        for (int half = 0; half < 2; ++half) {
            F32x4 v = Load<F32x4>(x + i + 4 * half);
            v = v < 0.0f ? -v : v;
            // A comparison with NaN is false, so a NaN lane keeps the largest value so far.
            largest[half] = v > largest[half] ? v : largest[half];
        }
    float peak = 0.0f;
    for (int j = 0; j < 4; ++j)
        peak = std::max({peak, largest[0][j], largest[1][j]});
    // The up to seven floats left over; peak comes first in max, which returns its first argument
    // when the other is NaN.
    for (; i < count; ++i)
        peak = std::max(peak, std::fabs(x[i]));
    return peak;
}

} // namespace

WaveSignal::WaveSignal(TCanvas* canvas) : TSignalBase(canvas) {}

WaveSignal::~WaveSignal()
{
    Stop();
}

void WaveSignal::Draw(TCanvas* canvas)
{
    TCanvas* target = TargetCanvas(canvas);
    if (!target)
        return;
    if (m_Samples.empty()) {
        DrawEmptyPreview(*target);
        return;
    }
    const TRect r = target->ClipRect();
    DrawChannel(*target, r.Left, r.Top, r.Right, r.Bottom, 0);
}

void WaveSignal::ShowInfo(TControl* control)
{
    if (!control)
        return;
    if (m_Samples.empty()) {
        control->SetShowHint(false);
        return;
    }
    control->SetShowHint(true);
    control->SetHint(IntToStr(GetCount()) + " counts \nDouble click to see the spectrum");
}

void WaveSignal::SetLength(int n)
{
    Stop();
    SamplesChanged();
    m_Samples.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
}

void WaveSignal::SetFormatMono16(int rate)
{
    m_Format.wFormatTag = WAVE_FORMAT_PCM;
    m_Format.nChannels = 1;
    m_Format.nSamplesPerSec = static_cast<std::uint32_t>(rate);
    m_Format.nAvgBytesPerSec = 2u * static_cast<std::uint32_t>(rate);
    m_Format.nBlockAlign = 2;
    m_Format.wBitsPerSample = 16;
    m_Format.cbSize = 0;
}

bool WaveSignal::SetFromBlock(const Block& block, int rate)
{
    SetFormatMono16(rate);
    const int size = block.GetSize();
    // An empty block must leave here: the loop below advances by size and would not end with 0.
    if (size == 0)
        return false;
    const double peak = PeakMagnitude(block.Data(), size);
    if (peak == 0.0)
        return false;
    Stop();
    SamplesChanged();
    const double factor = 32767.0 / peak;
    const int count = GetCount();
    // The block is laid end to end, the last copy cut: 3 values into 8 samples go in as 3, 3 and
    // 2.
    for (int done = 0; done < count; done += size)
        StoreTruncated(m_Samples.data() + done, block.Data(), std::min(size, count - done), factor);
    return true;
}

bool WaveSignal::SetFromFloats(const float* buffer, int rate, int channels)
{
    // The length already set says how many floats are read, so buffer must hold at least
    // GetCount() of them.
    return SetFromFloats(buffer, rate, channels, LargestMagnitude(buffer, m_Samples.size()));
}

bool WaveSignal::SetFromFloats(const float* buffer, int rate, int channels, float peak)
{
    const float factor = SetFormatForFloats(rate, channels, peak);
    if (factor == 0.0f)
        return false;
    StoreAllFloats(buffer, factor);
    return true;
}

bool WaveSignal::SetFromFloats(const float* buffer, std::size_t count, int rate, int channels, float peak)
{
    // Needed before SetFormatForFloats, which leaves playback running for a peak of 0, while this
    // overload replaces the samples even then.
    Stop();
    const float factor = SetFormatForFloats(rate, channels, peak);
    SamplesChanged();
    if (factor == 0.0f) {
        m_Samples.assign(count, 0);
        return false;
    }
    m_Samples.resize(count);
    StoreAllFloats(buffer, factor);
    return true;
}

void WaveSignal::StoreAllFloats(const float* buffer, float factor)
{
    // Each sample depends on its float alone, so pieces of them are stored on
    // the pool's threads.
    const std::size_t count = m_Samples.size();
    // Rounded up: 150000 samples make three pieces of 65536, 65536 and 18928, and no samples make
    // none.
    const int pieces = static_cast<int>((count + SamplesPerPiece - 1) / SamplesPerPiece);
    ThreadPool().ParallelFor(0, pieces, [&](int piece, int) {
        const std::size_t first = static_cast<std::size_t>(piece) * SamplesPerPiece;
        StoreFloats(buffer + first, std::min(SamplesPerPiece, count - first), factor, first, 1);
    });
}

float WaveSignal::SetFormatForFloats(int rate, int channels, float peak)
{
    SetFormatMono16(rate);
    m_Format.nChannels = static_cast<std::uint16_t>(channels);
    m_Format.nBlockAlign = static_cast<std::uint16_t>(2 * channels);
    m_Format.nAvgBytesPerSec = static_cast<std::uint32_t>(rate) * m_Format.nBlockAlign;
    // Dropped here, on the caller's thread: StoreFloats runs on many at once.
    SamplesChanged();
    // The samples stay as they are, so playback may go on; the 0 also tells the caller not to
    // store.
    if (peak == 0.0f)
        return 0.0f;
    Stop();
    // A peak of 0.5 gives 65534, which takes 0.5 to 32767 and -0.25 to -16383 once the fraction is
    // cut.
    return 32767.0f / peak;
}

void WaveSignal::StoreFloats(const float* floats, std::size_t count, float factor, std::size_t first, int stride)
{
    m_SamplesGeneration.MoveOn();
    std::int16_t* samples = m_Samples.data() + first;
    if (stride == 1) {
        StoreTruncatedFloats(samples, floats, count, factor);
        return;
    }
    // Fills one channel of interleaved samples: first 1 and stride 2 write samples 1, 3, 5.
    // Nothing is clamped, so the floats must stay within the peak the factor was made from.
    for (std::size_t i = 0; i < count; ++i)
        samples[i * stride] = static_cast<std::int16_t>(floats[i] * factor);
}

int WaveSignal::GetMaxSample() const
{
    return m_Format.wBitsPerSample / 8 == 1 ? 255 : 32767;
}
