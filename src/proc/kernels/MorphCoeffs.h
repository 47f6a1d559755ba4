#pragma once
// An editable curve of coefficients in 0 .. 1 over evenly spaced offsets from
// 0 to 1, linear in between; shown as a graph and a two-column table and kept
// in block files.
#include "core/Block.h"

#include <string>

class TImage;
class TStringGrid;

class MorphCoeffs : public Block {
public:
    // n points of value initial; the table gets its headings and values and
    // the graph is drawn. The controls stay the caller's.
    MorphCoeffs(int n, double initial, TImage* image, TStringGrid* grid);
    ~MorphCoeffs() override = default;

    int Points() const { return m_iPoints; }
    // Offsets and coefficients into the table, two decimals each.
    void ToGrid();
    // Coefficients from the table: an unreadable cell gives 0.5, values are
    // clamped to 0 .. 1; the table is rewritten when any value was replaced.
    void FromGrid();
    // The curve at offset x, x clamped to 0 .. 1.
    double ValueAt(double x) const;
    // The point under a mouse position (control pixels) takes its height.
    void SetFromMouse(int x, int y);
    // Rescales the file's values to 0 .. 1 and resamples them onto the points.
    // A file that is unreadable, empty or without a finite range changes nothing.
    void LoadFromFile(const std::string& path);
    // Through a temporary file renamed over path; a failure shows
    // "Can not create <path>" and leaves an existing file as it was.
    bool SaveToFile(const std::string& path) const;
    void Draw();

private:
    void Resample(const Block& values);

    int m_iPoints;
    TImage* m_pImage;
    TStringGrid* m_pGrid;
};
