/*
 * Finds phases that fit given magnitudes by repeated inverse and forward transforms. A run goes
 * Begin, then magnitudes and Start for each column, optionally SetHalfBefore, then Round as often
 * as wanted, then Synthesise. m_target carries the spectra from round to round and only their
 * phases count, since MakeFrame replaces the magnitudes. Columns are split into units that run in
 * parallel, each worker using its own blocks.
 */
#include "proc/phase/PhaseReconstruction.h"

#include "core/BloFft.h"
#include "core/ThreadPool.h"
#include "proc/kernels/InvFourieFrames.h"
#include "proc/phase/PhaseKernels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// How far each round is carried on along the last one's change.
constexpr double Momentum = 0.9;

} // namespace

TPhaseReconstruction::TPhaseReconstruction(int n, int capacity)
    : m_n(n), m_capacity(capacity), m_synthesisWindow(2 * n), m_overlapGain(n), m_firstHalfGain(n), m_secondHalfGain(n),
      m_halfBefore(n, 0.0f), m_lastHalf(n)
{
    // The arrays start uninitialised: magnitudes and Start must cover each column of the run
    // before the first Round.
    const std::size_t values = static_cast<std::size_t>(capacity) * 2 * n;
    m_magnitudes = std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(capacity) * n);
    m_target = std::make_unique_for_overwrite<float[]>(values);
    m_previous = std::make_unique_for_overwrite<float[]>(values);
    MakeSynthesisWindow(m_synthesisWindow);
    const double* w = m_synthesisWindow.Data();
    // Dividing by N rather than N - 1 makes the window periodic, so hann(i) + hann(n + i) is 1.
    const auto hann = [N = 2 * n](int i) { return 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / N); };
    // Never 0: the periodic Hann windows of two frames half a frame apart
    // overlap everywhere but at the frames' first sample, where the other
    // frame is at its middle.
    for (int i = 0; i < n; ++i) {
        m_overlapGain[i] = 1.0 / (w[i] * hann(i) + w[n + i] * hann(n + i));
        // Folding the analysis window into the overlap gain lets ColumnBlock normalise and window
        // with one multiplication.
        m_firstHalfGain[i] = m_overlapGain[i] * hann(i);
        m_secondHalfGain[i] = m_overlapGain[i] * hann(n + i);
    }
}

std::size_t TPhaseReconstruction::BytesPerColumn(int n)
{
    // n magnitudes, 2 n target and 2 n previous values: for n = 1024 that is 5120 floats, or 20480
    // bytes.
    return static_cast<std::size_t>(5) * n * sizeof(float);
}

void TPhaseReconstruction::Begin(int columns)
{
    m_columns = std::min(columns, m_capacity);
    // This silences the frame before the run, so SetHalfBefore has to come after Begin.
    std::fill(m_halfBefore.begin(), m_halfBefore.end(), 0.0f);
}

void TPhaseReconstruction::Start(int column, const double* spectrum)
{
    std::copy(spectrum, spectrum + 2 * m_n, Target(column));
    // From a previous of 0 the first round stores 1.9 times its result. That alters no phase, and
    // MakeFrame discards the size.
    std::fill(Previous(column), Previous(column) + 2 * m_n, 0.0f);
}

void TPhaseReconstruction::SetHalfBefore(const float* half)
{
    std::copy(half, half + m_n, m_halfBefore.begin());
}

void TPhaseReconstruction::MakeFrame(const float* t, int c, Block& frame) const
{
    WithMagnitudes(t, m_magnitudes.get() + static_cast<std::size_t>(c) * m_n, frame.Data(), m_n);
    // WithMagnitudes writes bare values, so the block's domain has to be set by hand before the
    // transform.
    frame.m_eDomain = dmComp;
    FftInverse(frame);
    MultiplyBy(frame.Data(), m_synthesisWindow.Data(), 2 * m_n);
}

void TPhaseReconstruction::FrameBefore(Block& frame) const
{
    // The first half keeps old values; users of a preceding frame read only from n on.
    std::copy(m_halfBefore.begin(), m_halfBefore.end(), frame.Data() + m_n);
}

int TPhaseReconstruction::UnitColumns(int columns, const TThreadPool& pool) const
{
    // Aims at four units per thread, rounded up: 1000 columns on 4 threads give 1015 / 16 = 63
    // columns a unit.
    return std::clamp((columns + 4 * pool.Threads() - 1) / (4 * pool.Threads()), 16, 256);
}

