#pragma once
// What the "Envelopes" tab asks of its analysis.
#include "proc/frame/Outcome.h"

#include <optional>

struct TEnvelopeControls;

struct TEnvelopeSettings {
    int halfHop = 256; // h: frames of 4h samples, 2h apart
    int pack = 16; // every pack-th value of a hop is a pixel
    float lowestHz = 0.0f; // the frequency drawn black
    float highestHz = 1000.0f; // the frequency drawn white
};

// The tab's controls into settings: strict integers and numbers (EConvertError
// naming the control), a pack that leaves a row without a pixel refused.
std::optional<TOutcome> ReadEnvelopeSettings(const TEnvelopeControls& controls, TEnvelopeSettings& settings);
