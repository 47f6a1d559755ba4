/*
 * Reorders the units inside each chunk of a pool run, leaving the chunks themselves and their
 * order to the pool.
 */
#include "core/SpreadChunks.h"

#include <algorithm>

int SpreadUnit(int taken, int count, int stretches)
{
    // The first count % stretches stretches are one unit longer.
    const int shorter = count / stretches;
    const int longer = count % stretches;
    const auto start = [&](int stretch) { return stretch * shorter + std::min(stretch, longer); };
    if (taken < shorter * stretches)
        return start(taken % stretches) + taken / stretches;
    // The rounds are over, and each longer stretch has its last unit left. Ten units in 4
    // stretches start at 0, 3, 6 and 8: the order is 0, 3, 6, 8, 1, 4, 7, 9, then 2 and 5.
    return start(taken - shorter * stretches) + shorter;
}

int ParallelForInSpreadChunks(TThreadPool& pool, int count, int chunk, const TThreadPool::Body& body,
                              const TThreadPool::AfterChunk& afterChunk)
{
    const int stretches = pool.Threads();
    return pool.ParallelForInChunks(
        count, chunk,
        [&](int unit, int worker) {
            // The pool's chunks start at multiples of chunk, so this finds the start of the unit's
            // own chunk; the last chunk may be shorter.
            const int first = unit / chunk * chunk;
            body(first + SpreadUnit(unit - first, std::min(chunk, count - first), stretches), worker);
        },
        afterChunk);
}
