/*
 * Writes scaled logarithms of an array, testing each chunk of values before the four-lane formula
 * runs on it.
 */
#include "core/MathPolicy.h"

#include "core/VectorLn.h"

#include <algorithm>

using namespace simd;

namespace {

// Values checked at once before they are converted.
constexpr int Chunk = 64;

TL_INLINE void MLnBlockBody(const double* x, double* out, int count, double scale)
{
    for (int first = 0; first < count; first += Chunk) {
        const int end = std::min(first + Chunk, count);
        int i = first;
        I64x4 bad{};
        for (; i + 4 <= end; i += 4)
            bad |= ~PositiveFinite(Load<F64x4>(x + i));
        // Written as a negated test so that NaN, which fails both comparisons, counts as bad.
        for (; i < end; ++i)
            bad[0] |= !(x[i] > 0.0 && x[i] <= DBL_MAX);
        // One bad value sends its whole chunk through MLn, whose results are dropped; if it
        // returns, the vector code still runs.
        if (AnyLane(bad))
            for (i = first; i < end; ++i)
                MLn(x[i]);
        for (i = first; i + 4 <= end; i += 4)
            Store(out + i, scale * Ln4(Load<F64x4>(x + i)));
        // Unused lanes hold 1.0, a valid input. Six values make one full vector and a tail of two.
        if (i < end) {
            F64x4 tail = Splat<F64x4>(1.0);
            for (int j = i; j < end; ++j)
                tail[j - i] = x[j];
            const F64x4 ln = scale * Ln4(tail);
            for (int j = i; j < end; ++j)
                out[j] = ln[j - i];
        }
    }
}

} // namespace

TL_SIMD_KERNEL(void, MLnBlock, (const double* x, double* out, int count, double scale), (x, out, count, scale))
