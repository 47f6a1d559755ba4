#pragma once
// An image control's picture made the control's size and cleared to white.
class TCanvas;
class TImage;

// The cleared picture's canvas. The control must have a size.
TCanvas& ClearImage(TImage& image);
