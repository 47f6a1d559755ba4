#include "ui/PreviewZoom.h"

#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Image.h"
#include "toolkit/ZoomSpan.h"

namespace {

constexpr double kKeyZoom = 1.5;
// Screen pixels a frame or a picture pixel may grow to.
constexpr int kMostPerFrame = 32;
constexpr int kMostPerPixel = 64;

// The least part of units that shows over pixels at most most pixels a unit.
double LeastPart(int pixels, long units, int most)
{
    return units > 0 ? static_cast<double>(pixels) / (static_cast<double>(most) * units) : 1.0;
}

} // namespace

void TPreviewZoom::Wheel(int delta, int x, int y)
{
    ZoomAround(WheelZoomFactor(delta), x, y);
}

void TPreviewZoom::ZoomIn()
{
    ZoomAround(kKeyZoom, m_image.Width() / 2, m_image.Height() / 2);
}

void TPreviewZoom::ZoomOut()
{
    ZoomAround(1 / kKeyZoom, m_image.Width() / 2, m_image.Height() / 2);
}

void TPreviewZoom::Fit()
{
    TSignalBase* signal = Shown ? Shown() : nullptr;
    if (!signal || signal->View().Whole())
        return;
    signal->View() = {};
    Changed();
}

void TPreviewZoom::ZoomAround(double factor, int x, int y)
{
    TSignalBase* signal = Shown ? Shown() : nullptr;
    const int w = m_image.Width(), h = m_image.Height();
    if (!signal || w <= 0 || h <= 0)
        return;
    TViewPart& part = signal->View();
    const TViewPart before = part;
    // The left (or lower) edge of the pixel under the mouse stays.
    if (auto* sound = dynamic_cast<WaveSignal*>(signal)) {
        part.Across.ZoomAt(factor, static_cast<double>(x) / w, LeastPart(w, sound->Frames(), kMostPerFrame));
    } else if (auto* picture = dynamic_cast<PictureSignal*>(signal); picture && picture->GetBitmap()) {
        part.Across.ZoomAt(factor, static_cast<double>(x) / w, LeastPart(w, picture->GetWidth(), kMostPerPixel));
        part.Up.ZoomAt(factor, static_cast<double>(h - 1 - y) / h, LeastPart(h, picture->GetHeight(), kMostPerPixel));
    }
    if (!(part == before))
        Changed();
}

void TPreviewZoom::Press(int x, int y)
{
    TSignalBase* signal = Shown ? Shown() : nullptr;
    m_pressed = signal != nullptr;
    if (!signal)
        return;
    m_pressX = x;
    m_pressY = y;
    m_pressAcross = signal->View().Across.Start;
    m_pressUp = signal->View().Up.Start;
}

void TPreviewZoom::Drag(int x, int y)
{
    TSignalBase* signal = Shown ? Shown() : nullptr;
    const int w = m_image.Width(), h = m_image.Height();
    if (!m_pressed || !signal || w <= 0 || h <= 0)
        return;
    TViewPart& part = signal->View();
    const TViewPart before = part;
    part.Across.Start = m_pressAcross;
    part.Across.Pan(-static_cast<double>(x - m_pressX) / w);
    if (!dynamic_cast<WaveSignal*>(signal)) {
        part.Up.Start = m_pressUp;
        part.Up.Pan(static_cast<double>(y - m_pressY) / h);
    }
    if (!(part == before))
        Changed();
}
