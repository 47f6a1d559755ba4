#pragma once
// The natural logarithm of four doubles at once, after fdlibm's log:
// x = 2^k (1 + f) with 1 + f in [sqrt(2)/2, sqrt(2)), s = f / (2 + f), and
// ln(1 + f) = f - f^2/2 + s (f^2/2 + R(s^2)). For kernels: inlined into
// their bodies (TL_SIMD_KERNEL).
#include "core/DecibelsKernel.h"
#include "core/MathPolicy.h"
#include "core/Simd.h"

#include <bit>
#include <cfloat>
#include <cstdint>

namespace simd {

// All-ones in the lanes that hold positive, finite numbers.
TL_INLINE I64x4 PositiveFinite(F64x4 x)
{
    return (x > 0.0) & (x <= DBL_MAX);
}

TL_INLINE bool AnyLane(I64x4 mask)
{
    return (mask[0] | mask[1] | mask[2] | mask[3]) != 0;
}

// ln of four positive, normal, finite values, less kOffset ln 2 in each lane.
TL_INLINE F64x4 LnOfNormal4(F64x4 x, I64x4 kOffset)
{
    constexpr double Ln2Hi = 6.93147180369123816490e-01, Ln2Lo = 1.90821492927058770002e-10;
    constexpr double Lg1 = 6.666666666666735130e-01, Lg2 = 3.999999999940941908e-01;
    constexpr double Lg3 = 2.857142874366239149e-01, Lg4 = 2.222219843214978396e-01;
    constexpr double Lg5 = 1.818357216161805012e-01, Lg6 = 1.531383769920937332e-01;
    constexpr double Lg7 = 1.479819860511658591e-01;
    // Bits of sqrt(2)/2 taken from 2^62: shifted down, the bits give k + 1024,
    // with no arithmetic shift, which AVX2 lacks for 64-bit lanes.
    constexpr std::uint64_t SqrtHalfBelowBias = 0x4000000000000000 - 0x3fe6a09e667f3bcd;
    // 1.5 * 2^52 as bits and as a value: its bits plus k, read as a double,
    // less 1.5 * 2^52, are k for either sign of k.
    constexpr std::int64_t MagicBits = 0x4338000000000000;
    constexpr double Magic = 6755399441055744.0;

    const I64x4 bits = std::bit_cast<I64x4>(x);
    const I64x4 exponent = std::bit_cast<I64x4>((std::bit_cast<U64x4>(bits) + SqrtHalfBelowBias) >> 52) - 1024;
    const F64x4 m = std::bit_cast<F64x4>(bits - (exponent << 52));
    const F64x4 dk = std::bit_cast<F64x4>(exponent - kOffset + MagicBits) - Magic;
    const F64x4 f = m - 1.0;
    const F64x4 s = f / (2.0 + f);
    const F64x4 z = s * s;
    const F64x4 w = z * z;
    const F64x4 r = w * (Lg2 + w * (Lg4 + w * Lg6)) + z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    const F64x4 hfsq = 0.5 * f * f;
    return dk * Ln2Hi - ((hfsq - (s * (hfsq + r) + dk * Ln2Lo)) - f);
}

// ln of four positive, finite values; subnormals are scaled up first.
TL_INLINE F64x4 Ln4(F64x4 x)
{
    constexpr double TwoTo54 = 18014398509481984.0;
    const I64x4 tiny = x < DBL_MIN;
    return LnOfNormal4(tiny ? x * TwoTo54 : x, tiny & 54);
}

// 10 log10 of four positive, normal, finite powers, as the decibel kernels
// give them.
TL_INLINE F64x4 DecibelsOfNormal4(F64x4 power)
{
    return kDecibelsPerNeper * LnOfNormal4(power, I64x4{});
}

TL_INLINE double DecibelsOfNormal(double power)
{
    return DecibelsOfNormal4(Splat<F64x4>(power))[0];
}

} // namespace simd
