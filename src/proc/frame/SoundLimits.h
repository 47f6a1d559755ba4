#pragma once
// What a synthesised sound may be: its length and its sampling rate.
#include <cstdint>

// True when a sound of count values fits in a signal; otherwise false with a
// message saying so ("Error").
bool FitsInSound(std::int64_t count);
// The rate truncated toward zero, saturated at the ends of the integer range.
int SaturatedRate(float rate);
