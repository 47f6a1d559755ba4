#pragma once
// What a synthesised sound may be: its length and its sampling rate.
#include "proc/frame/Outcome.h"

#include <cstdint>
#include <optional>

// None when a sound of count values fits in a signal; otherwise the refusal
// saying so ("Error").
std::optional<TOutcome> CheckSoundLength(std::int64_t count);
// The rate truncated toward zero, saturated at the ends of the integer range.
int SaturatedRate(float rate);
