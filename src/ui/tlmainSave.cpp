// Saving the result and playing it.
#include "ui/tlmain.h"

#include "signals/DblPictureSignal.h"
#include "signals/WaveSignal.h"
#include "ui/ResultPlayback.h"

namespace {

// Counts every start and stop of the result's playback, so that the end of an
// earlier playback, reported late, cannot stop a later one.
unsigned g_playbackRun = 0;

void SetUpSaveDialog(TSaveDialog& dialog, bool sound, const std::string& pageCaption)
{
    dialog.DefaultExt = sound ? "wav" : "bmp";
    dialog.Filter = sound ? "Sound files|*.wav" : "Bitmaps|*.bmp";
    dialog.Title = sound ? "Save sound" : "Save " + pageCaption;
}

// The chosen file, with the default extension when it was typed without one.
bool AskFileName(TSaveDialog& dialog, std::string& fileName)
{
    if (!dialog.Execute()) return false;
    fileName = dialog.WithDefaultExt(dialog.FileName);
    return true;
}

} // namespace

void TForm1::SaveBtnClick(TObject*)
{
    if (!ResultSignal) return;
    auto* pair = dynamic_cast<DblPictureSignal*>(ResultSignal.get());
    SetUpSaveDialog(SaveDialog1, dynamic_cast<WaveSignal*>(ResultSignal.get()) != nullptr, ResTabSheetOne.Caption());
    if (pair) pair->m_bFirst = true;
    std::string fileName;
    if (!AskFileName(SaveDialog1, fileName)) return;
    ResultSignal->SaveToFile(fileName);

    if (!pair || !ResTabSheetTwo.TabVisible()) return;
    pair->m_bFirst = false;
    SaveDialog1.Title = "Save " + ResTabSheetTwo.Caption();
    SaveDialog1.FileName = fileName;
    if (AskFileName(SaveDialog1, fileName)) pair->SaveToFile(fileName);
}

void TForm1::PlayBtnClick(TObject* Sender)
{
    auto* sound = dynamic_cast<WaveSignal*>(ResultSignal.get());
    if (!sound) return;
    const unsigned run = ++g_playbackRun;
    bool playing = false;
    if (PlayBtn.Caption() == "Stop" || !Sender) {
        sound->Stop();
    } else {
        playing = sound->Play([this, run] {
            if (run == g_playbackRun) PlaybackDone();
        });
    }
    PlayBtn.SetCaption(playing ? "Stop" : "&Play");
    PlayBtn.SetHint(playing ? "Stop playback" : "Play the sound been created");
}

void TForm1::PlaybackDone() { PlayBtnClick(nullptr); }

void StopResultPlayback(TForm1& form)
{
    if (auto* sound = dynamic_cast<WaveSignal*>(form.ResultSignal.get()); sound && sound->IsPlaying())
        form.PlayBtnClick(nullptr);
}
