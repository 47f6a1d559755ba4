/*
 * Loops over arrays of doubles that do the arithmetic of a formula. Where four lanes are taken at
 * a time, the last n % 4 elements are finished singly; the other loops are plain ones. The checked
 * bodies run to the end and report an infinite result only then, so a false answer does not tell
 * which element failed. The TL_SIMD_KERNEL lines at the end give the bodies their public names.
 */
#include "formula/FormulaKernels.h"

#include "core/Simd.h"

#include <cmath>
#include <limits>

using namespace simd;

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TL_INLINE I64x4 IsInfinite(F64x4 x)
{
    // Each lane of a comparison is all ones when true and 0 when false, so the masks can be joined
    // with bitwise operators. NaN equals neither infinity and is not flagged.
    return (x == Infinity) | (x == -Infinity);
}

// r[k] := op(a[k], b[k]), four lanes at a time; false when any result is infinite.
template <class Op> TL_INLINE bool CheckedBinary(double* r, const double* a, const double* b, int n, Op op)
{
    I64x4 infinite{};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        // Both operands are loaded before the store, and later rounds read only higher elements,
        // so r may be a or b itself.
        const F64x4 x = op(Load<F64x4>(a + k), Load<F64x4>(b + k));
        infinite |= IsInfinite(x);
        Store(r + k, x);
    }
    bool ok = (infinite[0] | infinite[1] | infinite[2] | infinite[3]) == 0;
    for (; k < n; ++k) {
        r[k] = op(a[k], b[k]);
        ok = ok && !std::isinf(r[k]);
    }
    return ok;
}

TL_INLINE bool AddBlockBody(double* r, const double* a, const double* b, int n)
{
    return CheckedBinary(r, a, b, n, [](auto x, auto y) { return x + y; });
}

TL_INLINE bool SubtractBlockBody(double* r, const double* a, const double* b, int n)
{
    return CheckedBinary(r, a, b, n, [](auto x, auto y) { return x - y; });
}

TL_INLINE bool MultiplyBlockBody(double* r, const double* a, const double* b, int n)
{
    return CheckedBinary(r, a, b, n, [](auto x, auto y) { return x * y; });
}

TL_INLINE bool DivideBlockBody(double* r, const double* dividend, const double* divisor, int n)
{
    I64x4 infinite{};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        const F64x4 d = Load<F64x4>(divisor + k);
        const F64x4 q = Load<F64x4>(dividend + k) / d;
        // d != d holds only for NaN. The quotient is computed in these lanes as well, so 1/0 gives
        // infinity in q; the mask keeps it from counting as overflow, and the store puts 1e30 in
        // its place.
        const I64x4 refused = (d == 0.0) | (d != d);
        infinite |= ~refused & IsInfinite(q);
        Store(r + k, refused ? Splat<F64x4>(1e30) : q);
    }
    bool ok = (infinite[0] | infinite[1] | infinite[2] | infinite[3]) == 0;
    for (; k < n; ++k) {
        const double d = divisor[k];
        r[k] = d == 0.0 || std::isnan(d) ? 1e30 : dividend[k] / d;
        ok = ok && !std::isinf(r[k]);
    }
    return ok;
}

TL_INLINE bool ScaleByDrawsBlockBody(double* r, const double* a, const double* draws, int stride, int n)
{
    bool ok = true;
    for (int k = 0; k < n; ++k) {
        // The product comes first, as in TFormulaProgram::Run: 1e308 with a draw of 1000
        // overflows, although the quotient would fit.
        r[k] = a[k] * draws[static_cast<long>(k) * stride] / 32676;
        ok = ok && !std::isinf(r[k]);
    }
    return ok;
}

TL_INLINE void NegateBlockBody(double* r, const double* a, int n)
{
    int k = 0;
    for (; k + 4 <= n; k += 4)
        Store(r + k, -Load<F64x4>(a + k));
    for (; k < n; ++k)
        r[k] = -a[k];
}

TL_INLINE void SignBlockBody(double* r, const double* a, int n)
{
    // NaN fails both comparisons and gives -1.
    for (int k = 0; k < n; ++k)
        r[k] = a[k] > 0.0 ? 1.0 : a[k] == 0.0 ? 0.0 : -1.0;
}

TL_INLINE void AbsBlockBody(double* r, const double* a, int n)
{
    for (int k = 0; k < n; ++k)
        r[k] = std::fabs(a[k]);
}

} // namespace

TL_SIMD_KERNEL(bool, AddBlock, (double* r, const double* a, const double* b, int n), (r, a, b, n))
TL_SIMD_KERNEL(bool, SubtractBlock, (double* r, const double* a, const double* b, int n), (r, a, b, n))
TL_SIMD_KERNEL(bool, MultiplyBlock, (double* r, const double* a, const double* b, int n), (r, a, b, n))
TL_SIMD_KERNEL(bool, DivideBlock, (double* r, const double* dividend, const double* divisor, int n),
               (r, dividend, divisor, n))
TL_SIMD_KERNEL(bool, ScaleByDrawsBlock, (double* r, const double* a, const double* draws, int stride, int n),
               (r, a, draws, stride, n))
TL_SIMD_KERNEL(void, NegateBlock, (double* r, const double* a, int n), (r, a, n))
TL_SIMD_KERNEL(void, SignBlock, (double* r, const double* a, int n), (r, a, n))
TL_SIMD_KERNEL(void, AbsBlock, (double* r, const double* a, int n), (r, a, n))
