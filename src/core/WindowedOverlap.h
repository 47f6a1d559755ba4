#pragma once
// Overlap-add of windowed frames that advance by half their length.

// out[i] := frame[i] * window[i] for i < count.
void ApplyWindow(const double* frame, const double* window, double* out, int count);
// out[i] := windowed[i] + carry[i] and then carry[i] := windowed[hop + i], for
// i < hop. Returns the largest value written to out (-infinity for hop 0).
double OverlapAdd(const double* windowed, double* carry, double* out, int hop);
