/*
 * Finds phases that fit given magnitudes by going back and forth between spectra and overlapping
 * frames of sound. A run is Begin, then the magnitudes and a Start for each column, an optional
 * SetHalfBefore, some calls of Round and a last Synthesise. Round and Synthesise first turn
 * m_target into windowed frames in m_frames. A second pass over the columns reads them once all
 * are written, since a hop of sound needs the frames of two neighbouring columns. Round then
 * writes the next m_target, with m_previous as its memory.
 */
#include "proc/PhaseReconstruction.h"

#include "core/BloFft.h"
#include "core/ThreadPool.h"
#include "proc/InvFourieFrames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// How far each round is carried on along the last one's change.
constexpr double Momentum = 0.9;
// Columns of one unit of the pool.
constexpr int UnitColumns = 8;

// The packed spectrum y with the phases of t and the magnitudes m; bin 0
// keeps its sign, the Nyquist slot, which no row holds, is 0.
void WithMagnitudes(const float* t, const float* m, double* y, int n)
{
    y[0] = t[0] < 0.0f ? -m[0] : m[0];
    y[n] = 0.0;
    for (int i = 1; i < n; ++i) {
        const double re = t[i], im = t[n + i];
        const double power = re * re + im * im;
        // A bin of t with no length has no phase to keep, so it takes phase 0 and the full
        // magnitude. Otherwise the length is replaced: 3 + 4i with a magnitude of 10 is scaled by
        // 2 to 6 + 8i.
        const double scale = power > 0.0 ? m[i] / std::sqrt(power) : 0.0;
        y[i] = power > 0.0 ? re * scale : m[i];
        y[n + i] = im * scale;
    }
}

// The units of columns columns, each column by body on its worker.
template <class Body>
void ForEachColumn(TThreadPool& pool, int columns, const Body& body)
{
    // Rounded up so that a short last unit counts: 20 columns make 3 units, the last with columns
    // 16 to 19.
    pool.ParallelFor(0, (columns + UnitColumns - 1) / UnitColumns, [&](int unit, int worker) {
        for (int c = unit * UnitColumns; c < std::min(columns, (unit + 1) * UnitColumns); ++c)
            body(c, worker);
    });
}

} // namespace

TPhaseReconstruction::TPhaseReconstruction(int n, int capacity)
    : m_n(n), m_capacity(capacity), m_synthesisWindow(2 * n), m_analysisWindow(2 * n), m_overlapGain(n),
      m_halfBefore(n, 0.0f)
{
    const std::size_t values = static_cast<std::size_t>(capacity) * 2 * n;
    m_magnitudes = std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(capacity) * n);
    m_target = std::make_unique_for_overwrite<float[]>(values);
    m_previous = std::make_unique_for_overwrite<float[]>(values);
    m_frames = std::make_unique_for_overwrite<float[]>(values);
    MakeSynthesisWindow(m_synthesisWindow);
    const int N = 2 * n;
    for (int i = 0; i < N; ++i)
        m_analysisWindow[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / N);
    // Never 0: the periodic Hann windows of two frames half a frame apart
    // overlap everywhere but at the frames' first sample, where the other
    // frame is at its middle.
    const double* w = m_synthesisWindow.Data();
    for (int i = 0; i < n; ++i)
        m_overlapGain[i] = 1.0 / (w[i] * m_analysisWindow[i] + w[n + i] * m_analysisWindow[n + i]);
}

// n magnitudes and 2 * n values each of target, previous and frames make 7 * n floats; windows and
// scratch are not counted.
std::size_t TPhaseReconstruction::BytesPerColumn(int n) { return static_cast<std::size_t>(7) * n * sizeof(float); }

void TPhaseReconstruction::Begin(int columns)
{
    m_columns = std::min(columns, m_capacity);
    // Drops what the run before had set, so SetHalfBefore has to come after Begin.
    std::fill(m_halfBefore.begin(), m_halfBefore.end(), 0.0f);
}

