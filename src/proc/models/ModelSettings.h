#pragma once
// What the "Models" tab asks of its generator.
#include "proc/frame/Outcome.h"

#include <optional>
#include <string>

struct TModelsControls;

// The items of ModelTypes in their order, then none of them.
enum TModelKind { mkSinus, mkTriangle, mkMeander, mkNoise, mkCustom, mkUnknown };

struct TModelSettings {
    TModelKind kind = mkSinus;
    int blockSize = 16384; // N: samples of the one block
    int blocks = 5; // R: the block repeated this many times
    float argument = 10.0f; // the sine's frequency, or a percentage of the block
    float rate = 44100.0f;
    std::string formula; // of t and i, for the custom model
};

// The tab's controls into settings: strict integers for the size (EConvertError
// naming the control), a rate that is not positive or outside its range
// refused; a type the list does not name is mkUnknown.
std::optional<TOutcome> ReadModelSettings(const TModelsControls& controls, TModelSettings& settings);
