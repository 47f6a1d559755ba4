/*
 * Maps frames to pixel columns and draws one channel as a waveform. View().Across gives the
 * visible part as fractions of the sound, ScaleOf turns it into frames, and drawing and both
 * column conversions share that scale. Above one frame a column, DrawChannel draws a min-max line
 * per column from the summary; otherwise it joins the single samples.
 */
#include "signals/WaveSignal.h"

#include "toolkit/Canvas.h"

#include <algorithm>
#include <cmath>

long WaveSignal::Frames() const
{
    return GetCount() / std::max<int>(m_Format.nChannels, 1);
}

namespace {

// The frame at the preview's left edge and the frames a column covers.
struct TFrameScale {
    double From;
    double PerColumn;
};

TFrameScale ScaleOf(const TZoomSpan& span, long frames, int w)
{
    // A span of 0.25 to 0.75 over 1000 frames and 100 columns gives From 250 and 5 frames a
    // column, so column 10 starts at frame 300.
    return {span.Start * frames, span.Length * frames / w};
}

} // namespace

long WaveSignal::FrameAtColumn(int x, int w) const
{
    if (w <= 0)
        return 0;
    const TFrameScale scale = ScaleOf(View().Across, Frames(), w);
    return std::clamp(static_cast<long>(scale.From + scale.PerColumn * x), 0L, Frames());
}

double WaveSignal::ColumnOfFrame(double frame, int w) const
{
    const TFrameScale scale = ScaleOf(View().Across, Frames(), w);
    return scale.PerColumn > 0 ? (frame - scale.From) / scale.PerColumn : 0.0;
}

const WaveSummary& WaveSignal::Summary() const
{
    const int channels = std::max<int>(m_Format.nChannels, 1);
    const long frames = GetCount() / channels;
    // Covers compares sizes only, so a change of values at the same length must clear the summary,
    // or the old shape is drawn.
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
    const long frames = GetCount() / a;
    // At the whole sound: from 0, frames / (right - left) frames a column.
    const TFrameScale scale = ScaleOf(View().Across, frames, right - left);
    const double from = scale.From;
    const double c = scale.PerColumn;
    const int mid = (top + bottom) / 2;
    const double e = (bottom - top) / 65535.0;
    const std::int16_t* s = m_Samples.data();
    if (c > 1) {
        const WaveSummary& summary = Summary();
        for (int x = left; x < right; ++x) {
            const long f0 = static_cast<long>(from + c * x);
            if (f0 >= frames)
                break;
            // Ends one frame before the next column starts: at 2.5 frames a column from 0, column
            // 0 takes frames 0 to 1 and column 1 frames 2 to 4.
            const long f1 = std::min(static_cast<long>(from + c * (x + 1)) - 1, frames - 1);
            std::int16_t lo = 0;
            std::int16_t hi = 0;
            summary.Range(s, ch, f0, f1, lo, hi);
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
    // The frames shown and one beyond either edge, so that the line leaves the preview.
    const long first = std::max(static_cast<long>(std::floor(from)) - 1, 0L);
    const long last = std::min(static_cast<long>(std::ceil(from + c * (right - left))) + 1, frames);
    for (long f = first; f < last; ++f) {
        // floor rounds to the nearest column left of 0 too, where a cast would round towards 0:
        // -1.7 becomes -2, not -1.
        const int x = static_cast<int>(std::floor((f - from) / c + 0.5));
        const int y = static_cast<int>(mid - e * s[f * a + ch]);
        if (f == first)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
        if (circles)
            canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
    }
}
