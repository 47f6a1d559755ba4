#pragma once
// The picture pixel under the mouse on a picture stretched over a control.
#include "toolkit/ZoomSpan.h"

#include <optional>

struct TPixelPos {
    int Column; // from the left
    int Row; // from the bottom
};

// The pixel of a W × H picture that a w × h control showing part of it
// shows at (X, Y) (toolkit/PicturePart.h); for the whole picture column
// X·W/w and row (h − Y − 1)·H/h. Clamped to the picture: a held button
// reports moves from outside the control. None while the control or the
// picture has no size.
std::optional<TPixelPos> PixelUnderMouse(int X, int Y, int w, int h, int W, int H, const TViewPart& part = {});
