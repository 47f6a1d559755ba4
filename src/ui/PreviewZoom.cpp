/*
 * Changes the view part kept in the signal itself, so the zoom belongs to the signal and not to
 * the preview. Wheel, ZoomIn and ZoomOut all end in ZoomAround; a pan runs from Press through
 * Drag, which works from the view saved at the press. Changed is called just when the part really
 * differs, and it must be set by then, whereas an unset Shown counts as no signal.
 */
#include "ui/PreviewZoom.h"

#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Image.h"
#include "toolkit/ZoomSpan.h"

namespace {

// Screen pixels a frame or a picture pixel may grow to.
constexpr int kMostPerFrame = 32;
constexpr int kMostPerPixel = 64;

} // namespace

void TPreviewZoom::Wheel(int delta, int x, int y)
{
    ZoomAround(WheelZoomFactor(delta), x, y);
}

void TPreviewZoom::ZoomIn()
{
    ZoomAround(kStepZoomFactor, m_image.Width() / 2, m_image.Height() / 2);
}

void TPreviewZoom::ZoomOut()
{
    // The reciprocal of ZoomIn's factor, so one step in and one step out multiply to 1.
    ZoomAround(1 / kStepZoomFactor, m_image.Width() / 2, m_image.Height() / 2);
}

void TPreviewZoom::Fit()
{
    TSignalBase* signal = Shown ? Shown() : nullptr;
    // A view that is whole already needs no redraw.
    if (!signal || signal->View().Whole())
        return;
    signal->View() = {};
    Changed();
}

void TPreviewZoom::ZoomAround(double factor, int x, int y)
{
    TSignalBase* signal = Shown ? Shown() : nullptr;
    if (!signal)
        return;
    // A reference into the signal: zooming writes straight to it, hence the copy to compare with
    // afterwards.
    TViewPart& part = signal->View();
    const TViewPart before = part;
    const int w = m_image.Width(), h = m_image.Height();
    // A sound passes 0 for its vertical count, as it has nothing to zoom in that direction. A
    // picture without a bitmap leaves the part as it was, so no redraw follows.
    if (auto* sound = dynamic_cast<WaveSignal*>(signal))
        ZoomPartAt(part, factor, x, y, w, h, sound->Frames(), 0, kMostPerFrame);
    else if (auto* picture = dynamic_cast<PictureSignal*>(signal); picture && picture->GetBitmap())
        ZoomPartAt(part, factor, x, y, w, h, picture->GetWidth(), picture->GetHeight(), kMostPerPixel);
    if (!(part == before))
        Changed();
}

void TPreviewZoom::Press(int x, int y)
{
    TSignalBase* signal = Shown ? Shown() : nullptr;
    // A press with no signal also clears an earlier press, so Drag cannot go on from an old
    // starting point.
    m_pressed = signal != nullptr;
    if (!signal)
        return;
    m_pressX = x;
    m_pressY = y;
    m_pressView = signal->View();
}

void TPreviewZoom::Drag(int x, int y)
{
    TSignalBase* signal = Shown ? Shown() : nullptr;
    if (!m_pressed || !signal)
        return;
    TViewPart& part = signal->View();
    const TViewPart before = part;
    // Worked out from the view at the press and the whole distance since: a press at 100 followed
    // by moves to 110 and 130 passes 10, then 30. Adding up single moves would gather their
    // rounding and clamping.
    part = Dragged(m_pressView, x - m_pressX, y - m_pressY, m_image.Width(), m_image.Height(),
                   dynamic_cast<WaveSignal*>(signal) != nullptr);
    if (!(part == before))
        Changed();
}
