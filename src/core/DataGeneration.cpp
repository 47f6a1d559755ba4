#include "core/DataGeneration.h"

namespace {
std::atomic<std::uint64_t> g_lastDrawn{0};
} // namespace

std::uint64_t TDataGeneration::Value() const
{
    std::uint64_t value = m_value.load(std::memory_order_relaxed);
    if (value != 0)
        return value;
    const std::uint64_t drawn = g_lastDrawn.fetch_add(1, std::memory_order_relaxed) + 1;
    // Another reader may have drawn one first: its number stands.
    return m_value.compare_exchange_strong(value, drawn, std::memory_order_relaxed) ? drawn : value;
}
