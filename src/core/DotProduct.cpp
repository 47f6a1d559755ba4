/*
 * Adds up products in four vector accumulators that do not wait for each other, then in single
 * vectors and finally one by one.
 */
#include "core/DotProduct.h"

#include "core/Simd.h"

using namespace simd;

namespace {

TL_INLINE double DotProductBody(const double* a, const double* b, int n)
{
    F64x4 s0{}, s1{}, s2{}, s3{};
    int i = 0;
    // For n = 23 this loop takes 16 elements, the next one 4 and the last one 3.
    for (; i + 16 <= n; i += 16) {
        s0 += Load<F64x4>(a + i) * Load<F64x4>(b + i);
        s1 += Load<F64x4>(a + i + 4) * Load<F64x4>(b + i + 4);
        s2 += Load<F64x4>(a + i + 8) * Load<F64x4>(b + i + 8);
        s3 += Load<F64x4>(a + i + 12) * Load<F64x4>(b + i + 12);
    }
    for (; i + 4 <= n; i += 4)
        s0 += Load<F64x4>(a + i) * Load<F64x4>(b + i);
    const F64x4 s = (s0 + s1) + (s2 + s3);
    double sum = (s[0] + s[1]) + (s[2] + s[3]);
    for (; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}

} // namespace

TL_SIMD_KERNEL(double, DotProduct, (const double* a, const double* b, int n), (a, b, n))
