#include "core/UnitLanes.h"

#include "core/Assert.h"

namespace {

std::uint64_t Range(std::uint32_t first, std::uint32_t end)
{
    return static_cast<std::uint64_t>(first) << 32 | end;
}

} // namespace

TUnitLanes::TUnitLanes(int threads) : m_threads(threads), m_lanes(std::make_unique<TLane[]>(threads))
{
    TL_ASSERT(threads >= 1);
}

void TUnitLanes::Reset(int first, int end)
{
    const std::int64_t count = end - first;
    for (int lane = 0; lane < m_threads; ++lane)
        m_lanes[lane].range.store(Range(static_cast<std::uint32_t>(first + count * lane / m_threads),
                                        static_cast<std::uint32_t>(first + count * (lane + 1) / m_threads)),
                                  std::memory_order_relaxed);
}

int TUnitLanes::Take(int worker)
{
    // Each call takes one unit and there are as many calls as units, so a
    // unit left when a call starts is there until this call finds it.
    for (int k = 0; k < m_threads; ++k) {
        TLane& lane = m_lanes[(worker + k) % m_threads];
        std::uint64_t range = lane.range.load(std::memory_order_relaxed);
        for (;;) {
            const std::uint32_t first = static_cast<std::uint32_t>(range >> 32);
            const std::uint32_t end = static_cast<std::uint32_t>(range);
            if (first >= end)
                break;
            const std::uint64_t left = k == 0 ? Range(first + 1, end) : Range(first, end - 1);
            if (lane.range.compare_exchange_weak(range, left, std::memory_order_relaxed))
                return static_cast<int>(k == 0 ? first : end - 1);
        }
    }
    TL_ASSERT(false);
    return -1;
}
