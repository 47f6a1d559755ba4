#pragma once
// TCanvas draws on a TBitmap's pixels with QPainter, following the classic
// device rules: right and bottom edges of rectangles are excluded, LineTo
// leaves its end point undrawn, Rectangle and Ellipse fill with the brush and
// outline with the pen.
#include "toolkit/Color.h"
#include "toolkit/Geometry.h"
#include <QPainter>
#include <memory>
#include <string>

class TBitmap;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TFont {
    std::string Name = "Sans Serif";
    int Size = 8; // points
    TColor Color = clBlack;
    bool Bold = false;
};

class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    TPoint PenPos() const { return m_penPos; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    // A one-pixel frame in the brush colour.
    void FrameRect(const TRect& r);
    void Ellipse(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    void Draw(int x, int y, const TBitmap& bitmap);
    void StretchDraw(const TRect& r, const TBitmap& bitmap);
    // Colour of a pixel; clNone outside the bitmap.
    TColor Pixels(int x, int y) const;
    // Outside the bitmap nothing happens.
    void SetPixel(int x, int y, TColor color);
    // The whole bitmap.
    TRect ClipRect() const;

    // Ends drawing so that the bitmap's pixels are current (called by the bitmap).
    void Flush();

private:
    QPainter& Painter();
    void Drawn();
    QPen MakePen() const;
    TBitmap& m_bitmap;
    std::unique_ptr<QPainter> m_painter;
    TPoint m_penPos;
};
