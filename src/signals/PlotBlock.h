#pragma once
// A block drawn as a curve over the whole area of an image control.
#include "toolkit/Color.h"

#include <vector>

class Block;
class TImage;

// yMin == yMax scales to the data (symmetrically around a zero line when the
// data change sign). Labels yMax and yMin are written only for a given range.
void PlotBlock(const Block& block, TImage* image, double yMin, double yMax, int vGridCount, int hGridCount);

// One curve of a plot of several.
struct TPlotCurve {
    const Block* Values;
    TColor Color;
};
// The curves over one grid, each in its colour, scaled as the first; all of
// them as long as the first.
void PlotBlocks(const std::vector<TPlotCurve>& curves, TImage* image, double yMin, double yMax, int vGridCount,
                int hGridCount);
