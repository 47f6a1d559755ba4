#pragma once
// The long-term spectrum of a sound: block power spectra added up and held
// at their maximum as they come, so that no block's spectrum is kept.
#include "core/Block.h"

#include <cstdint>

// The power spectrum (N/2 bins) of N sound values from values[0], each
// divided by fullScale, mean removed, Hann-windowed when hann. variance
// receives the square of the values' standard deviation.
Block BlockSpectrum(const std::int16_t* values, int N, double fullScale, bool hann, double& variance);

class TSpectrumSums {
public:
    // No blocks yet; every bin 0.
    void Reset(int bins);
    // The next block's spectrum and variance, in block order.
    void Add(const Block& spectrum, double variance);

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
