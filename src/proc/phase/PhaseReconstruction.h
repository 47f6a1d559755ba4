#pragma once
// Phases for a spectrogram of magnitudes only. Each round overlap-adds the
// columns' frames, analyses that sound with the Hann window and the hop of
// the frames, keeps the phases and puts the magnitudes back; momentum
// carries each round a little further along the way the last one went.
// Every column is made from the values of the round before alone, so any
// number of threads gives the same values.
#include "core/Block.h"

#include <cstddef>
#include <memory>
#include <vector>

class TThreadPool;

class TPhaseReconstruction {
public:
    // Room for up to capacity columns of n bins.
    TPhaseReconstruction(int n, int capacity);

    // Bytes of room per column.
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
    // The samples of columns 0 .. count-1 from the phases found, into out,
    // every stride-th value. Returns the largest magnitude.
    float Synthesise(TThreadPool& pool, int count, float* out, int stride);
    // After Synthesise: the windowed second half of the frame of its last column.
    const float* LastHalf() const { return m_lastHalf.data(); }

private:
    // A frame and its neighbours, and the block analysed.
    struct TWorker {
        explicit TWorker(int N) : frames{Block(N), Block(N), Block(N)}, block(N) {}
        Block frames[3];
        Block block;
    };

    float* Target(int column) const { return m_target.get() + static_cast<std::size_t>(column) * 2 * m_n; }
    float* Previous(int column) const { return m_previous.get() + static_cast<std::size_t>(column) * 2 * m_n; }
    // The windowed frame of spectrum t with the magnitudes of column c.
    void MakeFrame(const float* t, int c, Block& frame) const;
    // The frame before the first column: its second half is the one set.
    void FrameBefore(Block& frame) const;
    // Units of about the same number of columns, a few per thread.
    int UnitColumns(int columns, const TThreadPool& pool) const;
    void MakeWorkers(const TThreadPool& pool);

    int m_n;
    int m_capacity;
    int m_columns = 0;
    Block m_synthesisWindow;
    // 1 over the sum of synthesis times analysis window of the two frames
    // that overlap at each of the n places of a hop; that times the analysis
    // window's first and second half.
    std::vector<double> m_overlapGain, m_firstHalfGain, m_secondHalfGain;
    std::vector<float> m_halfBefore, m_lastHalf;
    std::unique_ptr<float[]> m_magnitudes, m_target, m_previous;
    // Before a round: the spectra of each unit's first and last column, which
    // the units beside it read while it changes them.
    std::vector<float> m_edges;
    std::vector<TWorker> m_workers;
};
