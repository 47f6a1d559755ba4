/*
 * Runs each voice through its own row of picks, loading amplitude, frequency and accord into the
 * oscillator before every sample, and adds the voices together in sum.
 */
#include "proc/VoiceBank.h"

#include "proc/PictureObjects.h"

#include <cstddef>

void SingVoices(TRange* const* voices, int count, const TVoicePick* picks, int length, bool chords, bool quint,
                double* sum)
{
    for (int i = 0; i < count; ++i) {
        TRange& o = *voices[i];
        const TVoicePick* p = picks + static_cast<std::size_t>(i) * length;
        for (int k = 0; k < length; ++k) {
            o.amplitude = p[k].amplitude;
            o.frequency = p[k].frequency;
            o.accord = p[k].accord;
            // Added, not stored, so sum needs valid values on entry, such as zeros.
            sum[k] += chords ? o.NextChordSample(quint) : o.NextSample();
        }
    }
}
