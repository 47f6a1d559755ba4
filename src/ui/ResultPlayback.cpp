// Playing the result and stopping it.
#include "ui/ResultPlayback.h"

#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "ui/tlmain.h"

namespace {

// Counts every start and stop of the result's playback, so that the end of an
// earlier playback, reported late, cannot stop a later one.
unsigned g_playbackRun = 0;

} // namespace

void TForm1::PlayBtnClick(TObject* Sender)
{
    auto* sound = dynamic_cast<WaveSignal*>(ResultSignal.get());
    if (!sound)
        return;
    const unsigned run = ++g_playbackRun;
    bool playing = false;
    if (PlayBtn.Caption() == "Stop" || !Sender) {
        sound->Stop();
    } else {
        playing = sound->Play([this, run] {
            if (run == g_playbackRun)
                PlaybackDone();
        });
        // Said once until a start succeeds; Play stays usable for a device that appears later.
        if (!playing && !AudioFailureShown)
            ShowMessage("No audio output: " + sound->PlayError());
        AudioFailureShown = !playing;
    }
    PlayBtn.SetCaption(playing ? "Stop" : "&Play");
    PlayBtn.SetHint(playing ? "Stop playback" : "Play the sound been created");
}

void TForm1::PlaybackDone()
{
    PlayBtnClick(nullptr);
}

void StopResultPlayback(TForm1& form)
{
    if (auto* sound = dynamic_cast<WaveSignal*>(form.ResultSignal.get()); sound && sound->IsPlaying())
        form.PlayBtnClick(nullptr);
}
