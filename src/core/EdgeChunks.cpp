#include "core/EdgeChunks.h"

#include "core/AlignedValues.h"
#include "core/Assert.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

int ParallelForWithEdges(TThreadPool& pool, int count, int chunk, std::size_t edgeSize, const TEdgeChunksWork& work,
                         const TThreadPool::AfterChunk& afterChunk)
{
    TL_ASSERT(chunk >= 1);
    // A unit writes its edge before the later of it and its successor reads it.
    const TAlignedValues edges = NewUnsetValues(static_cast<std::size_t>(chunk) * edgeSize);
    // The edge of the last unit of the chunk before, for the first of this one.
    std::vector<double> carry(edgeSize);
    // Per slot: how many of the unit and the one before it have ended.
    const std::unique_ptr<std::atomic<int>[]> ended = std::make_unique<std::atomic<int>[]>(chunk);
    const auto join = [&](int unit, int slot, int worker) {
        const double* previous = work.startsRun(unit) ? nullptr
            : slot == 0                               ? carry.data()
                                                      : edges.get() + static_cast<std::size_t>(slot - 1) * edgeSize;
        work.join(unit, slot, worker, previous);
    };
    const auto run = [&](int unit, int worker) {
        const int slot = unit % chunk;
        work.body(unit, slot, worker, edges.get() + static_cast<std::size_t>(slot) * edgeSize);
        // A chunk's first unit has the carry, which is there before the chunk starts.
        if (slot == 0 || work.startsRun(unit) || ended[slot].fetch_add(1, std::memory_order_acq_rel) == 1)
            join(unit, slot, worker);
        if (unit + 1 < count && slot + 1 < chunk && !work.startsRun(unit + 1) &&
            ended[slot + 1].fetch_add(1, std::memory_order_acq_rel) == 1)
            join(unit + 1, slot + 1, worker);
    };
    return pool.ParallelForInChunks(count, chunk, run, [&](int first, int end) {
        for (int slot = 0; slot < chunk; ++slot)
            ended[slot].store(0, std::memory_order_relaxed);
        const double* last = edges.get() + static_cast<std::size_t>((end - 1) % chunk) * edgeSize;
        std::copy(last, last + edgeSize, carry.data());
        return afterChunk(first, end);
    });
}
