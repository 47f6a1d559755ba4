/*
 * Pins the generator to literal values and checks that its state can be saved, restored and seeded
 * from the clock. Single calls and streams share one state, so the tests set it before they draw.
 * A stream has to write its progress back with Commit before a single call can continue the
 * sequence.
 */
#include "core/Random.h"
#include "core/RandomStream.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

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
    // Going back to the saved state must replay the draw just made.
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
    // Leaves a fixed state behind instead of one that depends on the clock.
    SetRandomState(1);
}

TEST(Random, AStreamDrawsWhatSingleCallsDraw)
{
    // Across batch ends, with commits in between.
    SetRandomState(99);
    std::vector<int> single;
    for (int k = 0; k < 700; ++k)
        single.push_back(Random31());
    const std::uint64_t end = GetRandomState();
    SetRandomState(99);
    TRandomStream stream;
    std::vector<int> streamed;
    for (int k = 0; k < 700; ++k) {
        streamed.push_back(stream());
        // By now the stream has given 301 values, indices 0 to 300, so the single call must give
        // index 301; the extra step of k accounts for it.
        if (k == 300) {
            stream.Commit();
            EXPECT_EQ(Random31(), single[301]);
            streamed.push_back(single[301]);
            ++k;
        }
    }
    stream.Commit();
    EXPECT_EQ(streamed, single);
    EXPECT_EQ(GetRandomState(), end);
    stream.Commit();
    EXPECT_EQ(GetRandomState(), end) << "nothing taken since";
}
