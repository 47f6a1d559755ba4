/*
 * Checks ParallelForWithEdges, which runs a body for each unit on a thread pool and then joins the
 * unit to the edge left by its predecessor. TUnitRecord supplies the callbacks and notes what each
 * one saw; the tests look at those notes after the call has returned. Covered are the pairing of
 * edges across chunk borders, the order of bodies, joins and afterChunk, and stopping early.
 */
#include "core/EdgeChunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

constexpr std::size_t EdgeSize = 3;

// A unit's edge holds its number and place, so a join can tell whose it got.
struct TUnitRecord {
    // In previous, -2 means never joined, -1 joined without an edge, and -3 an edge with mixed
    // contents. The atomics cannot be moved, so the vectors get their final size here.
    explicit TUnitRecord(int count) : bodies(count), joins(count), previous(count, -2), sawBodies(count) {}

    // The callbacks hold a pointer to this record, which must outlive the parallel call. Unit 7
    // writes 700, 701, 702 as its edge, and its slot must be its position within the chunk.
    TEdgeChunksWork Work(int chunk, int runLength)
    {
        return {[this, chunk](int unit, int slot, int, double* edge) {
                    for (std::size_t i = 0; i < EdgeSize; ++i)
                        edge[i] = unit * 100.0 + static_cast<double>(i);
                    if (slot != unit % chunk)
                        slotsRight = false;
                    ++bodies[unit];
                },
                [this, chunk, runLength](int unit, int slot, int, const double* edge) {
                    if (slot != unit % chunk)
                        slotsRight = false;
                    ++joins[unit];
                    // Plain writes: a join of the same unit twice shows as a race.
                    previous[unit] = edge ? static_cast<int>(edge[0]) / 100 : -1;
                    for (std::size_t i = 0; edge && i < EdgeSize; ++i)
                        if (edge[i] != previous[unit] * 100.0 + static_cast<double>(i))
                            previous[unit] = -3;
                    // Unit 0 always starts a run, so the test for a run start also keeps
                    // bodies[unit - 1] from reading index -1.
                    sawBodies[unit] = bodies[unit] == 1 && (unit % runLength == 0 || bodies[unit - 1] == 1);
                },
                [runLength](int unit) { return unit % runLength == 0; }};
    }

    std::vector<std::atomic<int>> bodies, joins;
    std::vector<int> previous;
    // Not a vector of bool: that packs neighbours into shared bytes, and joins on different
    // threads would then race.
    std::vector<char> sawBodies;
    std::atomic<bool> slotsRight{true};
};

struct TEdgeCase {
    int threads, count, chunk, runLength;
};

class EdgeChunksCases : public ::testing::TestWithParam<TEdgeCase> {};

} // namespace

// Every unit is joined once, to the edge of the unit before it (across
// chunks too) or to none where a run starts, after both bodies, and before
// its chunk's afterChunk.
TEST_P(EdgeChunksCases, EveryUnitJoinedOnceToItsPredecessorsEdge)
{
    const TEdgeCase c = GetParam();
    TThreadPool pool(c.threads);
    TUnitRecord record(c.count);
    std::vector<int> chunkEnds;
    bool joinedBeforeAfterChunk = true;
    const int done = ParallelForWithEdges(
        pool, c.count, c.chunk, EdgeSize, record.Work(c.chunk, c.runLength), [&](int first, int end) {
            // Neither chunkEnds nor the flag is locked, so this relies on afterChunk calls not
            // overlapping.
            for (int unit = first; unit < end; ++unit)
                joinedBeforeAfterChunk = joinedBeforeAfterChunk && record.joins[unit] == 1;
            chunkEnds.push_back(end);
            return true;
        });
    EXPECT_EQ(done, c.count);
    EXPECT_TRUE(joinedBeforeAfterChunk);
    EXPECT_TRUE(record.slotsRight);
    // Rounded up to count a partial last chunk: 50 units in chunks of 4 give 13, and 0 units give
    // none.
    EXPECT_EQ(chunkEnds.size(), static_cast<std::size_t>((c.count + c.chunk - 1) / c.chunk));
    for (int unit = 0; unit < c.count; ++unit) {
        EXPECT_EQ(record.bodies[unit].load(), 1) << "unit " << unit;
        EXPECT_EQ(record.joins[unit].load(), 1) << "unit " << unit;
        // With chunks of 4 and runs of 7, unit 4 opens a chunk yet must get the edge of unit 3,
        // while unit 7 starts a run and gets none.
        EXPECT_EQ(record.previous[unit], unit % c.runLength == 0 ? -1 : unit - 1) << "unit " << unit;
        EXPECT_TRUE(record.sawBodies[unit]) << "unit " << unit;
    }
}

// Includes a single run across all chunks, fewer units than one chunk, chunks of one unit where
// each edge crosses a border, and no units.
INSTANTIATE_TEST_SUITE_P(Cases, EdgeChunksCases,
                         ::testing::Values(TEdgeCase{1, 10, 3, 4}, TEdgeCase{2, 50, 4, 7}, TEdgeCase{7, 200, 14, 16},
                                           TEdgeCase{7, 201, 14, 201}, TEdgeCase{7, 5, 14, 3}, TEdgeCase{7, 20, 1, 6},
                                           TEdgeCase{2, 0, 4, 3}));

// False from afterChunk stops after that chunk: its units are all joined,
// no later unit runs.
TEST(EdgeChunks, StopAfterAChunkLeavesTheRestUnrun)
{
    for (int threads : {1, 2, 7}) {
        TThreadPool pool(threads);
        constexpr int Count = 60, Chunk = 8;
        TUnitRecord record(Count);
        // afterChunk accepts the chunk ending at 8 and refuses at 16, so 16 units are done. Unit
        // 16 must not even have run its body, however many threads were idle.
        const int done = ParallelForWithEdges(pool, Count, Chunk, EdgeSize, record.Work(Chunk, Count),
                                              [](int, int end) { return end < 2 * Chunk; });
        EXPECT_EQ(done, 2 * Chunk) << threads << " threads";
        for (int unit = 0; unit < Count; ++unit) {
            const int expected = unit < done ? 1 : 0;
            EXPECT_EQ(record.bodies[unit].load(), expected) << threads << " threads, unit " << unit;
            EXPECT_EQ(record.joins[unit].load(), expected) << threads << " threads, unit " << unit;
        }
    }
}
