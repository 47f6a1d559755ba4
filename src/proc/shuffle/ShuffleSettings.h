#pragma once
// What the "Shuffle" tab asks of its fragments, in seconds.
#include "proc/frame/Outcome.h"

#include <optional>

struct TShuffleControls;

struct TShuffleSettings {
    float shortest = 1.0f; // fragment lengths are drawn between these two
    float longest = 2.0f;
    float granularity = 1.0f; // lengths and starts are whole multiples of it; 0 for none
    float duration = 30.0f; // of the result
};

// The tab's controls into settings; a negative shortest, longest or
// granularity is refused.
std::optional<TOutcome> ReadShuffleSettings(const TShuffleControls& controls, TShuffleSettings& settings);
