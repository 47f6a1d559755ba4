#pragma once
// The result's playback: where Play starts, the span it plays, Loop, and the
// playhead that follows the device over the previews while the sound plays.
#include "signals/WaveSignal.h"
#include "toolkit/Timer.h"

#include <optional>

class TForm1;

class TResultPlayback {
public:
    explicit TResultPlayback(TForm1& form);

    bool Playing() const { return m_playing; }
    // Plays the result's span when the result is a sound; the button shows
    // whether it plays. A device that cannot start is named once.
    void Start();
    void Stop();
    // Play when stopped, Stop when playing (the Play button and its key).
    void Toggle();
    // The device has played the span to its end.
    void Done();
    // Loop was switched: a sound that plays goes on with the new setting.
    void LoopChanged();

    // Play starts at frame from now on, to the end; a selection is dropped.
    void SetStart(long frame);
    // Play plays frames from .. to (either order) from now on; a sound that
    // plays starts on it at once unless the selection is still being dragged.
    void Select(long from, long to, bool dragging = false);
    // What Play plays: the selection, else from the start to the end.
    TFrameSpan Span() const;
    // The frame the playhead stands on: the device's position while playing,
    // else the start; none before a start is set.
    std::optional<long> PlayheadFrame() const;
    // Stops and forgets start and selection: the result goes away or is rewritten.
    void Forget();
    // Draws the playhead and the selection over the sound's preview and the
    // preview of the picture it came from, on the same time axis.
    void ShowMarks();

    // Moves the playhead while the sound plays.
    TTimer PlayheadTimer;

private:
    WaveSignal* Sound() const;
    void ShowButton();

    TForm1& m_form;
    bool m_playing = false;
    // Counts every start and stop, so that the end of an earlier playback,
    // reported late, cannot stop a later one.
    unsigned m_run = 0;
    std::optional<long> m_start;
    std::optional<TFrameSpan> m_selection;
    // The span that plays now.
    TFrameSpan m_playingSpan;
    // Whether the reason of the last failed start was shown.
    bool m_failureShown = false;
};

// Stops the result if it is playing, turns PlayBtn back into "&Play" and
// forgets where Play started: the result is about to go or change.
void StopResultPlayback(TForm1& form);
