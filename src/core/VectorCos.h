#pragma once
// The cosine of four doubles at once: x = k pi/2 + r with |r| <= pi/4, pi/2
// in three parts of which the first two times k are exact below
// CosReductionLimit, then fdlibm's sine and cosine polynomials on r.
#include "core/Simd.h"

#include <bit>

namespace simd {

// Beyond it the reduction loses digits; MCos answers there.
constexpr double CosReductionLimit = 1.0e8;

TL_INLINE F64x4 Cos4(F64x4 x)
{
    constexpr double TwoOverPi = 6.36619772367581382433e-01;
    constexpr double Pio2First = 1.5707963109016418, Pio2Second = 1.5893254712295857e-08;
    constexpr double Pio2Third = 6.123233995736766e-17;
    // 1.5 * 2^52: added, the low bits of the sum hold the nearest integer.
    constexpr double Magic = 6755399441055744.0;
    constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03;
    constexpr double S3 = -1.98412698298579493134e-04, S4 = 2.75573137070700676789e-06;
    constexpr double S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
    constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03;
    constexpr double C3 = 2.48015872894767294178e-05, C4 = -2.75573143513906633035e-07;
    constexpr double C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;

    const F64x4 t = x * TwoOverPi + Magic;
    const F64x4 k = t - Magic;
    const I64x4 quadrant = std::bit_cast<I64x4>(t) & 3;
    const F64x4 r = ((x - k * Pio2First) - k * Pio2Second) - k * Pio2Third;
    const F64x4 z = r * r;
    const F64x4 sine = r + r * z * (S1 + z * (S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)))));
    const F64x4 cosine = 1.0 - 0.5 * z + z * z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6)))));
    // Quadrants 0..3: cos r, -sin r, -cos r, sin r.
    const F64x4 v = (quadrant & 1) != 0 ? sine : cosine;
    return ((quadrant + 1) & 2) != 0 ? -v : v;
}

} // namespace simd
