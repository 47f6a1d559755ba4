#pragma once
// Mirror of TStringGrid: a table whose fixed rows and columns are shaded and
// read-only; the other cells are editable while the grid allows editing.
#include "desktop/ControlMirror.h"

class QTableWidget;
class TStringGrid;

class TStringGridMirror : public TControlMirror {
public:
    TStringGridMirror(TStringGrid& grid, QWidget* parent);

protected:
    void Sync() override;

private:
    TStringGrid& m_grid;
    QTableWidget* m_table;
};
