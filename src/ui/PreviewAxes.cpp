/*
 * Finds how many seconds and hertz a preview covers and draws scales for the part of them in view.
 * PreviewSpans gives the totals for the whole signal, and Shown cuts them down to the zoomed part
 * just before drawing. DrawPreviewAxes joins the two for a signal; DrawViewAxes takes spans and
 * part directly. A span of 0 stands for a missing axis all the way through.
 */
#include "ui/PreviewAxes.h"

#include "signals/DblPictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Axis.h"
#include "toolkit/Canvas.h"
#include "toolkit/Image.h"
#include "ui/SignalFacts.h"

namespace {

// The canvas of image at the control's size.
TCanvas& Resized(TImage& image)
{
    TBitmap& bitmap = image.Picture();
    if (bitmap.Width() != image.Width() || bitmap.Height() != image.Height())
        bitmap.SetSize(image.Width(), image.Height());
    return *bitmap.Canvas();
}

// The values of a whole of total that span shows.
TAxisSpan Shown(const TZoomSpan& span, double total)
{
    // Start and Length are fractions of the whole: 0.25 and 0.5 of 8 seconds show 2 to 6.
    return span.Whole() ? TAxisSpan(total) : TAxisSpan(span.Start * total, (span.Start + span.Length) * total);
}

} // namespace

TPreviewSpans PreviewSpans(TSignalBase* signal)
{
    // HoldsData turns down null as well, so the casts below have a signal to work on. A pair gets
    // no axes.
    if (!HoldsData(signal) || dynamic_cast<DblPictureSignal*>(signal))
        return {};
    if (auto* sound = dynamic_cast<WaveSignal*>(signal))
        return {Duration(*sound), 0.0};
    // The cast holds because HoldsData accepts just sounds, pairs and pictures, and the first two
    // have returned by now.
    auto* picture = static_cast<PictureSignal*>(signal);
    const double time = picture->m_dTimeScale, frequency = picture->m_dFreqScale;
    // Written as a negation so that a NaN scale also ends here. A picture 500 wide at 0.01 seconds
    // a column spans 5 seconds.
    if (!(time > 0 && frequency > 0) || (time == 1.0 && frequency == 1.0))
        return {};
    return {picture->GetWidth() * time, picture->GetHeight() * frequency};
}

void DrawPreviewAxes(TSignalBase* signal, TImage& timeAxis, TImage& freqAxis)
{
    DrawViewAxes(PreviewSpans(signal), signal ? signal->View() : TViewPart{}, timeAxis, freqAxis);
}

void DrawViewAxes(const TPreviewSpans& spans, const TViewPart& part, TImage& timeAxis, TImage& freqAxis)
{
    // Set ahead of the size test, so the axis is hidden or shown even while its control has no
    // size.
    freqAxis.SetVisible(spans.Hertz > 0);
    if (spans.Hertz > 0 && freqAxis.Width() > 0 && freqAxis.Height() > 0)
        DrawAxis(Resized(freqAxis), Rect(0, 0, freqAxis.Width(), freqAxis.Height()), akUp, Shown(part.Up, spans.Hertz),
                 "Hz");
    if (timeAxis.Width() <= 0 || timeAxis.Height() <= 0)
        return;
    // Under the picture only, which starts right of the frequency axis.
    const int left = spans.Hertz > 0 ? freqAxis.Width() : 0;
    TCanvas& canvas = Resized(timeAxis);
    // The corner under the frequency axis gets a scale of span 0, which keeps that strip of the
    // time axis blank.
    DrawAxis(canvas, Rect(0, 0, left, timeAxis.Height()), akAcross, 0.0, "");
    DrawAxis(canvas, Rect(left, 0, timeAxis.Width(), timeAxis.Height()), akAcross, Shown(part.Across, spans.Seconds),
             "s");
}
