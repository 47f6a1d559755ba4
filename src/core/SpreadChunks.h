#pragma once
// Units whose results lie side by side in memory (columns of one picture,
// neighbouring blocks' small facts) run on the pool so that the units running
// at the same time lie far apart: the units of a chunk form one stretch per
// thread, and the n-th unit taken is the next of the stretches in turn. Units
// taken one after the other then write different cache lines.
#include "core/ThreadPool.h"

// The unit to do as the taken-th (0 .. count-1) of count units cut into
// stretches stretches of as equal lengths as can be; a bijection.
int SpreadUnit(int taken, int count, int stretches);

// As pool.ParallelForInChunks, each chunk's units taken spread over the
// pool's threads; afterChunk still follows each chunk, in order.
int ParallelForInSpreadChunks(TThreadPool& pool, int count, int chunk, const TThreadPool::Body& body,
                              const TThreadPool::AfterChunk& afterChunk);
