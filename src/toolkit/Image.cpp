#include "toolkit/Image.h"
#include "toolkit/Canvas.h"

TImage::TImage()
{
    m_bitmap.OnChange = [this] { Repaint(); };
}

TCanvas* TImage::Canvas()
{
    if (m_bitmap.Empty())
        m_bitmap.SetSize(Width(), Height());
    return m_bitmap.Canvas();
}

void TImage::SetStretch(bool stretch)
{
    ChangeState(m_stretch, stretch);
}

void TImage::SetCenter(bool center)
{
    ChangeState(m_center, center);
}
