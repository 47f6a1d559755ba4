#include "core/Random.h"

#include <gtest/gtest.h>

#include <ctime>

TEST(Random, SequenceFromTheStartState)
{
    SetRandomState(1);
    const int expected[] = {0, 119927, 950081144, 759785117, 1840109577, 702887796};
    for (int value : expected)
        EXPECT_EQ(Random31(), value);
}

TEST(Random, StateCanBeSetAndRead)
{
    SetRandomState(12345);
    EXPECT_EQ(Random31(), 65);
    const std::uint64_t state = GetRandomState();
    const int next = Random31();
    SetRandomState(state);
    EXPECT_EQ(Random31(), next);
    EXPECT_EQ(next, 1480504946);
}

TEST(Random, TheTopBitIsDropped)
{
    SetRandomState(0x8f8d8fa5adb5d7c6u); // the next state is all ones
    EXPECT_EQ(Random31(), 0x7fffffff);
    EXPECT_EQ(GetRandomState(), 0xffffffffffffffffu);
}

TEST(Random, RandomizeFromClockUsesSeconds)
{
    const auto before = static_cast<std::uint64_t>(std::time(nullptr));
    RandomizeFromClock();
    const std::uint64_t state = GetRandomState();
    EXPECT_GE(state, before);
    EXPECT_LE(state, before + 2);
    SetRandomState(1);
}
