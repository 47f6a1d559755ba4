#include "core/Random.h"

#include <ctime>

namespace {
std::uint64_t g_state = 1;

std::uint64_t SystemSeconds()
{
    return static_cast<std::uint64_t>(std::time(nullptr));
}

TSecondsClock g_clock = SystemSeconds;
} // namespace

int Random31()
{
    g_state = g_state * 22695477u + 1u;
    return static_cast<int>((g_state >> 32) & 0x7fffffffu);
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
