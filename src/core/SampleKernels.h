#pragma once
// 16-bit samples into doubles, for the conversions that analyse sounds.
#include <cstdint>

// The sum of count samples taken every stride-th value from from on.
std::int64_t SumSamples(const std::int16_t* from, int stride, int count);
// to[m] := from[m * stride] + shift for m < count.
void LoadSamples(double* to, const std::int16_t* from, int stride, int count, double shift);
