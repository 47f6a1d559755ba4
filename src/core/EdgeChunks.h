#pragma once
// Units that each leave an edge their successor needs to be finished, as
// overlapping frames do, run on the pool in chunks: the later of two
// neighbours to end joins the second to the first's edge, so no unit waits
// for another.
#include "core/ThreadPool.h"

#include <cstddef>
#include <functional>

struct TEdgeChunksWork {
    // Does unit and leaves its edge of edgeSize values in edge. slot is
    // unit's place in its chunk (unit % chunk), for the caller's own
    // storage per chunk.
    std::function<void(int unit, int slot, int worker, double* edge)> body;
    // Finishes unit with previous, the edge of the unit before it (nullptr
    // when unit starts a run). Runs once per unit, after body has run for it
    // and for the unit before it.
    std::function<void(int unit, int slot, int worker, const double* previous)> join;
    // Whether unit has no unit before it.
    std::function<bool(int unit)> startsRun;
};

// Units 0 .. count-1 in chunks of chunk units, afterChunk after each once
// every unit of the chunk is joined. Returns the number of units done as
// TThreadPool::ParallelForInChunks does.
int ParallelForWithEdges(TThreadPool& pool, int count, int chunk, std::size_t edgeSize, const TEdgeChunksWork& work,
                         const TThreadPool::AfterChunk& afterChunk);
