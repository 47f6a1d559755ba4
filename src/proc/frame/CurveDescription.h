#pragma once
// The table and the apply button of a coefficient curve's form description.
#include "toolkit/FormDescription.h"
#include "toolkit/Grids.h"

// The two-column table of a curve of Points values.
inline void AddCurveGrid(TStringGrid& Grid, const char* Name, TControl* Parent, int Points)
{
    Place(Grid, Name, Parent);
    Grid.SetColCount(2);
    Grid.SetRowCount(Points + 1);
    Grid.SetFixedCols(1);
    Grid.SetFixedRows(1);
    Grid.SetDefaultColWidth(50);
    Grid.SetEditing(true);
}

inline TButton& AddCurveApplyButton(TButton& Button, const char* Name, TControl* Parent, const char* Caption)
{
    ShowHintText(AddButton(Button, Name, Parent, Caption), "Transfer values from table");
    return Button;
}
