#include "core/SpreadChunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <utility>
#include <vector>

// Every unit once, for counts that the stretches divide and that they do not;
// units taken one after the other are a stretch apart, and a stretch runs in
// increasing order.
TEST(SpreadChunks, SpreadUnitTakesEveryUnitOnceAStretchApart)
{
    for (int stretches : {1, 2, 3, 4, 7})
        for (int count = 0; count <= 30; ++count) {
            std::vector<int> order;
            std::vector<int> seen(count, 0);
            for (int taken = 0; taken < count; ++taken) {
                const int unit = SpreadUnit(taken, count, stretches);
                ASSERT_GE(unit, 0);
                ASSERT_LT(unit, count);
                ++seen[unit];
                order.push_back(unit);
            }
            EXPECT_EQ(seen, std::vector<int>(count, 1)) << count << " units, " << stretches << " stretches";
            if (count >= 2 * stretches && stretches > 1) {
                EXPECT_GE(order[1] - order[0], count / stretches) << count << " units, " << stretches << " stretches";
            }
            for (int taken = stretches; taken < count; ++taken)
                ASSERT_EQ(order[taken], order[taken - stretches] + 1) << count << " units, taken " << taken;
        }
    EXPECT_EQ(SpreadUnit(5, 10, 1), 5);
}

// Chunks keep their units and their order of afterChunk; a stop leaves the
// later chunks unrun.
TEST(SpreadChunks, EveryChunkRunsItsOwnUnitsBeforeItsAfterChunk)
{
    TThreadPool pool(3);
    std::vector<std::atomic<int>> runs(23);
    std::vector<std::pair<int, int>> chunks;
    const int done = ParallelForInSpreadChunks(
        pool, 23, 10, [&](int unit, int) { ++runs[unit]; },
        [&](int first, int end) {
            for (int unit = 0; unit < 23; ++unit)
                EXPECT_EQ(runs[unit].load(), unit < end ? 1 : 0) << "unit " << unit << " after chunk " << first;
            chunks.emplace_back(first, end);
            return end < 20;
        });
    EXPECT_EQ(done, 20);
    EXPECT_EQ(chunks, (std::vector<std::pair<int, int>>{{0, 10}, {10, 20}}));
    EXPECT_EQ(runs[22].load(), 0);
}
