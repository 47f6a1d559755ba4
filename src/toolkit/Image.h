#pragma once
// TImage: a control showing its own bitmap. Canvas() gives a bitmap the size
// of the control when it has none yet; drawing on it tells the view to repaint.
#include "toolkit/Bitmap.h"
#include "toolkit/Control.h"

class TCanvas;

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

private:
    TBitmap m_bitmap;
    bool m_stretch = false;
    bool m_center = false;
};
