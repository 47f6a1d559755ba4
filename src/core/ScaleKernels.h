#pragma once
// Doubles back to 16-bit samples: the peak to scale by, and the scaled values.
#include <cstdint>

// The largest |x[i]| for i < n; 0 when n is 0.
double PeakMagnitude(const double* x, int n);
// to[i] := x[i] * factor truncated toward zero, for i < n; every product lies
// within the 16-bit range.
void StoreTruncated(std::int16_t* to, const double* x, int n, double factor);
