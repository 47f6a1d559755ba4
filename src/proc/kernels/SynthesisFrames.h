#pragma once
// The two steps around each inverse transform of "Inverse Fourie": the packed
// spectrum of a column, and the overlap-add of the windowed frame into floats.

// The packed spectrum of one column: bin i := magnitude m[i] times the
// phase's cosine and negated sine, odd bins times oddTurn (+1 or -1).
void BuildColumnFrame(double* f, const double* m, const double* cosine, const double* minusSine, int n, double oddTurn);

// Windowed, the first half of frame f plus the second half of the previous
// frame, as floats into out (every channels-th value). Returns the largest
// absolute value written, NaNs passed over. streamed: the floats of one
// channel bypass the caches, for output that is not read again soon.
float OverlapAddColumn(const double* f, const double* previous, const double* w, float* out, int n, int channels,
                       bool streamed);
