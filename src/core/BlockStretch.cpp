/*
 * Raises elements to a power and resamples a block to another length. StretchInto deals with empty
 * blocks and a single-element destination first, so that Nd - 1 is never zero in the division.
 */
#include "core/Block.h"
#include "core/MathPolicy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

Block& Block::RaiseToPower(double x)
{
    if (x == 0.0)
        return Fill(1.0);
    for (int i = 0; i < m_iSize; ++i)
        m_pData[i] = MPow(m_pData[i], x);
    return *this;
}

void Block::StretchInto(Block& destination) const
{
    const int Nd = destination.GetSize();
    if (Nd == 0)
        return;
    if (m_iSize == 0) {
        destination.Fill(0.0);
        return;
    }
    if (Nd == 1) {
        destination.m_pData[0] = m_pData[0];
        return;
    }
    const std::int64_t last = m_iSize - 1;
    for (int i = 0; i < Nd; ++i) {
        // Position of element i within this block: for 3 elements into 5, i = 1 gives 1 * 2 / 4 =
        // 0.5, halfway between elements 0 and 1.
        const float a = static_cast<float>(static_cast<double>(i * last) / (Nd - 1));
        // In very long blocks, rounding to float can lift a position past last, so both indexes
        // are capped.
        const std::int64_t lo = std::min<std::int64_t>(static_cast<std::int64_t>(std::floor(a)), last);
        const std::int64_t hi = std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(a)), last);
        const float c = static_cast<float>(m_pData[lo]);
        const float d = static_cast<float>(m_pData[hi]);
        const float f = static_cast<float>(a - static_cast<double>(lo));
        destination.m_pData[i] = (1.0 - f) * c + static_cast<double>(f) * d;
    }
}
