#pragma once
// The program-wide generator read ahead in batches, for a loop of many
// draws: the values and, after Commit, the state are those that calling
// Random31 once per draw gives. Nothing else may draw in between.
#include "core/Random.h"

#include <cstdint>

class TRandomStream {
public:
    int operator()()
    {
        if (m_next == m_count)
            Refill();
        return m_values[m_next++];
    }

    // The generator's state becomes the state after the values taken.
    void Commit()
    {
        if (m_next > 0)
            SetRandomState(m_states[m_next - 1]);
        m_next = m_count = 0;
    }

private:
    static constexpr int Batch = 256;

    void Refill()
    {
        Commit();
        PeekRandom31(Batch, m_values, m_states);
        m_count = Batch;
    }

    int m_values[Batch];
    std::uint64_t m_states[Batch];
    int m_next = 0;
    int m_count = 0;
};
