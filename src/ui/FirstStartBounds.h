#pragma once
// Where a window first appears when no place was kept for it.
#include "toolkit/Geometry.h"

// About three quarters of the screen's free area, at least 1000 x 700 where
// the area has it and never below the window's smallest size, centred in the
// area; an empty rectangle when no area is known.
TRect FirstStartBounds(const TRect& screen, int minWidth, int minHeight);
