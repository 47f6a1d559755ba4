#pragma once
// The operations of a formula over a block of samples, value for value those
// of one sample at a time. r may be the same array as an operand. The checked
// ones answer false when a result is infinite, leaving r unspecified.

bool AddBlock(double* r, const double* a, const double* b, int n);
bool SubtractBlock(double* r, const double* a, const double* b, int n);
bool MultiplyBlock(double* r, const double* a, const double* b, int n);
// r := dividend / divisor, and 1e30 where the divisor is 0 or NaN.
bool DivideBlock(double* r, const double* dividend, const double* divisor, int n);
// r := a * draws[k * stride] / 32676.
bool ScaleByDrawsBlock(double* r, const double* a, const double* draws, int stride, int n);
void NegateBlock(double* r, const double* a, int n);
void SignBlock(double* r, const double* a, int n);
void AbsBlock(double* r, const double* a, int n);
