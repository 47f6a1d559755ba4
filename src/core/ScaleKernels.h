#pragma once
// Doubles and floats back to 16-bit samples.
#include <cstddef>
#include <cstdint>

// to[i] := x[i] * factor truncated toward zero, for i < n; every product lies
// within the 16-bit range.
void StoreTruncated(std::int16_t* to, const double* x, int n, double factor);
// The same for floats, the products taken in single precision.
void StoreTruncatedFloats(std::int16_t* to, const float* x, std::size_t n, float factor);
