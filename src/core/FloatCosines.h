#pragma once
// Cosines rounded to floats, four at a time.

// For k < n: phase += step, then out[k] := static_cast<float>(MCos(phase)),
// the very same floats: the vector cosine where no float boundary lies within
// its distance from std::cos, MCos elsewhere. Returns the last phase.
double SweepFloatCosines(double phase, double step, float* out, int n);
