#pragma once
// A chunk of units split into one lane of neighbouring units per thread: a
// thread takes its own lane's units in order, and once that is empty takes
// the last unit left in another lane. Neighbours then mostly run one after
// the other on one thread, and what they share stays in its cache.
#include <atomic>
#include <cstdint>
#include <memory>

class TUnitLanes {
public:
    explicit TUnitLanes(int threads);

    // Units first .. end-1, to be taken by end - first calls of Take.
    void Reset(int first, int end);
    // A unit not taken before, lane worker's first where it has one.
    int Take(int worker);

private:
    struct alignas(64) TLane {
        // The first unit left and the end, 32 bits each.
        std::atomic<std::uint64_t> range;
    };

    int m_threads;
    std::unique_ptr<TLane[]> m_lanes;
};
