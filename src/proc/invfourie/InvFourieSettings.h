#pragma once
// What the "Inverse Fourie" tab asks of its synthesis.
#include "proc/frame/Outcome.h"

#include <optional>

struct TCommonControls;
struct TInvFourieControls;

struct TInvFourieSettings {
    int rows = 1024; // n: a column is n samples of each channel, its frame 2n
    bool decibels = true; // brightness is decibels over range, black range dB below white
    float range = 60.0f; // dB
    double rate = 44100.0; // samples per second of the result
    float shiftHz = 0.0f; // the spectrum's shift, applied as whole rows
    bool stereo = false; // red to the left channel, blue to the right, when the result is stereo
    bool negative = false; // black is the loudest
    int iterations = 0; // rounds of phase reconstruction; 0: random phases that advance
};

// The tab's controls into settings: strict integers and a strict rate
// (EConvertError naming the control), lenient shift and range; a rate,
// decibel range or number of rounds outside its bounds refused.
std::optional<TOutcome> ReadInvFourieSettings(const TInvFourieControls& controls, const TCommonControls& common,
                                              TInvFourieSettings& settings);
