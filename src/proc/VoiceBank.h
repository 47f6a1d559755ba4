#pragma once
// The oscillators of a column's objects, fed with the rows picked for them,
// four voices at a time.
#include <cstdint>

struct TRange;

// What a pick leaves for one sample of one voice.
struct TVoicePick {
    float amplitude;
    float frequency;
    std::int32_t accord;
};

// Voice i of voices[0 .. count-1], count 1..4, sings length samples from
// picks[i * length ..] into out[i * length ..], as NextChordSample (quint)
// with chords, else as NextSample, within an ulp of their cosines.
void SingVoices(TRange* const* voices, int count, const TVoicePick* picks, int length, bool chords, bool quint,
                double* out);
