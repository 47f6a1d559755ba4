/*
 * Keeps a table of texts in one vector, row after row, although callers name the column first.
 * CellIndex turns a column and row into a place there and checks the range for both reading and
 * writing. Changes of either count go through Resize, which keeps the vector and the counts in
 * step.
 */
#include "toolkit/Grids.h"
#include "core/Errors.h"
#include <algorithm>

TStringGrid::TStringGrid()
{
    m_cells.resize(static_cast<std::size_t>(m_colCount) * static_cast<std::size_t>(m_rowCount));
}

std::size_t TStringGrid::CellIndex(int col, int row) const
{
    if (col < 0 || row < 0 || col >= m_colCount || row >= m_rowCount)
        throw Exception("Grid index out of range");
    // With 5 columns, column 2 of row 3 is cell 3 * 5 + 2 = 17.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_colCount) + static_cast<std::size_t>(col);
}

void TStringGrid::Resize(int cols, int rows)
{
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    if (cols == m_colCount && rows == m_rowCount)
        return;
    // CellIndex still needs the old counts during the copy, so they change only afterwards. Going
    // from 5 to 7 columns moves column 0 of row 1 from place 5 to 7.
    std::vector<std::string> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    for (int r = 0; r < std::min(rows, m_rowCount); ++r)
        for (int c = 0; c < std::min(cols, m_colCount); ++c)
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
                std::move(m_cells[CellIndex(c, r)]);
    m_cells = std::move(cells);
    m_colCount = cols;
    m_rowCount = rows;
    // One column stays unfixed where there is any: with 3 columns, at most 2 are fixed.
    m_fixedCols = std::min(m_fixedCols, std::max(cols - 1, 0));
    m_fixedRows = std::min(m_fixedRows, std::max(rows - 1, 0));
    Changed();
}

void TStringGrid::SetColCount(int count)
{
    Resize(count, m_rowCount);
}

void TStringGrid::SetRowCount(int count)
{
    Resize(m_colCount, count);
}

void TStringGrid::SetFixedCols(int count)
{
    m_fixedCols = std::clamp(count, 0, std::max(m_colCount - 1, 0));
    Changed();
}

void TStringGrid::SetFixedRows(int count)
{
    m_fixedRows = std::clamp(count, 0, std::max(m_rowCount - 1, 0));
    Changed();
}

void TStringGrid::SetEditing(bool editing)
{
    ChangeState(m_editing, editing);
}

void TStringGrid::SetDefaultColWidth(int width)
{
    m_defaultColWidth = std::max(width, 0);
    Changed();
}

// The reference points into the table's storage, so do not hold it across a resize.
const std::string& TStringGrid::Cells(int col, int row) const
{
    return m_cells[CellIndex(col, row)];
}

void TStringGrid::SetCell(int col, int row, const std::string& text)
{
    ChangeState(m_cells[CellIndex(col, row)], text);
}

void TStringGrid::EditCell(int col, int row, const std::string& text)
{
    // Throws for a cell outside the table, so the event reports only text that was stored.
    SetCell(col, row, text);
    if (OnSetEditText)
        OnSetEditText(this, col, row, text);
}