void TPhaseReconstruction::Start(int column, const double* spectrum)
{
    std::copy(spectrum, spectrum + 2 * m_n, Target(column));
    // With previous at 0 the first round's target is 1.9 times the analysis, which has the same
    // phases, so momentum first acts in the second round.
    std::fill(Previous(column), Previous(column) + 2 * m_n, 0.0f);
}

void TPhaseReconstruction::SetHalfBefore(const float* half) { std::copy(half, half + m_n, m_halfBefore.begin()); }

void TPhaseReconstruction::SynthesiseFrames(TThreadPool& pool)
{
    // Grown before the workers start, since adding a block while they run could move the ones in
    // use.
    while (static_cast<int>(m_scratch.size()) < pool.Threads())
        m_scratch.emplace_back(2 * m_n);
    const int N = 2 * m_n;
    const double* w = m_synthesisWindow.Data();
    ForEachColumn(pool, m_columns, [&](int c, int worker) {
        Block& block = m_scratch[worker];
        WithMagnitudes(Target(c), Magnitudes(c), block.Data(), m_n);
        block.m_eDomain = dmComp;
        FftInverse(block);
        const double* x = block.Data();
        float* frame = Frame(c);
        for (int i = 0; i < N; ++i)
            frame[i] = static_cast<float>(x[i] * w[i]);
    });
}

void TPhaseReconstruction::ColumnSamples(int c, double* to) const
{
    const int n = m_n;
    const float* before = c == 0 ? m_halfBefore.data() : Frame(c - 1) + n;
    // Past the last column there is just the tail of its frame; Round asks for it as the second
    // half of that column's analysis.
    if (c == m_columns) {
        for (int i = 0; i < n; ++i)
            to[i] = before[i] * m_overlapGain[i];
        return;
    }
    const float* frame = Frame(c);
    for (int i = 0; i < n; ++i)
        to[i] = (static_cast<double>(frame[i]) + before[i]) * m_overlapGain[i];
}

void TPhaseReconstruction::Round(TThreadPool& pool)
{
    SynthesiseFrames(pool);
    const int n = m_n, N = 2 * n;
    const double* w = m_analysisWindow.data();
    ForEachColumn(pool, m_columns, [&](int c, int worker) {
        Block& block = m_scratch[worker];
        double* x = block.Data();
        ColumnSamples(c, x);
        ColumnSamples(c + 1, x + n);
        for (int i = 0; i < N; ++i)
            x[i] *= w[i];
        block.m_eDomain = dmTime;
        FftForward(block);
        float* target = Target(c);
        float* previous = Previous(c);
        for (int i = 0; i < N; ++i) {
            const double analysed = x[i];
            // The length of this value does not matter, as WithMagnitudes replaces it. Analysed
            // 1.0 after 0.5 gives 1.0 + 0.9 * 0.5 = 1.45, and previous then keeps the 1.0, not the
            // 1.45.
            target[i] = static_cast<float>(analysed + Momentum * (analysed - previous[i]));
            previous[i] = static_cast<float>(analysed);
        }
    });
}

float TPhaseReconstruction::Synthesise(TThreadPool& pool, int count, float* out, int stride)
{
    SynthesiseFrames(pool);
    const int n = m_n;
    std::vector<float> peaks((count + UnitColumns - 1) / UnitColumns, 0.0f);
    ForEachColumn(pool, count, [&](int c, int worker) {
        double* x = m_scratch[worker].Data();
        ColumnSamples(c, x);
        float peak = 0.0f;
        for (int i = 0; i < n; ++i) {
            const float sample = static_cast<float>(x[i]);
            out[(static_cast<std::size_t>(c) * n + i) * stride] = sample;
            peak = std::max(peak, std::fabs(sample));
        }
        // One slot per unit, and a unit runs on one worker, so no two threads write the same slot.
        peaks[c / UnitColumns] = std::max(peaks[c / UnitColumns], peak);
    });
    return peaks.empty() ? 0.0f : *std::max_element(peaks.begin(), peaks.end());
}
