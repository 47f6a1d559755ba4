#include "signals/DblPictureSignal.h"

#include "toolkit/Bitmap.h"

DblPictureSignal::DblPictureSignal(TCanvas* canvas, TCanvas* canvas2) : PictureSignal(canvas), m_pCanvas2(canvas2) {}

DblPictureSignal::~DblPictureSignal() = default;

void DblPictureSignal::Draw(TCanvas* canvas)
{
    if (canvas) {
        DrawPicture(*canvas, GetBitmap(), View());
        return;
    }
    if (m_pCanvas)
        DrawPicture(*m_pCanvas, Picture(true), View());
    if (m_pCanvas2)
        DrawPicture(*m_pCanvas2, Picture(false), View());
}

TCanvas* DblPictureSignal::GetCanvas()
{
    return m_bFirst ? m_pCanvas : m_pCanvas2;
}

void DblPictureSignal::SetBitmap(std::unique_ptr<TBitmap> bitmap)
{
    (m_bFirst ? m_pBitmap : m_pBitmap2) = std::move(bitmap);
}

TBitmap* DblPictureSignal::GetBitmap()
{
    return Picture(m_bFirst);
}

void DblPictureSignal::ShowInfo(TControl* first, TControl* second)
{
    SetSizeHint(first, Picture(true));
    SetSizeHint(second, Picture(false));
}
