#pragma once
// Measures of a tone in a stretch of samples.
#include <cstddef>
#include <vector>

// Amplitude of the component at hz in samples from .. to-1, Hann-weighted so
// that neighbours a few hertz per second of stretch away hardly count.
double ToneAmplitude(const std::vector<double>& samples, double hz, double rate, std::size_t from, std::size_t to);
// Frequency from the rising zero crossings in from .. to-1, each placed between
// its two samples; 0 with fewer than two.
double CrossingFrequency(const std::vector<double>& samples, double rate, std::size_t from, std::size_t to);
// Largest magnitude in from .. to-1.
double MaxAbs(const std::vector<double>& samples, std::size_t from, std::size_t to);
// Root mean square of from .. to-1.
double Rms(const std::vector<double>& samples, std::size_t from, std::size_t to);
