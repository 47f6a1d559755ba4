#pragma once
// TStringGrid: a table of text cells, column-major indexes (Cells(col, row)).
#include "toolkit/Control.h"
#include <functional>
#include <string>
#include <vector>

using TSetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, const std::string& Value)>;

class TStringGrid : public TControl {
public:
    TStringGrid();
    std::string ClassName() const override { return "TStringGrid"; }
    int ColCount() const { return m_colCount; }
    int RowCount() const { return m_rowCount; }
    // Resizing keeps the cells that stay inside.
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedCols() const { return m_fixedCols; }
    int FixedRows() const { return m_fixedRows; }
    void SetFixedCols(int count);
    void SetFixedRows(int count);
    bool Editing() const { return m_editing; }
    void SetEditing(bool editing);
    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int width);

    // Throw Exception "Grid index out of range" outside the table.
    const std::string& Cells(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);
    // The user typed text into a cell: stores it and fires OnSetEditText.
    void EditCell(int col, int row, const std::string& text);

    TSetEditEvent OnSetEditText;

private:
    std::size_t CellIndex(int col, int row) const;
    void Resize(int cols, int rows);
    int m_colCount = 5;
    int m_rowCount = 5;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    bool m_editing = false;
    int m_defaultColWidth = 64;
    std::vector<std::string> m_cells;
};
