#pragma once
// Profiles of one picture row or column: intensity (0 .. 1) drawn as bars
// over the whole area of an image control, white with a blue pen.
class Block;
class TImage;

// Value i along the width, intensity 0 on the bottom edge and 1 on the top
// edge, a bar up from the bottom to every point.
void DrawRowProfile(const Block& block, TImage& image);
// The same on its side: value 0 at the bottom, intensity 0 on the right edge
// and 1 on the left edge, a bar from the right edge to every point.
void DrawColumnProfile(const Block& block, TImage& image);
// The control's area cleared to white.
void ClearProfile(TImage& image);
