#pragma once
// Sum of a[i] * b[i] for i < n, with several vector accumulators.
double DotProduct(const double* a, const double* b, int n);
