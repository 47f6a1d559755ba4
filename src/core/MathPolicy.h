#pragma once
// The one set of math functions every caller uses. They answer without
// raising: sqrt of a negative x is sqrt(-x); an undefined power is 0; an
// exponential or power that overflows or underflows is 0; sin and cos of an
// argument too large to keep a significant digit are 0.
// The checked helpers raise EZeroDivide, EOverflow or EInvalidOp instead of
// producing an infinity or a NaN.

double MSqrt(double x);
double MPow(double base, double exponent);
double MExp(double x);
double MSin(double x);
double MCos(double x);

// a / b; b == 0 raises EZeroDivide (EInvalidOp for 0/0), an infinite quotient EOverflow.
double MDiv(double a, double b);
// x itself; EOverflow when infinite, EInvalidOp when NaN.
double MCheck(double x);
// Natural and decimal logarithms: EZeroDivide for 0, EInvalidOp for negative x.
double MLn(double x);
double MLog10(double x);
// out[i] := scale * ln(x[i]) for count values, four at a time, within two ulps
// of std::log before scaling; x and out may be the same array. A value that is
// not a positive, finite number raises as MLn does.
void MLnBlock(const double* x, double* out, int count, double scale = 1.0);
