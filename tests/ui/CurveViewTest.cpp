/*
 * Checks that a curve, its table and its graph stay in step through TCurveView. Building a view
 * fills the table from the curve; after that SetFromMouse sets a point from a place on the graph,
 * FromGrid takes typed cells into the curve, and ToGrid writes the table anew. The curve also
 * tells its view when it loads a file. Graph and grid belong to the fixture and are shared by the
 * views a test makes one after another.
 */
#include "core/Block.h"
#include "core/Numbers.h"
#include "proc/kernels/MorphCoeffs.h"
#include "support/ScriptedPlatform.h"
#include "support/TempFolder.h"
#include "toolkit/Bitmap.h"

#include <QImage>
#include "toolkit/Grids.h"
#include "toolkit/Image.h"
#include "ui/CurveView.h"

#include <gtest/gtest.h>

namespace {

class CurveViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPlatform(&platform);
        // With a height of 65 the rows run from 0 to 64, so row 32 is exactly half way and gives
        // 0.50 in the click test.
        graph.SetBounds(0, 0, 239, 65);
        grid.SetColCount(2);
    }
    void TearDown() override
    {
        // The separator is not part of the fixture's objects, so a comma set by one test would
        // otherwise carry over into the next.
        SetDecimalSeparator('.');
        SetPlatform(nullptr);
    }

    TScriptedPlatform platform;
    TImage graph;
    TStringGrid grid;
};

TEST_F(CurveViewTest, TableShowsOffsetsAndValuesWithTwoDecimals)
{
    MorphCoeffs morph(11, 0.5);
    TCurveView view(morph, graph, grid);
    // Row 0 holds the headings, so point k stands in row k + 1 and 11 points need 12 rows.
    EXPECT_EQ(grid.RowCount(), 12);
    EXPECT_EQ(grid.Cells(0, 0), "Offset");
    EXPECT_EQ(grid.Cells(1, 0), "Coeff");
    EXPECT_EQ(grid.Cells(0, 1), "0.00");
    EXPECT_EQ(grid.Cells(0, 2), "0.10");
    EXPECT_EQ(grid.Cells(0, 11), "1.00");
    EXPECT_EQ(grid.Cells(1, 5), "0.50");

    TStringGrid profileGrid;
    profileGrid.SetColCount(2);
    MorphCoeffs profile(100, 1.0);
    TCurveView profileView(profile, graph, profileGrid);
    // The offset is k / 99 for 100 points: row 50 is 49 / 99 = 0.495 rounded down to 0.49, and row
    // 51 is 50 / 99 = 0.505 shown as 0.51. No row shows 0.50.
    EXPECT_EQ(profileGrid.Cells(0, 50), "0.49");
    EXPECT_EQ(profileGrid.Cells(0, 51), "0.51");
    EXPECT_EQ(profileGrid.Cells(0, 100), "1.00");
    EXPECT_EQ(profileGrid.Cells(1, 100), "1.00");

    SetDecimalSeparator(',');
    // Cells hold finished text, so a new separator shows only after the table is written again.
    view.ToGrid();
    EXPECT_EQ(grid.Cells(0, 2), "0,10");
}

TEST_F(CurveViewTest, ClickSetsThePointUnderItFromItsHeight)
{
    struct Click {
        int x, y, point;
        const char* text;
    };
    const Click clicks[] = {
        {238, 0, 10, "1.00"},
        {0, 64, 0, "0.00"},
        {22, 32, 1, "0.50"},
        // Outside the graph: clamped to its edges.
        {-40, 500, 0, "0.00"},
        {900, -7, 10, "1.00"},
    };
    for (const Click& c : clicks) {
        MorphCoeffs curve(11, 0.25);
        TCurveView view(curve, graph, grid);
        view.SetFromMouse(c.x, c.y);
        EXPECT_EQ(grid.Cells(1, c.point + 1), c.text) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(curve[c.point], ReadFloat(c.text)) << c.x << "," << c.y;
        // A click may change its own point only; the other ten keep the starting 0.25.
        for (int k = 0; k < 11; ++k) {
            if (k != c.point) {
                EXPECT_DOUBLE_EQ(curve[k], 0.25);
            }
        }
    }
}

TEST_F(CurveViewTest, ApplyClampsOrReplacesUnreadableCells)
{
    struct Typed {
        const char* text;
        double value;
        const char* shown; // the cell afterwards
    };
    // Numbers outside 0 to 1 are clamped and the cell rewritten. Text without a number gives 0 but
    // stays as typed, while 1e40 is not clamped to 1: it is replaced by 0.5, in the cell too.
    const Typed cases[] = {
        {"2", 1.0, "1.00"},
        {"-1", 0.0, "0.00"},
        {"abc", 0.0, "abc"},
        {"1e40", 0.5, "0.50"},
        {"0.25", 0.25, "0.25"},
        // The lenient reader takes the 0 before the comma; nothing was replaced.
        {"0,3", 0.0, "0,3"},
    };
    for (const Typed& t : cases) {
        // The starting 0.7 is none of the expected values, so a cell that was not taken over would
        // show.
        MorphCoeffs curve(11, 0.7);
        TCurveView view(curve, graph, grid);
        // Column 1, row 4 is the value of point 3.
        grid.EditCell(1, 4, t.text);
        view.FromGrid();
        EXPECT_DOUBLE_EQ(curve[3], t.value) << t.text;
        EXPECT_EQ(grid.Cells(1, 4), t.shown) << t.text;
    }
}

// A change the curve makes itself reaches the table and the graph; a view
// gone leaves the curve without anyone to tell.
TEST_F(CurveViewTest, ACurveLoadedFromAFileIsShown)
{
    TempFolder folder;
    Block ramp(11);
    for (int k = 0; k < 11; ++k)
        ramp[k] = k;
    const std::string path = folder.Path("ramp.env");
    ASSERT_TRUE(ramp.WriteToFile(path));

    MorphCoeffs curve(11, 0.0);
    {
        TCurveView view(curve, graph, grid);
        const QImage flat = graph.Picture().Image();
        grid.EditCell(1, 2, "typed");
        // The file holds 0 to 10 and the curve brings it to 0 to 1, so point 1 reads 0.10 and
        // point 10 reads 1.00. The typed cell was never passed to FromGrid and is overwritten.
        curve.LoadFromFile(path);
        EXPECT_EQ(grid.Cells(1, 2), "0.10");
        EXPECT_EQ(grid.Cells(1, 11), "1.00");
        EXPECT_NE(graph.Picture().Image(), flat) << "the graph is drawn anew";
    }
    curve.LoadFromFile(path);
    EXPECT_DOUBLE_EQ(curve[10], 1.0);
}

} // namespace
