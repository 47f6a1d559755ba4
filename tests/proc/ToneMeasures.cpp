/*
 * Measures the strength, pitch and level of a tone in samples from .. to-1. The bounds are not
 * checked: to must not exceed the number of samples, and ToneAmplitude and Rms divide by a value
 * that is 0 for an empty stretch.
 */
#include "proc/ToneMeasures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double ToneAmplitude(const std::vector<double>& samples, double hz, double rate, std::size_t from, std::size_t to)
{
    double re = 0.0, im = 0.0, weights = 0.0;
    const double length = static_cast<double>(to - from);
    for (std::size_t n = from; n < to; ++n) {
        // The weight is 0 at from and 1 in the middle of the stretch.
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(n - from) / length);
        const double phase = 2 * std::numbers::pi * hz * static_cast<double>(n) / rate;
        re += samples[n] * w * std::cos(phase);
        im += samples[n] * w * std::sin(phase);
        weights += w;
    }
    // A sine of amplitude 1000 correlates to about 500 per unit of weight, hence the factor 2. The
    // hypotenuse removes the phase, so it does not matter where the tone starts.
    return 2.0 * std::hypot(re, im) / weights;
}

double CrossingFrequency(const std::vector<double>& samples, double rate, std::size_t from, std::size_t to)
{
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (std::size_t n = from + 1; n < to; ++n) {
        // Zero counts as the upper side, so -1, 0, 1 is one crossing and not two.
        if (samples[n - 1] < 0.0 && samples[n] >= 0.0) {
            // For -1 at sample 10 and 3 at sample 11 the crossing lies at 10 + 1/4 = 10.25.
            const double at = static_cast<double>(n - 1) + samples[n - 1] / (samples[n - 1] - samples[n]);
            if (first < 0.0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    // Crossings enclose one period fewer than their number: 11 of them over 200 samples at rate
    // 8000 give 10 * 8000 / 200 = 400 Hz.
    return crossings < 2 ? 0.0 : (crossings - 1) * rate / (last - first);
}

double Rms(const std::vector<double>& samples, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t n = from; n < to; ++n)
        sum += samples[n] * samples[n];
    return std::sqrt(sum / static_cast<double>(to - from));
}

double MaxAbs(const std::vector<double>& samples, std::size_t from, std::size_t to)
{
    double peak = 0.0;
    for (std::size_t n = from; n < to; ++n)
        peak = std::max(peak, std::fabs(samples[n]));
    return peak;
}
