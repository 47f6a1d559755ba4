#include "proc/fourie/DecibelLevelTable.h"

#include "core/ThreadPool.h"
#include "core/VectorLn.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <algorithm>
#include <vector>

using namespace simd;

namespace {

// Cells in a table: a hundred kilobytes or so, and about one value in two hundred
// in a boundary cell, whatever the range.
constexpr double TargetCells = 65536;
// Far beyond any error of the logarithm, in decibels: a cell has a level only
// when its powers' decibels, widened by this on both sides, all have it.
constexpr double Margin = 1e-6;
constexpr double DecibelsPerOctave = 3.0102999566398120;
// Cells whose bounds one unit of the pool works out.
constexpr std::size_t CellsPerRun = 4096;
constexpr std::int64_t SmallestNormalBits = std::bit_cast<std::int64_t>(DBL_MIN);

// The decibels of the first power of each of count cells from first on.
TL_INLINE void DecibelsOfCellsBody(std::int64_t first, int shift, std::size_t count, double* decibels)
{
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const I64x4 cells = static_cast<std::int64_t>(first + i) + I64x4{0, 1, 2, 3};
        Store(decibels + i, DecibelsOfNormal4(std::bit_cast<F64x4>(cells << shift)));
    }
    for (; i < count; ++i)
        decibels[i] = DecibelsOfNormal(std::bit_cast<double>(static_cast<std::int64_t>(first + i) << shift));
}

TL_SIMD_KERNEL(void, DecibelsOfCells, (std::int64_t first, int shift, std::size_t count, double* decibels),
               (first, shift, count, decibels))

} // namespace

TDecibelLevelTable::TDecibelLevelTable(const TLevelScale& level, double largest)
{
    if (!(largest >= DBL_MIN && largest <= DBL_MAX)) {
        m_entries = {0};
        return;
    }
    // The octaves from level 0 to 255, and one more on either side.
    const double octaves = std::ceil(255.0 / level.scale / DecibelsPerOctave) + 2.0;
    const int cellBits = static_cast<int>(std::clamp(std::floor(std::log2(TargetCells / octaves)), 0.0, 20.0));
    m_shift = 20 - cellBits;
    const int shift = m_shift + 32;
    const std::int64_t cellsPerOctave = std::int64_t(1) << cellBits;
    const std::int64_t lowest = SmallestNormalBits >> shift;
    const std::int64_t last = std::bit_cast<std::int64_t>(largest) >> shift;

    // Every power below the first cell has level 0.
    std::int64_t first = std::max(lowest, last - static_cast<std::int64_t>(octaves) * cellsPerOctave);
    while (first > lowest && level.Grey(DecibelsOfNormal(std::bit_cast<double>(first << shift)) + Margin) != 0)
        first = std::max(lowest, first - cellsPerOctave);
    m_first = static_cast<std::uint32_t>(first);
    if (first > last) {
        m_entries = {0};
        return;
    }

    // Bounds of each cell: its first power and the next cell's, the last
    // cell's powers going up to largest; a run of cells at a time.
    const std::size_t cells = static_cast<std::size_t>(last - first) + 1;
    m_entries.resize(cells + 1);
    const int runs = static_cast<int>((cells + CellsPerRun - 1) / CellsPerRun);
    ThreadPool().ParallelFor(0, runs, [&](int run, int) {
        const std::size_t begin = static_cast<std::size_t>(run) * CellsPerRun;
        const std::size_t end = std::min(cells, begin + CellsPerRun);
        std::vector<double> bounds(end - begin + 1);
        DecibelsOfCells(first + static_cast<std::int64_t>(begin), shift, end - begin + (end < cells), bounds.data());
        if (end == cells)
            bounds.back() = DecibelsOfNormal(largest);
        for (std::size_t c = begin; c < end; ++c) {
            const std::uint32_t low = level.Grey(bounds[c - begin] - Margin);
            m_entries[c] =
                low == level.Grey(bounds[c - begin + 1] + Margin) ? static_cast<std::uint16_t>(low) : Boundary;
        }
    });
    m_entries[cells] = 0;
}
