#pragma once
// A part of a picture stretched over a view with the nearest pixel, through
// a display colour map. View pixel (x, y) shows the picture's column
// Across.UnitAt(x, w, W) and its row Up.UnitAt(h - 1 - y, h, H) counted from
// the bottom, the mapping the views' readouts use.
#include "toolkit/ColourMap.h"
#include "toolkit/ZoomSpan.h"

#include <QImage>
#include <QRect>

// The pixels of exposed (in view coordinates) of a w x h view of source.
QImage RenderPart(const QImage& source, const TViewPart& part, int w, int h, const QRect& exposed, TColourMap map);
