/*
 * Fills a column's spectrum before the inverse transform and, after it, joins the resulting frame
 * to the previous one. Spectra and frames both take 2 * n doubles: a spectrum has its cosine parts
 * in the first n and its sine parts in the rest, and a frame has two halves that overlap its
 * neighbours. Both steps work four values at a time and finish the remainder singly with the same
 * arithmetic.
 */
#include "proc/kernels/SynthesisFrames.h"

#include "core/Simd.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using simd::F32x4;
using simd::F64x4;
using simd::Load;
using simd::Store;

TL_INLINE void BuildColumnFrameBody(double* f, const double* m, const double* cosine, const double* minusSine, int n,
                                    double oddTurn)
{
    // i starts at 0 and moves by 4, so lanes 1 and 3 are the odd rows in every group. With oddTurn
    // = -1, rows 1, 3, 5 and so on change sign.
    const F64x4 turn = {1.0, oddTurn, 1.0, oddTurn};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const F64x4 magnitude = Load<F64x4>(m + i);
        Store(f + i, Load<F64x4>(cosine + i) * turn * magnitude);
        Store(f + n + i, Load<F64x4>(minusSine + i) * turn * magnitude);
    }
    for (; i < n; ++i) {
        const double t = i % 2 ? oddTurn : 1.0;
        f[i] = cosine[i] * t * m[i];
        f[n + i] = minusSine[i] * t * m[i];
    }
}

TL_INLINE float OverlapAddColumnBody(const double* f, const double* previous, const double* w, float* out, int n,
                                     int channels, bool streamed)
{
    F32x4 largest = {};
    int i = 0;
    // Streaming stores need out on 16 bytes.
    const bool stream = streamed && channels == 1 && reinterpret_cast<std::uintptr_t>(out) % sizeof(F32x4) == 0;
    if (channels == 1) {
        for (; i + 4 <= n; i += 4) {
            // The sum is formed in double and rounded to float once, as in the loop for single
            // samples below. The caller must keep the previous frame intact until this column is
            // done.
            const F64x4 sum =
                Load<F64x4>(f + i) * Load<F64x4>(w + i) + Load<F64x4>(previous + n + i) * Load<F64x4>(w + n + i);
            const F32x4 samples = __builtin_convertvector(sum, F32x4);
            if (stream)
                simd::StreamStore(out + i, samples);
            else
                Store(out + i, samples);
            const F32x4 magnitudes = samples < 0.0f ? -samples : samples;
            // A comparison with NaN is false and so keeps the old peak; swapping the operands
            // would let a NaN in.
            largest = magnitudes > largest ? magnitudes : largest;
        }
    }
    // Streamed floats are seen by other threads once this store fence is passed.
    if (stream)
        simd::StreamFence();
    float peak = std::max({largest[0], largest[1], largest[2], largest[3]});
    // Takes the last n % 4 samples of a single channel, or all of them when channels are
    // interleaved, since the vector loop is then skipped and i is still 0.
    for (; i < n; ++i) {
        const float sample = static_cast<float>(f[i] * w[i] + previous[n + i] * w[n + i]);
        out[static_cast<std::size_t>(i) * channels] = sample;
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

} // namespace

TL_SIMD_KERNEL(void, BuildColumnFrame,
               (double* f, const double* m, const double* cosine, const double* minusSine, int n, double oddTurn),
               (f, m, cosine, minusSine, n, oddTurn))
TL_SIMD_KERNEL(float, OverlapAddColumn,
               (const double* f, const double* previous, const double* w, float* out, int n, int channels,
                bool streamed),
               (f, previous, w, out, n, channels, streamed))
