/*
 * Scales floating-point samples and cuts them to 16 bits, a vector at a time and then one by one
 * for the rest. The bodies are written once; TL_SIMD_KERNEL makes the public functions from them.
 */
#include "core/ScaleKernels.h"

#include "core/Simd.h"

using namespace simd;

namespace {

TL_INLINE void StoreTruncatedBody(std::int16_t* to, const double* x, int n, double factor)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        // Going through 32-bit integers matches the scalar loop below, so a sample's result does
        // not depend on which loop handles it: 1.9 gives 1 and -1.9 gives -1 in both.
        const I16x4 v = __builtin_convertvector(__builtin_convertvector(Load<F64x4>(x + i) * factor, I32x4), I16x4);
        std::memcpy(to + i, &v, sizeof v);
    }
    for (; i < n; ++i)
        to[i] = static_cast<std::int16_t>(static_cast<std::int32_t>(x[i] * factor));
}

TL_INLINE void StoreTruncatedFloatsBody(std::int16_t* to, const float* x, std::size_t n, float factor)
{
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const I16x8 v = __builtin_convertvector(__builtin_convertvector(Load<F32x8>(x + i) * factor, I32x8), I16x8);
        std::memcpy(to + i, &v, sizeof v);
    }
    for (; i < n; ++i)
        to[i] = static_cast<std::int16_t>(static_cast<std::int32_t>(x[i] * factor));
}

} // namespace

TL_SIMD_KERNEL(void, StoreTruncated, (std::int16_t * to, const double* x, int n, double factor), (to, x, n, factor))
TL_SIMD_KERNEL(void, StoreTruncatedFloats, (std::int16_t * to, const float* x, std::size_t n, float factor),
               (to, x, n, factor))
