#pragma once
// Mirror of TStringGrid: a table whose fixed rows and columns are shaded and
// read-only; the other cells are editable while the grid allows editing.
#include "desktop/ControlMirror.h"

class QTableWidget;
class TStringGrid;

class TStringGridMirror : public TControlMirror {
public:
    TStringGridMirror(TStringGrid& grid, QWidget* parent);
    // Tall enough for every row of a short table (a curve of 11 points); a
    // longer one scrolls inside that height.
    QSize PreferredSize() const override;
    int HeightForWidth(int) const override { return PreferredSize().height(); }

protected:
    void Sync() override;

private:
    TStringGrid& m_grid;
    QTableWidget* m_table;
};
