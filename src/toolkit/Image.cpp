#include "toolkit/Image.h"
#include "toolkit/Canvas.h"

TImage::TImage()
{
    m_bitmap.OnChange = [this] { Repaint(); };
}

TCanvas* TImage::Canvas()
{
    if (m_bitmap.Empty()) m_bitmap.SetSize(Width(), Height());
    return m_bitmap.Canvas();
}

void TImage::SetStretch(bool stretch)
{
    if (stretch == m_stretch) return;
    m_stretch = stretch;
    Changed();
}

void TImage::SetCenter(bool center)
{
    if (center == m_center) return;
    m_center = center;
    Changed();
}
