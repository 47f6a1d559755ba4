/*
 * Steps a single shared 64-bit state and derives each value from the new state, so setting the
 * state fixes the whole sequence that follows.
 */
#include "core/Random.h"

#include <ctime>

namespace {
std::uint64_t g_state = 1;

std::uint64_t NextState(std::uint64_t state) { return state * 22695477u + 1u; }
// The mask drops bit 63, which keeps the int non-negative. From state 1 the next state is
// 22695478, below 2^32, so the first value is 0.
int ValueOf(std::uint64_t state) { return static_cast<int>((state >> 32) & 0x7fffffffu); }

std::uint64_t SystemSeconds()
{
    return static_cast<std::uint64_t>(std::time(nullptr));
}

TSecondsClock g_clock = SystemSeconds;
} // namespace

int Random31()
{
    g_state = NextState(g_state);
    return ValueOf(g_state);
}

void PeekRandom31(int count, int* values, std::uint64_t* states)
{
    // Steps a local copy; g_state moves only if the caller stores one of the returned states.
    std::uint64_t state = g_state;
    for (int k = 0; k < count; ++k) {
        state = NextState(state);
        states[k] = state;
        values[k] = ValueOf(state);
    }
}

void SetRandomState(std::uint64_t state)
{
    g_state = state;
}

std::uint64_t GetRandomState()
{
    return g_state;
}

void RandomizeFromClock()
{
    // Two calls within the same clock second restart the same sequence.
    g_state = g_clock();
}

void SetRandomClock(TSecondsClock clock)
{
    g_clock = clock ? clock : SystemSeconds;
}
