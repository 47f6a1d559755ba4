/*
 * Fills the clip rectangle and crosses it corner to corner, leaving the canvas's brush and pen set
 * to the values used here.
 */
#include "signals/EmptyPreview.h"

#include "toolkit/Canvas.h"

void DrawEmptyPreview(TCanvas& canvas)
{
    const TRect r = canvas.ClipRect();
    canvas.Brush.Color = RGB(128, 128, 128);
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(r);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    canvas.MoveTo(r.Left, r.Top);
    canvas.LineTo(r.Right, r.Bottom);
    canvas.MoveTo(r.Right, r.Top);
    canvas.LineTo(r.Left, r.Bottom);
}