void TPhaseReconstruction::MakeWorkers(const TThreadPool& pool)
{
    // Workers are only added, so later rounds reuse their blocks.
    while (static_cast<int>(m_workers.size()) < pool.Threads())
        m_workers.emplace_back(2 * m_n);
}

void TPhaseReconstruction::Round(TThreadPool& pool)
{
    MakeWorkers(pool);
    const int N = 2 * m_n;
    const int unitColumns = UnitColumns(m_columns, pool);
    const int units = (m_columns + unitColumns - 1) / unitColumns;
    // Slot 2 u holds the first column of unit u and slot 2 u + 1 its last. They are copied before
    // the units start, as each unit overwrites its targets in place.
    m_edges.resize(static_cast<std::size_t>(units) * 2 * N);
    for (int u = 0; u < units; ++u) {
        const int last = std::min(m_columns, (u + 1) * unitColumns) - 1;
        std::copy(Target(u * unitColumns), Target(u * unitColumns) + N, m_edges.begin() + 2 * u * N);
        std::copy(Target(last), Target(last) + N, m_edges.begin() + (2 * u + 1) * N);
    }
    pool.ParallelFor(0, units, [&](int u, int w) {
        TWorker& worker = m_workers[w];
        const int first = u * unitColumns, end = std::min(m_columns, first + unitColumns);
        Block* before = &worker.frames[0];
        Block* frame = &worker.frames[1];
        Block* after = &worker.frames[2];
        if (first == 0)
            FrameBefore(*before);
        else
            MakeFrame(m_edges.data() + (2 * u - 1) * N, first - 1, *before);
        MakeFrame(Target(first), first, *frame);
        for (int c = first; c < end; ++c) {
            const bool next = c + 1 < m_columns;
            // Inside the unit Target(c + 1) is still the old one, because columns are rewritten in
            // ascending order. Past its end the neighbour may already have changed it, so the copy
            // is read.
            if (next)
                MakeFrame(c + 1 == end ? m_edges.data() + 2 * (u + 1) * N : Target(c + 1), c + 1, *after);
            double* x = worker.block.Data();
            ColumnBlock(before->Data(), frame->Data(), next ? after->Data() : nullptr, m_firstHalfGain.data(),
                        m_secondHalfGain.data(), x, m_n);
            worker.block.m_eDomain = dmTime;
            FftForward(worker.block);
            // Target(c) may be replaced now: its old frame is already made and serves as before
            // for the next column.
            CarryOn(x, Target(c), Previous(c), Momentum, N);
            // The two swaps rotate the pointers: frame becomes before, after becomes frame, and
            // the spent block is free for the next after.
            std::swap(before, frame);
            std::swap(frame, after);
        }
    });
}

float TPhaseReconstruction::Synthesise(TThreadPool& pool, int count, float* out, int stride)
{
    MakeWorkers(pool);
    const int n = m_n;
    const int unitColumns = UnitColumns(count, pool);
    const int units = (count + unitColumns - 1) / unitColumns;
    std::vector<float> peaks(units, 0.0f);
    pool.ParallelFor(0, units, [&](int u, int w) {
        TWorker& worker = m_workers[w];
        const int first = u * unitColumns, end = std::min(count, first + unitColumns);
        Block* before = &worker.frames[0];
        Block* frame = &worker.frames[1];
        // Targets are only read here, so units need no edge copies.
        if (first == 0)
            FrameBefore(*before);
        else
            MakeFrame(Target(first - 1), first - 1, *before);
        float peak = 0.0f;
        for (int c = first; c < end; ++c) {
            MakeFrame(Target(c), c, *frame);
            const double* f = frame->Data();
            const double* b = before->Data() + n;
            float* to = out + static_cast<std::size_t>(c) * n * stride;
            for (int i = 0; i < n; ++i) {
                const float sample = static_cast<float>((f[i] + b[i]) * m_overlapGain[i]);
                to[static_cast<std::size_t>(i) * stride] = sample;
                peak = std::max(peak, std::fabs(sample));
            }
            std::swap(before, frame);
        }
        // After the swap before points to the last frame made. Only the unit reaching count stores
        // its tail, so there is one writer.
        if (end == count)
            std::copy(before->Data() + n, before->Data() + 2 * n, m_lastHalf.begin());
        peaks[u] = peak;
    });
    return peaks.empty() ? 0.0f : *std::max_element(peaks.begin(), peaks.end());
}
