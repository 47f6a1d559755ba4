#pragma once
// The oscillators of a column's objects, fed with the rows picked for them.
#include <cstdint>

struct TRange;

// What a pick leaves for one sample of one voice.
struct TVoicePick {
    float amplitude;
    float frequency;
    std::int32_t accord;
};

// Voice i sings length samples from picks[i * length ..]; sum[k] grows by the
// voices' samples in voice order. With chords an accord voice sings its accord.
void SingVoices(TRange* const* voices, int count, const TVoicePick* picks, int length, bool chords, bool quint,
                double* sum);
