#include "core/UnitLanes.h"

#include "core/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

struct TLanesCase {
    int threads, first, end;
};

class UnitLanesCases : public ::testing::TestWithParam<TLanesCase> {};

} // namespace

// As many takes as units, from threads at once, get every unit exactly once,
// for counts that the threads do not divide and for fewer units than threads.
TEST_P(UnitLanesCases, EveryUnitTakenOnce)
{
    const TLanesCase c = GetParam();
    TThreadPool pool(c.threads);
    TUnitLanes lanes(c.threads);
    for (int round = 0; round < 3; ++round) {
        lanes.Reset(c.first, c.end);
        std::vector<std::atomic<int>> taken(c.end);
        pool.ParallelFor(c.first, c.end, [&](int, int worker) { ++taken[lanes.Take(worker)]; });
        for (int unit = 0; unit < c.end; ++unit)
            EXPECT_EQ(taken[unit].load(), unit >= c.first ? 1 : 0) << "unit " << unit << " round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, UnitLanesCases,
                         ::testing::Values(TLanesCase{1, 0, 5}, TLanesCase{4, 0, 64}, TLanesCase{4, 10, 47},
                                           TLanesCase{3, 0, 2}, TLanesCase{15, 7, 200}));

// A thread takes its own lane from the front, then what is left of the
// others from their ends, so each lane is a run of neighbouring units.
TEST(UnitLanes, OwnLaneInOrderThenTheOthersFromTheirEnds)
{
    TUnitLanes lanes(3);
    lanes.Reset(0, 11);
    EXPECT_EQ(lanes.Take(1), 3);
    EXPECT_EQ(lanes.Take(1), 4);
    std::vector<int> order;
    for (int take = 0; take < 9; ++take)
        order.push_back(lanes.Take(0));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 6, 5, 10, 9, 8, 7}));
}
