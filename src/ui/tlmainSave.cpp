// Saving the result.
#include "ui/tlmain.h"

#include "signals/DblPictureSignal.h"
#include "signals/SaveFormats.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"

#include <filesystem>

namespace {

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
