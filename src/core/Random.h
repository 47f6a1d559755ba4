#pragma once
// The program-wide pseudo-random generator: x := x*22695477 + 1 mod 2^64,
// returning bits 32..62 of the new x. The state is 1 at start.
#include <cstdint>

// Next non-negative 31-bit value.
int Random31();
void SetRandomState(std::uint64_t state);
std::uint64_t GetRandomState();
// The values the next count calls would return, and the state after each,
// leaving the state as it is.
void PeekRandom31(int count, int* values, std::uint64_t* states);
// State := the current time in seconds.
void RandomizeFromClock();
// The clock RandomizeFromClock reads, in seconds; null restores the system clock.
using TSecondsClock = std::uint64_t (*)();
void SetRandomClock(TSecondsClock clock);
