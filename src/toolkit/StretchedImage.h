#pragma once
// Drawing a picture stretched over a rectangle with the nearest pixel. The
// painter's own scaling steps through the source in 16.16 fixed point, so a
// source wider or higher than that can hold is sampled here instead.
#include <QImage>
#include <QPainter>
#include <QRect>

void DrawStretched(QPainter& painter, const QRect& target, const QImage& source);
