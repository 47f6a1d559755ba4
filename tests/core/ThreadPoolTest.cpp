/*
 * Puts the pool through plain, empty, failing, nested, concurrent and chunked runs, and checks the
 * thread count of the program-wide pool. The units leave their marks in atomics or in slots of
 * their own, and the tests read these once the call is back, so they depend on the call waiting
 * for its units.
 */
#include "core/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Units run from first up to but not including last.
struct TRange {
    int threads, first, last;
};

class ThreadPoolRanges : public ::testing::TestWithParam<TRange> {};

} // namespace

// Every unit runs exactly once, on a worker numbered below the thread count,
// and no two units use the same worker's scratch at once.
TEST_P(ThreadPoolRanges, EveryUnitOnceAndScratchPerWorker)
{
    const TRange range = GetParam();
    TThreadPool pool(range.threads);
    // Slots below first exist as well and must stay at 0. For the range 5 to 2 there are two
    // slots, and neither may be touched.
    const int size = std::max(range.last, 0);
    std::vector<std::atomic<int>> runs(size);
    std::vector<std::atomic<bool>> inUse(range.threads);
    std::atomic<bool> overlap{false}, badWorker{false};
    pool.ParallelFor(range.first, range.last, [&](int unit, int worker) {
        // Comes before the indexing below, which a wrong worker number would take out of bounds.
        if (worker < 0 || worker >= range.threads) {
            badWorker = true;
            return;
        }
        // The exchange returns the former flag: true means that another unit is using this
        // worker's slot at this moment.
        if (inUse[worker].exchange(true))
            overlap = true;
        ++runs[unit];
        // Gives other threads a chance to run while the flag is up, which makes an overlap
        // likelier to show.
        std::this_thread::yield();
        inUse[worker] = false;
    });
    EXPECT_FALSE(badWorker);
    EXPECT_FALSE(overlap);
    for (int unit = 0; unit < size; ++unit)
        EXPECT_EQ(runs[unit].load(), unit >= range.first ? 1 : 0) << "unit " << unit;
}

// Includes more threads than units, an empty range and a reversed one; the last two must run
// nothing.
INSTANTIATE_TEST_SUITE_P(Ranges, ThreadPoolRanges,
                         ::testing::Values(TRange{1, 0, 100}, TRange{2, 0, 100}, TRange{7, 0, 1000}, TRange{7, 3, 5},
                                           TRange{7, 0, 1}, TRange{7, 4, 4}, TRange{7, 5, 2}));

TEST(ThreadPool, TheLowestFailingUnitsExceptionReachesTheCaller)
{
    for (int threads : {1, 2, 7}) {
        TThreadPool pool(threads);
        try {
            // Units 37, 137, 237, 337 and 437 throw. Whichever fails first in time, the caller
            // must get the exception of 37.
            pool.ParallelFor(0, 500, [](int unit, int) {
                if (unit % 100 == 37)
                    throw std::runtime_error(std::to_string(unit));
            });
            ADD_FAILURE() << "no exception with " << threads << " threads";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "37") << threads << " threads";
        }
        // The pool goes on working after a failure.
        std::atomic<int> sum{0};
        pool.ParallelFor(0, 10, [&](int unit, int) { sum += unit; });
        EXPECT_EQ(sum.load(), 45);
    }
}

TEST(ThreadPool, CallsFromInsideAUnitAndFromAnotherThreadStillRunEveryUnit)
{
    TThreadPool pool(4);
    // One slot per pair: outer unit 2 with inner unit 5 counts in slot 65.
    std::vector<std::atomic<int>> inner(20 * 30);
    pool.ParallelFor(0, 20, [&](int outer, int) {
        // The outer units occupy threads of the same pool, so an inner call that merely waited for
        // a free worker could hang.
        pool.ParallelFor(0, 30, [&](int unit, int worker) {
            EXPECT_LT(worker, pool.Threads());
            ++inner[outer * 30 + unit];
        });
    });
    for (const std::atomic<int>& runs : inner)
        EXPECT_EQ(runs.load(), 1);

    std::atomic<long> sums[2] = {0, 0};
    std::thread other([&] { pool.ParallelFor(0, 20000, [&](int unit, int) { sums[1] += unit; }); });
    pool.ParallelFor(0, 20000, [&](int unit, int) { sums[0] += unit; });
    // The second sum is complete only after the join, and the pool must outlive the thread that
    // uses it.
    other.join();
    EXPECT_EQ(sums[0].load(), 19999L * 20000 / 2);
    EXPECT_EQ(sums[1].load(), 19999L * 20000 / 2);
}

TEST(ThreadPool, ChunksEndOnTheCallersThreadInOrderAndCanStop)
{
    TThreadPool pool(3);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> results(10, -1);
    std::vector<std::pair<int, int>> chunks;
    // The second callback gets the bounds of a finished chunk and says whether to go on; the call
    // returns the end of the last chunk done.
    const int done = pool.ParallelForInChunks(
        10, 4, [&](int unit, int) { results[unit] = unit * unit; },
        [&](int first, int end) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            for (int unit = first; unit < end; ++unit)
                EXPECT_EQ(results[unit], unit * unit);
            chunks.emplace_back(first, end);
            return true;
        });
    EXPECT_EQ(done, 10);
    EXPECT_EQ(chunks, (std::vector<std::pair<int, int>>{{0, 4}, {4, 8}, {8, 10}}));

    std::vector<std::atomic<int>> runs(10);
    const int stopped = pool.ParallelForInChunks(
        10, 3, [&](int unit, int) { ++runs[unit]; }, [](int, int end) { return end < 6; });
    // The chunk ending at 3 lets the run continue and the one ending at 6 stops it, so units 6 to
    // 9 are not run.
    EXPECT_EQ(stopped, 6);
    for (int unit = 0; unit < 10; ++unit)
        EXPECT_EQ(runs[unit].load(), unit < 6 ? 1 : 0);
}

TEST(ThreadPool, TheProgramWidePoolFollowsTheSetCount)
{
    EXPECT_GE(MachineThreadCount(), 1);
    SetThreadCount(3);
    EXPECT_EQ(ThreadPool().Threads(), 3);
    // Zero selects the machine's own count, which also undoes the 3 set above.
    SetThreadCount(0);
    EXPECT_EQ(ThreadPool().Threads(), MachineThreadCount());
}
