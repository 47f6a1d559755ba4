#pragma once
// The oscillators of a column's objects, fed with the rows picked for them,
// four voices at a time.
#include <cstdint>

struct TRange;

// What the picks leave for four voices, lane by lane: the values of voice
// lane at sample k are at [4 * k + lane].
struct TVoicePicks {
    float* amplitude;
    float* frequency;
    std::int32_t* accord;
};

// Voices 0 .. count-1 (count 1..4) sing length samples from picks into
// out[4 * k + lane], as NextChordSample (quint) with chords, else as
// NextSample, within an ulp of their cosines. Lanes from count on are
// computed from zeros and not written back.
void SingVoices(TRange* const* voices, int count, const TVoicePicks& picks, int length, bool chords, bool quint,
                double* out);
