#pragma once
// The picture pixel under the mouse on a picture stretched over a control.
#include <optional>

struct TPixelPos {
    int Column; // from the left
    int Row; // from the bottom
};

// Column X·W/w and row (h − Y − 1)·H/h of a W × H picture shown on a w × h
// control, clamped to the picture: a held button reports moves from outside
// the control. None while the control or the picture has no size.
std::optional<TPixelPos> PixelUnderMouse(int X, int Y, int w, int h, int W, int H);
