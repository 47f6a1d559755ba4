#pragma once
// The grey levels of powers on the decibel scale without a logarithm for
// most of them. The high 32 bits of a power, shifted, number cells of equal
// width in octaves; made once the scale is known, the table gives each cell
// its level, or Boundary for a cell that holds the boundary between two
// levels, where the power's own logarithm decides.
#include "core/Simd.h"
#include "proc/fourie/SpectrogramColumns.h"

#include <cstdint>
#include <vector>

class TDecibelLevelTable {
public:
    static constexpr std::uint16_t Boundary = 0x100;

    // For positive, normal, finite powers up to largest (none when largest is
    // not such a power); levels before the polarity.
    TDecibelLevelTable(const TLevelScale& level, double largest);

    // The entry of a power whose high 32 bits are high, of one or of a
    // vector of them.
    struct TCellIndex {
        int shift;
        std::uint32_t first;
        std::uint32_t cells;

        template <class T> TL_INLINE T operator()(T high) const
        {
            const T cell = (high >> shift) - first;
            return cell < cells ? cell : cells;
        }
    };
    TCellIndex Index() const { return {m_shift, m_first, static_cast<std::uint32_t>(m_entries.size() - 1)}; }
    // The last entry holds the level of every power below the first cell.
    const std::vector<std::uint16_t>& Entries() const { return m_entries; }

private:
    int m_shift = 20;
    std::uint32_t m_first = 0;
    std::vector<std::uint16_t> m_entries;
};
