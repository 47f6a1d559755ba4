#include "proc/shuffle/ShuffleProc.h"

#include "core/Assert.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "proc/frame/CommonControls.h"
#include "proc/shuffle/ShuffleControls.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/Progress.h"
#include "signals/WavFile.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"

#include <algorithm>
#include <cstdint>

namespace {

// Durations beyond any sound are held at this many samples.
constexpr double SampleCeiling = 4.0e18;

// Seconds to samples, truncated toward zero; seconds are not negative.
std::int64_t Samples(float seconds, float rate)
{
    const double samples = static_cast<double>(seconds) * rate;
    return static_cast<std::int64_t>(std::min(samples, SampleCeiling));
}

} // namespace

ShuffleProc::ShuffleProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TShuffleControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<WaveSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome ShuffleProc::Process()
{
    WaveSignal* source = dynamic_cast<WaveSignal*>(Source);
    WaveSignal* result = dynamic_cast<WaveSignal*>(Result);
    TL_ASSERT(source && result);
    const std::int64_t C = source->GetCount();
    const float R = static_cast<float>(source->m_Format.nSamplesPerSec);

    const float granSeconds = ReadFloat(m_controls.ShuffleGranEdit.Text());
    const float minSeconds = ReadFloat(m_controls.ShuffleMinEdit.Text());
    const float maxSeconds = ReadFloat(m_controls.ShuffleMaxEdit.Text());
    if (granSeconds < 0.0f || minSeconds < 0.0f || maxSeconds < 0.0f) {
        return ShowRefusal(TOutcome::Refused("Shortest, longest and granularity must not be negative"));
    }
    const std::int64_t g = Samples(granSeconds, R);
    std::int64_t s = Samples(minSeconds, R);
    std::int64_t m = Samples(maxSeconds, R);
    if (s > m)
        std::swap(s, m);
    if (m <= 1)
        return TOutcome::Refused({});

    const float resultSeconds = ReadFloat(m_controls.ShuffleResEdit.Text());
    const std::int64_t T = resultSeconds > 0.0f ? Samples(resultSeconds, R) : 0;
    if (T <= 0) {
        return ShowRefusal(TOutcome::Refused("The result must be at least one sample long"));
    }
    if (T > kLargestWavSamples) {
        return ShowRefusal(TOutcome::Refused("The result must not be longer than " +
                                             IntToStr(static_cast<int>(kLargestWavSamples / R)) +
                                             " seconds, the largest WAV file at this sampling rate"));
    }
    if (C == 0) {
        return ShowRefusal(TOutcome::Refused("The source has no samples to shuffle"));
    }

    result->SetLength(static_cast<int>(T));
    TUnitProgress progress(m_common.Progress, 100);
    const std::int16_t* from = source->Data();
    std::int16_t* to = result->Data();
    for (std::int64_t d = 0; d < T;) {
        progress.Reach(static_cast<int>(d * 100 / T));
        std::int64_t n = m == s ? s : s + Random31() % (m - s);
        if (g != 0 && g < n)
            n -= n % g;
        n = std::min({n, C, T - d});
        std::int64_t h = C == n ? 0 : Random31() % (C - n);
        if (g != 0)
            h -= h % g;
        std::copy(from + h, from + h + n, to + d);
        d += n;
    }
    result->SetFormatMono16(static_cast<int>(R));
    return TOutcome::Produced();
}
