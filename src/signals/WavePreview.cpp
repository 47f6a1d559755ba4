#include "signals/WaveSignal.h"

#include "toolkit/Canvas.h"

#include <algorithm>
#include <cmath>

long WaveSignal::Frames() const
{
    return GetCount() / std::max<int>(m_Format.nChannels, 1);
}

TFrameSpan WaveSignal::ShownFrames() const
{
    const long frames = Frames();
    const TZoomSpan& span = View().Across;
    if (span.Whole())
        return {0, frames};
    const long first = std::clamp(static_cast<long>(std::floor(span.Start * frames)), 0L, frames);
    const long end = std::clamp(static_cast<long>(std::ceil((span.Start + span.Length) * frames)), first, frames);
    return {first, end - first};
}

const WaveSummary& WaveSignal::Summary() const
{
    const int channels = std::max<int>(m_Format.nChannels, 1);
    const long frames = GetCount() / channels;
    if (!m_Summary.Covers(frames, channels))
        m_Summary.Make(m_Samples.data(), frames, channels);
    return m_Summary;
}

void WaveSignal::DrawChannel(TCanvas& canvas, int left, int top, int right, int bottom, int ch) const
{
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(Rect(left, top, right, bottom));
    canvas.Pen.Color = RGB(0, 0, 255);
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    if (right <= left)
        return;
    const int a = std::max<int>(m_Format.nChannels, 1);
    ch = std::min(ch, a - 1);
    const TFrameSpan shown = ShownFrames();
    const long first = shown.First;
    const long frames = shown.Count;
    const double c = static_cast<double>(frames) / (right - left);
    const int mid = (top + bottom) / 2;
    const double e = (bottom - top) / 65535.0;
    const std::int16_t* s = m_Samples.data();
    if (c > 1) {
        const WaveSummary& summary = Summary();
        for (int x = left; x < right; ++x) {
            const long f0 = static_cast<long>(c * x);
            if (f0 >= frames)
                break;
            const long f1 = std::min(static_cast<long>(c * (x + 1)) - 1, frames - 1);
            std::int16_t lo = 0;
            std::int16_t hi = 0;
            summary.Range(s, ch, first + f0, first + f1, lo, hi);
            const int y1 = static_cast<int>(mid - e * hi);
            int y2 = static_cast<int>(mid - e * lo);
            if (y1 == y2)
                ++y2;
            canvas.MoveTo(x, y1);
            canvas.LineTo(x, y2);
        }
        return;
    }
    const bool circles = c < 0.33;
    for (long f = 0; f < frames; ++f) {
        const int x = static_cast<int>(f / c + 0.5);
        const int y = static_cast<int>(mid - e * s[(first + f) * a + ch]);
        if (f == 0)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
        if (circles)
            canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
    }
}
