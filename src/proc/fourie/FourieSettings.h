#pragma once
// What the "Fourie" tab asks of its analysis.
#include "proc/frame/Outcome.h"

#include <optional>

struct TCommonControls;
struct TFourieControls;

struct TFourieSettings {
    int rows = 1024; // n: blocks of 2n samples, n apart
    bool decibels = true; // levels over range decibels below the loudest; amplitudes otherwise
    float range = 120.0f; // dB
    bool negative = false; // black is the loudest
};

// The tab's controls into settings: strict integers and numbers
// (EConvertError naming the control), a decibel range outside its bounds
// refused on the decibel scale.
std::optional<TOutcome> ReadFourieSettings(const TFourieControls& controls, const TCommonControls& common,
                                           TFourieSettings& settings);
