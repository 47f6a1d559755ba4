// Playing the result and stopping it; the playhead and the span Play plays.
#include "ui/ResultPlayback.h"

#include "signals/PictureSignal.h"
#include "signals/DblPictureSignal.h"
#include "toolkit/Application.h"
#include "ui/tlmain.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPlayheadInterval = 40; // ms

// Where frame lies on a sound preview of w pixels, in pixels from its left
// edge (off the preview below 0 or from w on).
double SoundPosition(const WaveSignal& sound, long frame, int w)
{
    return sound.ColumnOfFrame(static_cast<double>(frame), w);
}

// Where fraction of a picture's width lies on its preview of w pixels.
double PicturePosition(const TSignalBase& picture, double fraction, int w)
{
    return picture.View().Across.ViewAt(fraction) * w;
}

// The marks of a preview of w pixels where position tells a frame's place.
template <class Position>
TImageMarks MarksOf(const Position& position, int w, std::optional<long> playhead, std::optional<TFrameSpan> selection)
{
    TImageMarks marks;
    if (playhead) {
        const double x = position(*playhead);
        // The end of the sound is the preview's last column.
        if (x >= 0 && x <= w)
            marks.Playhead = std::min(static_cast<int>(x), w - 1);
    }
    if (selection && selection->Count > 0) {
        marks.SpanFrom = static_cast<int>(std::clamp(std::floor(position(selection->First)), 0.0, 1.0 * w));
        marks.SpanTo =
            static_cast<int>(std::clamp(std::ceil(position(selection->First + selection->Count)), 0.0, 1.0 * w));
        if (marks.SpanTo <= marks.SpanFrom)
            marks.SpanFrom = marks.SpanTo = 0;
    }
    return marks;
}

} // namespace

TResultPlayback::TResultPlayback(TForm1& form) : m_form(form)
{
    PlayheadTimer.SetEnabled(false);
    PlayheadTimer.SetInterval(kPlayheadInterval);
    PlayheadTimer.OnTimer = [this](TObject*) { ShowMarks(); };
}

WaveSignal* TResultPlayback::Sound() const
{
    return dynamic_cast<WaveSignal*>(m_form.ResultSignal.get());
}

void TResultPlayback::Start()
{
    WaveSignal* sound = Sound();
    if (!sound || m_playing)
        return;
    const unsigned run = ++m_run;
    m_playingSpan = Span();
    m_playing = sound->PlayFrames(m_playingSpan, m_form.LoopCheckBox.Checked(), [this, run] {
        if (run == m_run)
            Done();
    });
    // Said once until a start succeeds; Play stays usable for a device that appears later.
    if (!m_playing && !m_failureShown)
        ShowMessage("No audio output: " + sound->PlayError());
    m_failureShown = !m_playing;
    PlayheadTimer.SetEnabled(m_playing);
    ShowButton();
    ShowMarks();
}

void TResultPlayback::Stop()
{
    ++m_run;
    if (WaveSignal* sound = Sound())
        sound->Stop();
    m_playing = false;
    PlayheadTimer.SetEnabled(false);
    ShowButton();
    ShowMarks();
}

void TResultPlayback::Toggle()
{
    if (!Sound())
        return;
    if (m_playing)
        Stop();
    else
        Start();
}

void TResultPlayback::Done()
{
    Stop();
}

void TResultPlayback::LoopChanged()
{
    if (!m_playing)
        return;
    Stop();
    Start();
}

void TResultPlayback::SetStart(long frame)
{
    m_start = std::max(frame, 0L);
    m_selection.reset();
    if (m_playing) {
        Stop();
        Start();
    }
    ShowMarks();
}

void TResultPlayback::Select(long from, long to, bool dragging)
{
    const long first = std::max(std::min(from, to), 0L);
    m_selection = TFrameSpan{first, std::max(from, to) - first};
    m_start = first;
    if (m_playing && !dragging) {
        Stop();
        Start();
    }
    ShowMarks();
}

TFrameSpan TResultPlayback::Span() const
{
    const WaveSignal* sound = Sound();
    const long frames = sound ? sound->Frames() : 0;
    if (m_selection && m_selection->Count > 0) {
        const long first = std::min(m_selection->First, frames);
        return {first, std::min(m_selection->Count, frames - first)};
    }
    const long first = std::min(m_start.value_or(0), frames);
    return {first, frames - first};
}

std::optional<long> TResultPlayback::PlayheadFrame() const
{
    const WaveSignal* sound = Sound();
    if (!sound)
        return std::nullopt;
    if (!m_playing)
        return m_start;
    const long played = sound->PlayedFrames();
    const TFrameSpan span = m_playingSpan;
    if (span.Count <= 0)
        return span.First;
    // A loop goes round the span; a single run stops at its end.
    return span.First + (m_form.LoopCheckBox.Checked() ? played % span.Count : std::min(played, span.Count));
}

void TResultPlayback::Forget()
{
    if (m_playing || (Sound() && Sound()->IsPlaying()))
        Stop();
    m_start.reset();
    m_selection.reset();
    ShowMarks();
}

void TResultPlayback::ShowMarks()
{
    TImageMarks sound, picture;
    const WaveSignal* result = Sound();
    if (result && result == m_form.ShownResult() && result->Frames() > 0) {
        const std::optional<long> playhead = PlayheadFrame();
        const int w = m_form.ResImage.Width();
        sound = MarksOf([&](long frame) { return SoundPosition(*result, frame, w); }, w, playhead, m_selection);
        // The picture the sound came from spans the same time.
        TSignalBase* source = m_form.ShownSource();
        if (dynamic_cast<PictureSignal*>(source) && !dynamic_cast<DblPictureSignal*>(source)) {
            const double frames = static_cast<double>(result->Frames());
            const int sw = m_form.SrcImage.Width();
            picture = MarksOf([&](long frame) { return PicturePosition(*source, frame / frames, sw); }, sw, playhead,
                              m_selection);
        }
    }
    m_form.ResImage.SetMarks(sound);
    m_form.SrcImage.SetMarks(picture);
}

void TResultPlayback::ShowButton()
{
    m_form.PlayBtn.SetCaption(m_playing ? "Stop" : "&Play");
    m_form.PlayBtn.SetHint(m_playing ? "Stop playback" : "Play the sound been created");
}

void TForm1::PlayBtnClick(TObject*)
{
    Playback.Toggle();
}

void TForm1::PlaybackDone()
{
    Playback.Done();
}

void StopResultPlayback(TForm1& form)
{
    form.Playback.Forget();
}
