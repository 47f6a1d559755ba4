/*
 * Keeps the extremes of fixed runs of frames so that a range can be searched without reading all
 * its samples. Make fills m_lo and m_hi on the pool; Range then takes whole runs from them and
 * reads the samples at the cut ends, so it must get the same samples Make saw.
 */
#include "signals/WaveSummary.h"

#include "core/ThreadPool.h"

#include <algorithm>

namespace {

// Runs that one unit of the pool summarises.
constexpr long kRunsPerPiece = 4096;

void Widen(const std::int16_t* samples, int channels, int ch, long f0, long f1, std::int16_t& lo, std::int16_t& hi)
{
    for (long f = f0; f <= f1; ++f) {
        const std::int16_t v = samples[f * channels + ch];
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
}

} // namespace

void WaveSummary::Make(const std::int16_t* samples, long frames, int channels)
{
    m_frames = frames;
    m_channels = channels;
    const long runs = (frames + kRunFrames - 1) / kRunFrames;
    m_lo.assign(static_cast<std::size_t>(runs * channels), 0);
    m_hi.assign(m_lo.size(), 0);
    const int pieces = static_cast<int>((runs + kRunsPerPiece - 1) / kRunsPerPiece);
    ThreadPool().ParallelFor(0, pieces, [&](int piece, int) {
        const long last = std::min(runs, (piece + 1) * kRunsPerPiece);
        for (long r = piece * kRunsPerPiece; r < last; ++r)
            for (int ch = 0; ch < channels; ++ch) {
                const long f0 = r * kRunFrames;
                // Seeded from the run's first frame, not 0, or a run of positive samples would get
                // 0 as its smallest. Rounding runs up still leaves at least this frame in the last
                // run.
                std::int16_t lo = samples[f0 * channels + ch];
                std::int16_t hi = lo;
                Widen(samples, channels, ch, f0 + 1, std::min(frames, f0 + kRunFrames) - 1, lo, hi);
                m_lo[static_cast<std::size_t>(r * channels + ch)] = lo;
                m_hi[static_cast<std::size_t>(r * channels + ch)] = hi;
            }
    });
}

void WaveSummary::Clear()
{
    m_frames = 0;
    m_channels = 0;
    m_lo.clear();
    m_hi.clear();
}

void WaveSummary::Range(const std::int16_t* samples, int ch, long f0, long f1, std::int16_t& lo, std::int16_t& hi) const
{
    lo = hi = samples[f0 * m_channels + ch];
    // Whole runs from first to last - 1.
    const long first = (f0 + kRunFrames - 1) / kRunFrames;
    // Frames 100 to 1000 give first 1 and last 3: runs 1 and 2 cover 256 to 767, and the samples
    // serve 101 to 255 and 768 to 1000. Frames 10 to 300 hold no whole run.
    const long last = (f1 + 1) / kRunFrames;
    if (first >= last) {
        Widen(samples, m_channels, ch, f0 + 1, f1, lo, hi);
        return;
    }
    Widen(samples, m_channels, ch, f0 + 1, first * kRunFrames - 1, lo, hi);
    for (long r = first; r < last; ++r) {
        lo = std::min(lo, m_lo[static_cast<std::size_t>(r * m_channels + ch)]);
        hi = std::max(hi, m_hi[static_cast<std::size_t>(r * m_channels + ch)]);
    }
    Widen(samples, m_channels, ch, last * kRunFrames, f1, lo, hi);
}
