#pragma once
// A block drawn as a curve over the whole area of an image control.
class Block;
class TImage;

// yMin == yMax scales to the data (symmetrically around a zero line when the
// data change sign). Labels yMax and yMin are written only for a given range.
void PlotBlock(const Block& block, TImage* image, double yMin, double yMax, int vGridCount, int hGridCount);
