/*
 * Sums 16-bit samples or widens them to doubles. Contiguous samples go eight at a time through
 * 32-bit lanes; other strides, and the remainder of a contiguous run, go one by one.
 */
#include "core/SampleKernels.h"

#include "core/Simd.h"

#include <cstddef>

using namespace simd;

namespace {

// Values summed in 32 bits before they are added up: at most 2^16 * 2^15.
constexpr int SumChunk = 1 << 16;

TL_INLINE std::int16_t Sample(const std::int16_t* from, int stride, int m)
{
    // The index is widened before the multiplication, so that m * stride cannot overflow an int.
    return from[static_cast<std::ptrdiff_t>(m) * stride];
}

TL_INLINE std::int64_t SumSamplesBody(const std::int16_t* from, int stride, int count)
{
    std::int64_t sum = 0;
    int m = 0;
    if (stride == 1) {
        while (m + 8 <= count) {
            I32x8 partial{};
            // The end is rounded down to a multiple of 8. For 70003 samples the chunks end at
            // 65536 and 70000, leaving three for the loop below. Comparing count - m first avoids
            // overflow in m + SumChunk near the int limit.
            for (const int end = (count - m < SumChunk ? count : m + SumChunk) & ~7; m < end; m += 8)
                partial += __builtin_convertvector(Load<I16x8>(from + m), I32x8);
            // Emptying the lanes into 64 bits after each chunk keeps the 32-bit partial sums
            // within range.
            for (int i = 0; i < 8; ++i)
                sum += partial[i];
        }
    }
    for (; m < count; ++m)
        sum += Sample(from, stride, m);
    return sum;
}

TL_INLINE void LoadSamplesBody(double* to, const std::int16_t* from, int stride, int count, double shift)
{
    int m = 0;
    if (stride == 1)
        for (; m + 8 <= count; m += 8) {
            // Through 32-bit integers: straight to doubles is converted one value at a time.
            const I32x8 v = __builtin_convertvector(Load<I16x8>(from + m), I32x8);
            Store(to + m, __builtin_convertvector(__builtin_shufflevector(v, v, 0, 1, 2, 3), F64x4) + shift);
            Store(to + m + 4, __builtin_convertvector(__builtin_shufflevector(v, v, 4, 5, 6, 7), F64x4) + shift);
        }
    for (; m < count; ++m)
        to[m] = Sample(from, stride, m) + shift;
}

} // namespace

TL_SIMD_KERNEL(std::int64_t, SumSamples, (const std::int16_t* from, int stride, int count), (from, stride, count))
TL_SIMD_KERNEL(void, LoadSamples, (double* to, const std::int16_t* from, int stride, int count, double shift),
               (to, from, stride, count, shift))
