#pragma once
// A coefficient curve shown as a graph and a two-column table: the table is
// edited and applied, a click on the graph sets the point under it, and every
// change of the curve is drawn.
class MorphCoeffs;
class TImage;
class TStringGrid;

class TCurveView {
public:
    // The table gets its headings and the curve's values, the graph is drawn.
    // The curve and the controls stay the caller's and outlive the view.
    TCurveView(MorphCoeffs& curve, TImage& image, TStringGrid& grid);
    TCurveView(const TCurveView&) = delete;
    TCurveView& operator=(const TCurveView&) = delete;
    ~TCurveView();

    // Offsets and coefficients into the table, two decimals each.
    void ToGrid();
    // Coefficients from the table: an unreadable cell gives 0.5, values are
    // clamped to 0 .. 1; the table is rewritten when any value was replaced.
    void FromGrid();
    // The point under a mouse position (control pixels) takes its height.
    void SetFromMouse(int x, int y);

private:
    void Draw();
    void CurveChanged();

    MorphCoeffs& m_curve;
    TImage& m_image;
    TStringGrid& m_grid;
    // The table is being applied: its cells stay as typed.
    bool m_applying = false;
};
