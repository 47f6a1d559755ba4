#pragma once
// Norms of a run of doubles, for peaks and rounding bounds.

struct TNorms {
    double l1 = 0.0; // sum of |x|
    double sumSquares = 0.0; // sum of x^2
    double largest = 0.0; // largest |x|
};

// The largest |x[i]| for i < n; 0 when n is 0.
double PeakMagnitude(const double* x, int n);
// All three of x[0 .. n-1].
TNorms NormsOf(const double* x, int n);
