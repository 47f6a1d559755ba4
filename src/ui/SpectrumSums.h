#pragma once
// The long-term spectrum of a sound: block power spectra added up and held
// at their maximum as they come, so that no block's spectrum is kept.
#include "core/Block.h"

#include <cstdint>
#include <functional>

class TSpectrumSums {
public:
    // No blocks yet; every bin 0.
    void Reset(int bins);
    // count spectra of Bins() powers each, one after the other, and their
    // variances, in block order. The bins are shared out over the pool; each
    // bin is added block after block, so the sums do not depend on the number
    // of threads.
    void Add(const double* spectra, const double* variances, int count);

    int Bins() const { return m_sum.GetSize(); }
    int Count() const { return m_count; }
    // Bin by bin over the blocks so far: the sum and the largest power.
    const Block& Sum() const { return m_sum; }
    const Block& Maximum() const { return m_maximum; }
    // The sum of the blocks' variances.
    double Energy() const { return m_energy; }

private:
    Block m_sum;
    Block m_maximum;
    double m_energy = 0.0;
    int m_count = 0;
};

// Blocks of a sound: count blocks of size values, block k from
// values[k * hop], each divided by fullScale, mean removed, Hann-windowed
// when hann.
struct TSoundBlocks {
    const std::int16_t* values;
    int size;
    int hop;
    int count;
    double fullScale;
    bool hann;
};

// The blocks of about this many sound values are analysed at once.
constexpr int kSpectrumChunkValues = 1 << 19;

// Resets sums to size/2 bins and adds the power spectra of the blocks,
// analysed on the pool a chunk of blocks at a time; goOn after each chunk,
// false stops there.
void AddBlockSpectra(const TSoundBlocks& blocks, TSpectrumSums& sums, const std::function<bool()>& goOn);
