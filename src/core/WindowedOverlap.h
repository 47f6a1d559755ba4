#pragma once
// Overlap-add of windowed frames that advance by half their length.

// out[i] := frame[i] * window[i] + carry[i] and then
// carry[i] := frame[hop + i] * window[hop + i], for i < hop. Returns the
// largest value written to out (-infinity for hop 0).
double WindowedOverlapAdd(const double* frame, const double* window, double* carry, double* out, int hop);
