/*
 * Stores what an image control shows, passing new settings to ChangeState and bitmap changes to
 * Repaint.
 */
#include "toolkit/Image.h"
#include "toolkit/Canvas.h"

TImage::TImage()
{
    m_bitmap.OnChange = [this] { Repaint(); };
}

TCanvas* TImage::Canvas()
{
    // A bitmap that has a size keeps it, even when the control's size differs.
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

void TImage::SetPart(const std::optional<TViewPart>& part)
{
    ChangeState(m_part, part);
}

void TImage::SetColourMap(TColourMap map)
{
    ChangeState(m_colourMap, map);
}

void TImage::SetMarks(const TImageMarks& marks)
{
    ChangeState(m_marks, marks);
}
