/*
 * Averages each cell with the feedback and writes it back, so the stored burst changes on every
 * trip round the line.
 */
#include "proc/physmodels/TVarDelay.h"

#include "core/Block.h"

#include <algorithm>

TVarDelay::TVarDelay(const Block& burst, int Len) : m_cells(std::make_unique<double[]>(Cells))
{
    std::copy_n(burst.Data(), std::min(burst.GetSize(), Cells), m_cells.get());
    SetLength(Len);
}

double TVarDelay::Pass(double feedback)
{
    const double v = (m_cells[m_pos] + feedback) * 0.5;
    m_cells[m_pos] = v;
    // After a shortening, a position already past the new end is still processed once before it
    // wraps to 0.
    if (++m_pos > m_len)
        m_pos = 0;
    return v;
}

void TVarDelay::SetLength(int Len)
{
    m_len = std::min(Len, LongestLength);
}
