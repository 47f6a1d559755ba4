#pragma once
// Phases for a spectrogram of magnitudes only. Each round overlap-adds the
// columns' frames, analyses that sound with the Hann window and the hop of
// the frames, keeps the phases and puts the magnitudes back; momentum
// carries each round a little further along the way the last one went.
// Columns are independent within a step, so any number of threads gives the
// same values.
#include "core/Block.h"

#include <cstddef>
#include <memory>
#include <vector>

class TThreadPool;

class TPhaseReconstruction {
public:
    // Room for up to capacity columns of n bins.
    TPhaseReconstruction(int n, int capacity);

    // Bytes per column of room.
    static std::size_t BytesPerColumn(int n);

    // A new run over columns columns: their magnitudes to fill, n per column.
    void Begin(int columns);
    float* Magnitudes(int column) { return m_magnitudes.get() + static_cast<std::size_t>(column) * m_n; }
    // The starting spectrum of a column, packed, N values.
    void Start(int column, const double* spectrum);
    // The windowed second half of the frame before the first column, which
    // stays as it is; none (silence) unless set.
    void SetHalfBefore(const float* half);

    // One round of synthesis and analysis.
    void Round(TThreadPool& pool);
    // The frames of the phases found: the samples of columns 0 .. count-1
    // into out, every stride-th value. Returns the largest magnitude.
    float Synthesise(TThreadPool& pool, int count, float* out, int stride);
    // After Synthesise: the windowed second half of a column's frame.
    const float* SecondHalf(int column) const { return Frame(column) + m_n; }

private:
    float* Frame(int column) const { return m_frames.get() + static_cast<std::size_t>(column) * 2 * m_n; }
    float* Target(int column) const { return m_target.get() + static_cast<std::size_t>(column) * 2 * m_n; }
    float* Previous(int column) const { return m_previous.get() + static_cast<std::size_t>(column) * 2 * m_n; }
    // The frames of the target's phases with the picture's magnitudes.
    void SynthesiseFrames(TThreadPool& pool);
    // Column c of the overlap-added sound, n samples, into to.
    void ColumnSamples(int c, double* to) const;

    int m_n;
    int m_capacity;
    int m_columns = 0;
    Block m_synthesisWindow;
    std::vector<double> m_analysisWindow;
    // 1 over the sum of synthesis times analysis window of the two frames
    // that overlap at each of the n places of a hop.
    std::vector<double> m_overlapGain;
    std::vector<float> m_halfBefore;
    std::unique_ptr<float[]> m_magnitudes, m_target, m_previous, m_frames;
    std::vector<Block> m_scratch;
};
