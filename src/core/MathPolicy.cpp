/*
 * Wraps the standard math functions in two policies. The plain ones answer 0 where a result is
 * unusable, while the checked ones send their result through MCheck, which throws on NaN or
 * infinity.
 */
#include "core/MathPolicy.h"

#include "core/Errors.h"

#include <cfloat>
#include <cmath>

namespace {

// Overflow, underflow (a subnormal or lost result) and undefined results answer 0.
double ZeroUnlessNormal(double r)
{
    // Exp(1000) is infinite and exp(-720) subnormal, so both become 0; a NaN fails isfinite and
    // becomes 0 too.
    return std::isfinite(r) && (r == 0.0 || std::fabs(r) >= DBL_MIN) ? r : 0.0;
}

// Beyond 2^63 the argument keeps no digit of its position within a period.
constexpr double kTrigLimit = 9223372036854775808.0;

void CheckLogArgument(double x)
{
    if (x == 0.0)
        throw EZeroDivide();
    // Written as a negation so that NaN is refused along with negative values.
    if (!(x > 0.0))
        throw EInvalidOp();
}

} // namespace

double MSqrt(double x)
{
    return std::sqrt(std::fabs(x));
}

double MPow(double base, double exponent)
{
    return ZeroUnlessNormal(std::pow(base, exponent));
}

double MExp(double x)
{
    return ZeroUnlessNormal(std::exp(x));
}

double MSin(double x)
{
    // NaN and infinity fail this comparison as well and give 0.
    return std::fabs(x) < kTrigLimit ? std::sin(x) : 0.0;
}

double MCos(double x)
{
    return std::fabs(x) < kTrigLimit ? std::cos(x) : 0.0;
}

double MDiv(double a, double b)
{
    if (b == 0.0)
        throw EZeroDivide();
    return MCheck(a / b);
}

double MCheck(double x)
{
    if (std::isnan(x))
        throw EInvalidOp();
    if (std::isinf(x))
        throw EOverflow();
    return x;
}

double MLn(double x)
{
    CheckLogArgument(x);
    // The argument check lets +infinity through; its logarithm is infinite, so MCheck throws
    // EOverflow.
    return MCheck(std::log(x));
}

double MLog10(double x)
{
    CheckLogArgument(x);
    return MCheck(std::log10(x));
}
