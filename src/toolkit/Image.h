#pragma once
// TImage: a control showing its own bitmap. Canvas() gives a bitmap the size
// of the control when it has none yet; drawing on it tells the view to repaint.
#include "toolkit/Bitmap.h"
#include "toolkit/ColourMap.h"
#include "toolkit/Control.h"
#include "toolkit/ZoomSpan.h"

#include <optional>

class TCanvas;

// Lines and a span drawn over an image's picture, in the control's pixels.
struct TImageMarks {
    int Playhead = -1; // a line at this column; none below 0
    int SpanFrom = 0; // a shaded span of columns SpanFrom .. SpanTo - 1; none when empty
    int SpanTo = 0;
    bool operator==(const TImageMarks&) const = default;
};

class TImage : public TControl {
public:
    TImage();
    std::string ClassName() const override { return "TImage"; }
    TBitmap& Picture() { return m_bitmap; }
    const TBitmap& Picture() const { return m_bitmap; }
    TCanvas* Canvas();
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool stretch);
    bool Center() const { return m_center; }
    void SetCenter(bool center);

    // With a part set, the view shows that part of the picture over the whole
    // control through the colour map (toolkit/PicturePart.h), instead of
    // stretching or placing it.
    const std::optional<TViewPart>& Part() const { return m_part; }
    void SetPart(const std::optional<TViewPart>& part);
    TColourMap ColourMap() const { return m_colourMap; }
    void SetColourMap(TColourMap map);

    const TImageMarks& Marks() const { return m_marks; }
    void SetMarks(const TImageMarks& marks);

private:
    TBitmap m_bitmap;
    bool m_stretch = false;
    bool m_center = false;
    std::optional<TViewPart> m_part;
    TColourMap m_colourMap = cmGrey;
    TImageMarks m_marks;
};
