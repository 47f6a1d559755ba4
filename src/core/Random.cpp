/*
 * Keeps one generator state for the program and steps it once per draw. A peek works out the same
 * sequence ahead into the caller's arrays, and the caller then moves the state on with
 * SetRandomState. The state is a plain variable, so threads must not draw at the same time.
 */
#include "core/Random.h"

#include <ctime>

namespace {
std::uint64_t g_state = 1;

std::uint64_t NextState(std::uint64_t state)
{
    return state * 22695477u + 1u;
}
int ValueOf(std::uint64_t state)
{
    // From the starting state 1 the next state is 22695478, still below 2^32, so the first draw is
    // 0.
    return static_cast<int>((state >> 32) & 0x7fffffffu);
}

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
    // Four steps at once, s := A4 s + C4 (mod 2^64), so that four chains of
    // states run side by side.
    constexpr std::uint64_t A = 22695477u;
    constexpr std::uint64_t A4 = A * A * A * A;
    constexpr std::uint64_t C4 = A * A * A + A * A + A + 1;
    std::uint64_t chains[4];
    std::uint64_t state = g_state;
    int k = 0;
    for (; k < count && k < 4; ++k) {
        state = NextState(state);
        chains[k] = states[k] = state;
        values[k] = ValueOf(state);
    }
    for (; k + 4 <= count; k += 4)
#pragma GCC unroll 4
        for (int lane = 0; lane < 4; ++lane) {
            chains[lane] = chains[lane] * A4 + C4;
            states[k + lane] = chains[lane];
            values[k + lane] = ValueOf(chains[lane]);
        }
    // Runs only with k at least 4, so states[k - 1] exists; for count 10 it fills indices 8 and 9.
    for (; k < count; ++k) {
        states[k] = NextState(states[k - 1]);
        values[k] = ValueOf(states[k]);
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
    g_state = g_clock();
}

void SetRandomClock(TSecondsClock clock)
{
    g_clock = clock ? clock : SystemSeconds;
}
