/*
 * Steps a phase and writes its cosines as floats, taking the vector cosine four lanes at a time
 * and recomputing with MCos the lanes whose rounding it cannot settle. The phase grows by one
 * addition per output in both loops, and the last one is returned so that a caller can go on from
 * it.
 */
#include "core/FloatCosines.h"

#include "core/MathPolicy.h"
#include "core/Simd.h"
#include "core/VectorCos.h"

using namespace simd;

namespace {

TL_INLINE double SweepFloatCosinesBody(double phase, double step, float* out, int n)
{
    // Far more than Cos4 and std::cos ever differ by.
    constexpr double Margin = 1e-15;
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        F64x4 v;
        for (int lane = 0; lane < 4; ++lane) {
            phase += step;
            v[lane] = phase;
        }
        const F64x4 c = Cos4(v);
        // When c - Margin and c + Margin round to one float, every value between them does too,
        // and f stands.
        F32x4 f = __builtin_convertvector(c, F32x4);
        // NaN and far arguments fail the test too.
        const I32x4 unsure =
            (__builtin_convertvector(c - Margin, F32x4) != __builtin_convertvector(c + Margin, F32x4)) |
            __builtin_convertvector((v > CosReductionLimit) | (v < -CosReductionLimit), I32x4);
        if ((unsure[0] | unsure[1] | unsure[2] | unsure[3]) != 0)
            for (int lane = 0; lane < 4; ++lane)
                if (unsure[lane])
                    f[lane] = static_cast<float>(MCos(v[lane]));
        Store(out + k, f);
    }
    for (; k < n; ++k) {
        phase += step;
        out[k] = static_cast<float>(MCos(phase));
    }
    return phase;
}

} // namespace

TL_SIMD_KERNEL(double, SweepFloatCosines, (double phase, double step, float* out, int n), (phase, step, out, n))
