/*
 * Gives an image control a white picture of exactly its own size, ready to draw on, and leaves the
 * brush solid white.
 */
#include "ui/ClearImage.h"

#include "toolkit/Canvas.h"
#include "toolkit/Image.h"

TCanvas& ClearImage(TImage& image)
{
    if (image.Picture().Width() != image.Width() || image.Picture().Height() != image.Height())
        image.Picture().SetSize(image.Width(), image.Height());
    TCanvas& canvas = *image.Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clWhite;
    canvas.FillRect(Rect(0, 0, image.Width(), image.Height()));
    return canvas;
}
