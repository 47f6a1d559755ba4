#pragma once
// What the "Physical Models" tab asks of its plucked string.
#include "proc/frame/Outcome.h"
#include "proc/physmodels/PluckedString.h"

#include <optional>

struct TPhysModelsControls;

struct TPhysModelSettings {
    int blockSize = 16384; // N: samples of the one block
    int blocks = 5; // R: the block repeated this many times
    TPluckParams pluck{44100.0f, 440.0f, 7.0f, 100.0f, 0.5f, 0.5f};
};

// The tab's controls into settings: strict integers for the size (EConvertError
// naming the control), a carrier that is not positive, or a rate that is not
// positive, below the carrier or outside its range refused.
std::optional<TOutcome> ReadPhysModelSettings(const TPhysModelsControls& controls, TPhysModelSettings& settings);
