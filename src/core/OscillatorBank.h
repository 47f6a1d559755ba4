#pragma once
// Sine oscillators that advance one sample at a time by rotating an (x, y)
// pair, summed with amplitudes that glide linearly over a slice of samples.
#include <vector>

class TOscillatorBank {
public:
    // An oscillator at phase 0 (x = 0, y = 1) turning by the angle whose
    // cosine and sine are given, per sample.
    void Add(double cosW, double sinW);
    int Count() const { return m_count; }

    // For j < n: out[j] := the sum, oscillator by oscillator in the order they
    // were added, of x * (from[k] * (1 - j / n) + to[k] * j / n), each
    // oscillator then advancing one sample. from and to hold Count() values.
    void Glide(const double* from, const double* to, int n, double* out);

private:
    int m_count = 0;
    // Padded to whole passes; the padding is never summed.
    std::vector<double> m_x, m_y, m_cos, m_sin, m_from, m_to;
    std::vector<double> m_fade, m_rise;
};
