/*
 * Lays pieces of random length from random places of the source end to end until the result is
 * full. The durations become sample counts and are checked before the result is resized, and the
 * loop then relies on those checks to advance and to stay within both buffers.
 */
#include "proc/shuffle/ShuffleFragments.h"

#include "core/Numbers.h"
#include "core/Random.h"
#include "proc/frame/Progress.h"
#include "signals/WavFile.h"
#include "signals/WaveSignal.h"

#include <algorithm>
#include <cstdint>

namespace {

// Durations beyond any sound are held at this many samples.
constexpr double SampleCeiling = 4.0e18;

// Seconds to samples, truncated toward zero; seconds are not negative.
std::int64_t Samples(float seconds, float rate)
{
    // The ceiling is below the 64-bit maximum of about 9.2e18, so a huge duration still converts
    // to a defined integer.
    const double samples = static_cast<double>(seconds) * rate;
    return static_cast<std::int64_t>(std::min(samples, SampleCeiling));
}

} // namespace

TOutcome ShuffleFragments(const WaveSignal& source, WaveSignal& result, const TShuffleSettings& settings,
                          TProgress& progress)
{
    const std::int64_t C = source.GetCount();
    const float R = static_cast<float>(source.m_Format.nSamplesPerSec);

    const std::int64_t g = Samples(settings.granularity, R);
    std::int64_t s = Samples(settings.shortest, R);
    std::int64_t m = Samples(settings.longest, R);
    if (s > m)
        std::swap(s, m);
    // With s = 0 and m = 1 the drawn length would be 0 every time and the loop below would never
    // end.
    if (m <= 1)
        return TOutcome::Refused({});

    const std::int64_t T = settings.duration > 0.0f ? Samples(settings.duration, R) : 0;
    if (T <= 0)
        return TOutcome::Refused("The result must be at least one sample long");
    if (T > kLargestWavSamples)
        return TOutcome::Refused("The result must not be longer than " +
                                 IntToStr(static_cast<int>(kLargestWavSamples / R)) +
                                 " seconds, the largest WAV file at this sampling rate");
    if (C == 0)
        return TOutcome::Refused("The source has no samples to shuffle");

    result.SetLength(static_cast<int>(T));
    TUnitProgress units(progress, 100);
    const std::int16_t* from = source.Data();
    std::int16_t* to = result.Data();
    for (std::int64_t d = 0; d < T;) {
        units.Reach(static_cast<int>(d * 100 / T));
        // The draw covers s to m - 1; a length of 0 adds nothing and is simply drawn again.
        std::int64_t n = m == s ? s : s + Random31() % (m - s);
        // With g = 1000, a length of 2500 becomes 2000, while 700 stays 700 rather than dropping
        // to 0.
        if (g != 0 && g < n)
            n -= n % g;
        n = std::min({n, C, T - d});
        // The test avoids a remainder by 0 when the piece is the whole source. Otherwise h is
        // below C - n, and rounding it down keeps h + n within the source.
        std::int64_t h = C == n ? 0 : Random31() % (C - n);
        if (g != 0)
            h -= h % g;
        std::copy(from + h, from + h + n, to + d);
        d += n;
    }
    result.SetFormatMono16(static_cast<int>(R));
    return TOutcome::Produced();
}
