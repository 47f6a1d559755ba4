#pragma once
// What the "Inverse Envelopes" tab asks of its synthesis.
#include "proc/frame/Outcome.h"

#include <optional>

struct TInvEnvelopeControls;

struct TInvEnvelopeSettings {
    double lowestHz = 0.0; // the frequency of black
    double highestHz = 1000.0; // the frequency of white
    int pack = 16; // samples a pixel
    float rate = 44100.0f;
};

// The tab's controls into settings: strict numbers and integers (EConvertError
// naming the control), a pack below 1 or a rate outside its range refused.
std::optional<TOutcome> ReadInvEnvelopeSettings(const TInvEnvelopeControls& controls, TInvEnvelopeSettings& settings);
