#pragma once
// The grey levels of powers on the decibel scale without a logarithm for
// most of them. The powers' bits, shifted, number cells of equal width in
// octaves; made once the scale is known, the table gives each cell its
// level, or Boundary for a cell that holds the boundary between two levels,
// where the power's own logarithm decides.
#include "proc/fourie/SpectrogramColumns.h"

#include <cstdint>
#include <vector>

class TDecibelLevelTable {
public:
    static constexpr std::uint16_t Boundary = 0x100;

    // For positive, normal, finite powers up to largest (none when largest is
    // not such a power), levels after the polarity.
    TDecibelLevelTable(const TLevelScale& level, double largest);

    // The entry of a power's bits: Entries()[CellIndex(bits)].
    std::int64_t CellIndex(std::int64_t bits) const
    {
        const std::int64_t cell = bits >> m_shift;
        return cell >= m_first ? cell - m_first + 1 : 0;
    }
    int Shift() const { return m_shift; }
    std::int64_t FirstCell() const { return m_first; }
    // Entry 0 holds the level of every power below the first cell.
    const std::uint16_t* Entries() const { return m_entries.data(); }

private:
    int m_shift = 52;
    std::int64_t m_first = 0;
    std::vector<std::uint16_t> m_entries;
};
