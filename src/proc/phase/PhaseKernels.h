#pragma once
// The steps of a round of phase reconstruction around its two transforms,
// on packed spectra of N = 2 n values (bins 0 .. n-1 real parts, n the
// Nyquist slot, n+1 .. N-1 imaginary parts of bins 1 .. n-1).

// y := the phases of t with the magnitudes m: bin 0 keeps its sign, a bin of
// t at 0 becomes real, and the Nyquist slot, which no row holds, is 0.
void WithMagnitudes(const float* t, const float* m, double* y, int n);
// x[i] *= w[i] for i < count.
void MultiplyBy(double* x, const double* w, int count);
// The windowed block of a column from three frames in a row:
// x[i] := (frame[i] + before[n + i]) * first[i],
// x[n + i] := (frame[n + i] + after[i]) * second[i]; after may be null.
void ColumnBlock(const double* before, const double* frame, const double* after, const double* first,
                 const double* second, double* x, int n);
// target := x + momentum (x - previous), then previous := x, count values.
void CarryOn(const double* x, float* target, float* previous, double momentum, int count);
