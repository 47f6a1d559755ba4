#pragma once
// Block::ToDecibels on a raw array: a positive x becomes 10 log10(x); when
// some element is not positive, every such element becomes 10 log10 of the
// smallest positive value below 1e38 (the floor); without any positive
// element the array is left unchanged. The count elements may be followed by
// zeros more that are known to be 0. An infinite element raises EOverflow.
#include <numbers>

void DecibelsKernel(double* x, int count, int zeros = 0);

// 10 log10(x) = kDecibelsPerNeper ln(x).
inline constexpr double kDecibelsPerNeper = 10.0 / std::numbers::ln10;
