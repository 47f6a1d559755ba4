#pragma once
// Doubles back to 16-bit samples.
#include <cstdint>

// to[i] := x[i] * factor truncated toward zero, for i < n; every product lies
// within the 16-bit range.
void StoreTruncated(std::int16_t* to, const double* x, int n, double factor);
