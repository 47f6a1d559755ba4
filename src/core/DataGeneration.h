#pragma once
// A number for the data of one object as it is now. Every change moves it on,
// and the next read draws a number no data has had, so that two objects with
// the same number hold the same data: a copy takes its original's.
#include <atomic>
#include <cstdint>

class TDataGeneration {
public:
    TDataGeneration() = default;
    TDataGeneration(const TDataGeneration&) = delete;
    TDataGeneration& operator=(const TDataGeneration&) = delete;

    // The data changed, or may change through a pointer handed out; threads
    // writing the data at once may each call it. Once moved on it is only
    // read, so that those threads do not pass its line between them.
    void MoveOn()
    {
        if (m_value.load(std::memory_order_relaxed) != 0)
            m_value.store(0, std::memory_order_relaxed);
    }
    // The data now holds what other's holds, or was found to: the number is
    // no part of the data, so a const object may take it too.
    void Take(const TDataGeneration& other) const { m_value.store(other.Value(), std::memory_order_relaxed); }
    // Never 0; not while the data is being written.
    std::uint64_t Value() const;

private:
    // 0 once moved on, until the next number is drawn.
    mutable std::atomic<std::uint64_t> m_value{0};
};
