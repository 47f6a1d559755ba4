/*
 * Finds the medians of a row by sliding a histogram of levels: one column leaves, one enters, and
 * the median moves from its previous place instead of being searched afresh. Row keeps its
 * histogram local and changes no member, so several threads can call it on one object.
 */
#include "proc/filters/LevelMedian.h"

#include <algorithm>

namespace {

// Window counts per level, with the count of the values below the current
// median kept in step.
struct THistogram {
    std::int64_t Count[256] = {};
    int Median = 0;
    std::int64_t Below = 0;

    void Add(int level, std::int64_t n)
    {
        Count[level] += n;
        if (level < Median)
            Below += n;
    }

    // rank counts from 0. On return Below <= rank < Below + Count[Median]. The window must hold
    // more than rank values, or the upward search would run past level 255; counting outside
    // positions as zeros guarantees this.
    int MedianAt(std::int64_t rank)
    {
        while (Below + Count[Median] <= rank) {
            Below += Count[Median];
            ++Median;
        }
        while (Below > rank) {
            --Median;
            Below -= Count[Median];
        }
        return Median;
    }
};

} // namespace

// A 3 by 3 window gives rank 9 / 2 = 4, the fifth smallest of nine.
TLevelMedian::TLevelMedian(const std::uint8_t* levels, int width, int height, int X, int Y)
    : m_levels(levels), m_width(width), m_height(height), m_hx(X / 2), m_hy(Y / 2),
      m_rank(static_cast<std::int64_t>(X) * Y / 2)
{}

void TLevelMedian::Row(int y, std::uint8_t* out) const
{
    const std::int64_t windowRows = 2 * static_cast<std::int64_t>(m_hy) + 1;
    const int r0 = static_cast<int>(std::max<std::int64_t>(0, static_cast<std::int64_t>(y) - m_hy));
    const int r1 = static_cast<int>(std::min<std::int64_t>(m_height - 1, static_cast<std::int64_t>(y) + m_hy));
    // With Y = 5 at row 0 of a picture at least three rows high, rows 0 to 2 are inside and
    // outside is 2.
    const std::int64_t outside = windowRows - (r1 - r0 + 1);
    THistogram histogram;
    // Column c of the window in (n = 1) or out (n = -1).
    const auto addColumn = [&](std::int64_t c, std::int64_t n) {
        if (c < 0 || c >= m_width) {
            histogram.Add(0, n * windowRows);
            return;
        }
        if (outside != 0)
            histogram.Add(0, n * outside);
        const std::uint8_t* level = m_levels + static_cast<std::size_t>(r0) * m_width + c;
        for (int r = r0; r <= r1; ++r, level += m_width)
            histogram.Add(*level, n);
    };
    for (std::int64_t c = -m_hx; c <= m_hx; ++c)
        addColumn(c, 1);
    for (int x = 0; x < m_width; ++x) {
        if (x > 0) {
            // For X = 7 and x = 10, column 6 leaves and column 13 enters.
            addColumn(static_cast<std::int64_t>(x) - m_hx - 1, -1);
            addColumn(static_cast<std::int64_t>(x) + m_hx, 1);
        }
        out[x] = static_cast<std::uint8_t>(histogram.MedianAt(m_rank));
    }
}
