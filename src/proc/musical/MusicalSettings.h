#pragma once
// What the "Musical" tab asks of its synthesis.
#include "proc/frame/Outcome.h"

#include <optional>

struct TCommonControls;
struct TMusicalControls;

struct TMusicalSettings {
    float rate = 44100.0f; // of the result, Hz
    float lowest = 55.0f; // the bottom row, Hz
    int samplesPerColumn = 1024;
    int pixelsPerOctave = 24;
    bool decibels = true; // intensities through decibels over range
    float range = 60.0f; // dB
    bool negative = false; // black is the loudest
};

// The tab's controls into settings: strict integers for the block size and
// the pixels per octave (EConvertError naming the control), a rate or block
// size outside its range refused.
std::optional<TOutcome> ReadMusicalSettings(const TMusicalControls& controls, const TCommonControls& common,
                                            TMusicalSettings& settings);
