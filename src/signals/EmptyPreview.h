#pragma once
class TCanvas;

// The picture of an empty signal: the clip rectangle grey, both diagonals black.
void DrawEmptyPreview(TCanvas& canvas);
