/*
 * Advances up to four oscillators together, one per SIMD lane, and writes their samples
 * interleaved. The filter states and phases are copied out of the TRange objects once, run through
 * the sample loop in vectors, and put back at the end, so a sound may be sung in successive calls.
 * Smoothed frequency is the phase step; smoothed amplitude scales the finished sum.
 */
#include "proc/objects/VoiceBank.h"

#include "core/Assert.h"
#include "core/MathPolicy.h"
#include "core/Simd.h"
#include "core/VectorCos.h"
#include "proc/objects/PictureObjects.h"

#include <algorithm>
#include <cstddef>

using namespace simd;

namespace {

TL_INLINE F64x4 Cosine(F64x4 x)
{
    // A true comparison sets all bits of its lane, so one lane past the limit on either side sends
    // all four through the scalar MCos.
    const I64x4 far = (x > CosReductionLimit) | (x < -CosReductionLimit);
    if ((far[0] | far[1] | far[2] | far[3]) == 0)
        return Cos4(x);
    F64x4 c;
    for (int lane = 0; lane < 4; ++lane)
        c[lane] = MCos(x[lane]);
    return c;
}

TL_INLINE F64x4 Wide(F32x4 x)
{
    return __builtin_convertvector(x, F64x4);
}

TL_INLINE void SingVoicesBody(TRange* const* voices, int count, const TVoicePicks& picks, int length, bool chords,
                              bool quint, double* out)
{
    TL_ASSERT(count >= 1 && count <= 4);
    F32x4 ampState, ampFeedback, ampGain, freqState, freqFeedback, freqGain;
    F64x4 phase, accordPhase, quintPhase;
    for (int lane = 0; lane < 4; ++lane) {
        // Lanes past count repeat the last voice, so no lane is left unset: with count 2, lanes 2
        // and 3 also read voice 1.
        const TRange& o = *voices[std::min(lane, count - 1)];
        ampState[lane] = o.ampFilter.state;
        ampFeedback[lane] = o.ampFilter.feedback;
        ampGain[lane] = o.ampFilter.gain;
        freqState[lane] = o.freqFilter.state;
        freqFeedback[lane] = o.freqFilter.feedback;
        freqGain[lane] = o.freqFilter.gain;
        phase[lane] = o.phase;
        accordPhase[lane] = o.accordPhase;
        quintPhase[lane] = o.quintPhase;
    }
    const F32x4 major = Splat<F32x4>(MajorThirdRatio());
    const F32x4 minor = Splat<F32x4>(MinorThirdRatio());
    const F32x4 fifth = Splat<F32x4>(FifthRatio());
    const F64x4 zero{};
    for (int k = 0; k < length; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) * 4;
        const F32x4 amplitude = Load<F32x4>(picks.amplitude + at);
        const F32x4 frequency = Load<F32x4>(picks.frequency + at);
        const I32x4 accord = Load<I32x4>(picks.accord + at);
        ampState = ampState * ampFeedback + amplitude * ampGain;
        freqState = freqState * freqFeedback + frequency * freqGain;
        // The phase moves before its cosine is taken, so sample 0 already contains one step.
        phase += Wide(freqState);
        F64x4 sum = Cosine(phase);
        const I64x4 sounding = __builtin_convertvector(accord != 0, I64x4);
        if (chords && (sounding[0] | sounding[1] | sounding[2] | sounding[3]) != 0) {
            // Accord 1 picks the major third; other nonzero values pick the minor.
            const F32x4 ratio = accord == 1 ? major : minor;
            // A lane without a chord adds zero, so its chord phase stands still and resumes there.
            accordPhase += sounding ? Wide(ratio * freqState) : zero;
            F64x4 chord = Cosine(accordPhase);
            if (quint) {
                quintPhase += sounding ? Wide(fifth * freqState) : zero;
                chord = Cosine(quintPhase) + chord;
            }
            sum = sounding ? chord + sum : sum;
        }
        Store(out + at, sum * Wide(ampState));
    }
    // The repeated lanes are dropped here, or they would overwrite the last voice.
    for (int lane = 0; lane < count; ++lane) {
        TRange& o = *voices[lane];
        o.ampFilter.state = ampState[lane];
        o.freqFilter.state = freqState[lane];
        o.phase = phase[lane];
        o.accordPhase = accordPhase[lane];
        o.quintPhase = quintPhase[lane];
    }
}

} // namespace

TL_SIMD_KERNEL(void, SingVoices,
               (TRange* const* voices, int count, const TVoicePicks& picks, int length, bool chords, bool quint,
                double* out),
               (voices, count, picks, length, chords, quint, out))
