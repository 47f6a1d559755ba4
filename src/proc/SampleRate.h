#pragma once
// A sampling rate typed as a real number, as the integer a sound stores.

// Truncated toward zero; beyond the integer range, the nearest end of it.
int SaturatedRate(float rate);
