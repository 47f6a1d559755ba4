/*
 * Vector loops over packed spectra and sample blocks, four doubles at a time, with scalar loops
 * for what does not fill a vector. Input kept as float is widened first, so the arithmetic is done
 * in double and narrowed only on storing. The scalar and vector branches of a kernel must compute
 * the same formula, since the index alone decides which one a value takes.
 */
#include "proc/phase/PhaseKernels.h"

#include "core/Simd.h"

#include <cmath>

namespace {

using simd::F32x4;
using simd::F64x4;
using simd::I64x4;
using simd::Load;
using simd::Splat;
using simd::Store;

TL_INLINE F64x4 Widen(F32x4 v)
{
    return __builtin_convertvector(v, F64x4);
}

TL_INLINE void BinWithMagnitude(const float* t, const float* m, double* y, int n, int i)
{
    const double re = t[i], im = t[n + i];
    const double power = re * re + im * im;
    // With t = (3, 4) and m = 10, power is 25 and scale 10 / 5 = 2, giving (6, 8). At zero power
    // the scale is 0, which clears the imaginary part, and the next line puts m in the real part.
    const double scale = power > 0.0 ? m[i] / std::sqrt(power) : 0.0;
    y[i] = power > 0.0 ? re * scale : m[i];
    y[n + i] = im * scale;
}

TL_INLINE void WithMagnitudesBody(const float* t, const float* m, double* y, int n)
{
    // Bin 0 stays out of the loops because t[n], where they would look for its imaginary part, is
    // the Nyquist slot.
    y[0] = t[0] < 0.0f ? -m[0] : m[0];
    y[n] = 0.0;
    int i = 1;
    // Bins 1 to 3 go singly, so that the vector blocks start at multiples of four.
    for (; i < n && i % 4 != 0; ++i)
        BinWithMagnitude(t, m, y, n, i);
    for (; i + 4 <= n; i += 4) {
        const F64x4 re = Widen(Load<F32x4>(t + i));
        const F64x4 im = Widen(Load<F32x4>(t + n + i));
        const F64x4 magnitude = Widen(Load<F32x4>(m + i));
        const F64x4 power = re * re + im * im;
        const I64x4 some = power > 0.0;
        // Both arms of a vector select are computed, so empty lanes divide by 1 instead of 0.
        const F64x4 safe = some ? power : Splat<F64x4>(1.0);
        const F64x4 root = {std::sqrt(safe[0]), std::sqrt(safe[1]), std::sqrt(safe[2]), std::sqrt(safe[3])};
        const F64x4 scale = some ? magnitude / root : Splat<F64x4>(0.0);
        Store(y + i, some ? re * scale : magnitude);
        Store(y + n + i, im * scale);
    }
    for (; i < n; ++i)
        BinWithMagnitude(t, m, y, n, i);
}

TL_INLINE void MultiplyByBody(double* x, const double* w, int count)
{
    int i = 0;
    for (; i + 4 <= count; i += 4)
        Store(x + i, Load<F64x4>(x + i) * Load<F64x4>(w + i));
    for (; i < count; ++i)
        x[i] *= w[i];
}

TL_INLINE void ColumnBlockBody(const double* before, const double* frame, const double* after, const double* first,
                               const double* second, double* x, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        Store(x + i, (Load<F64x4>(frame + i) + Load<F64x4>(before + n + i)) * Load<F64x4>(first + i));
        // Without a following frame the second half overlaps with silence.
        const F64x4 next = after ? Load<F64x4>(after + i) : Splat<F64x4>(0.0);
        Store(x + n + i, (Load<F64x4>(frame + n + i) + next) * Load<F64x4>(second + i));
    }
    for (; i < n; ++i) {
        x[i] = (frame[i] + before[n + i]) * first[i];
        x[n + i] = (frame[n + i] + (after ? after[i] : 0.0)) * second[i];
    }
}

TL_INLINE void CarryOnBody(const double* x, float* target, float* previous, double momentum, int count)
{
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const F64x4 now = Load<F64x4>(x + i);
        // The old previous must be read before it is overwritten below. With now 2, previous 1 and
        // momentum 0.9, target becomes 2.9 and previous 2.
        const F64x4 carried = now + momentum * (now - Widen(Load<F32x4>(previous + i)));
        Store(target + i, __builtin_convertvector(carried, F32x4));
        Store(previous + i, __builtin_convertvector(now, F32x4));
    }
    for (; i < count; ++i) {
        target[i] = static_cast<float>(x[i] + momentum * (x[i] - previous[i]));
        previous[i] = static_cast<float>(x[i]);
    }
}

} // namespace

TL_SIMD_KERNEL(void, WithMagnitudes, (const float* t, const float* m, double* y, int n), (t, m, y, n))
TL_SIMD_KERNEL(void, MultiplyBy, (double* x, const double* w, int count), (x, w, count))
TL_SIMD_KERNEL(void, ColumnBlock,
               (const double* before, const double* frame, const double* after, const double* first,
                const double* second, double* x, int n),
               (before, frame, after, first, second, x, n))
TL_SIMD_KERNEL(void, CarryOn, (const double* x, float* target, float* previous, double momentum, int count),
               (x, target, previous, momentum, count))
