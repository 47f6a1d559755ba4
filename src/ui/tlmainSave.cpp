// Saving the result and playing it.
#include "ui/tlmain.h"

#include "signals/DblPictureSignal.h"
#include "signals/SaveFormats.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "ui/ResultPlayback.h"

#include <filesystem>

namespace {

// Counts every start and stop of the result's playback, so that the end of an
// earlier playback, reported late, cannot stop a later one.
unsigned g_playbackRun = 0;

// The last name chosen, with this kind's extension when it has the other
// kind's, so that a picture is never offered the name of a sound just saved.
std::string FittedName(const std::string& name, bool sound)
{
    if (name.empty() || FitsFormats(name, sound ? kSoundFiles : kPictureFiles))
        return name;
    return std::filesystem::path(name).replace_extension(sound ? ".wav" : ".bmp").string();
}

void SetUpSaveDialog(TSaveDialog& dialog, bool sound, const std::string& pageCaption)
{
    dialog.FileName = FittedName(dialog.FileName, sound);
    dialog.DefaultExt = sound ? "wav" : "bmp";
    dialog.Filter = sound ? "Sound files|*.wav" : "Bitmaps|*.bmp|PNG pictures|*.png";
    dialog.Title = sound ? "Save sound" : "Save " + pageCaption;
}

} // namespace

void TForm1::SaveBtnClick(TObject*)
{
    if (!ShownResult())
        return;
    auto* pair = dynamic_cast<DblPictureSignal*>(ResultSignal.get());
    SetUpSaveDialog(SaveDialog1, dynamic_cast<WaveSignal*>(ResultSignal.get()) != nullptr, ResTabSheetOne.Caption());
    if (pair)
        pair->m_bFirst = true;
    if (!SaveDialog1.Execute() || !ResultSignal->SaveToFile(SaveDialog1.FileName))
        return;

    if (!pair || !ResTabSheetTwo.TabVisible())
        return;
    pair->m_bFirst = false;
    SaveDialog1.Title = "Save " + ResTabSheetTwo.Caption();
    if (SaveDialog1.Execute())
        pair->SaveToFile(SaveDialog1.FileName);
}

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
