// Loading sources: the Load dialog, dropped files, the clipboard, "Use result"
// and the double click on a preview.
#include "ui/tlmain.h"

#include "signals/DblPictureSignal.h"
#include "signals/FileExtension.h"
#include "signals/PictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "signals/TJpegLoader.h"
#include "signals/WavFile.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Clipboard.h"
#include "ui/Channel.h"
#include "ui/PreviewHints.h"

int LastChannel = 0;

namespace {

bool IsSoundTab(const TTab* tab) { return tab && tab->Source == skWave; }

bool IsGeneratorTab(const TTab* tab) { return tab && tab->Generates(); }

bool IsTwoPictureTab(const TTab* tab) { return tab && tab->Source == skPicturePair; }

// The extension a dropped file must have on the tab.
const char* DropExtension(const TTab* tab) { return IsSoundTab(tab) ? ".WAV" : ".BMP"; }

void SetUpSourceDialog(TOpenDialog& dialog, const TTab* tab)
{
    if (IsSoundTab(tab)) {
        dialog.DefaultExt = "wav";
        dialog.Filter = "Sound files|*.wav;*.mp3";
        dialog.Title = "Sound source";
        return;
    }
    dialog.DefaultExt = "bmp";
    dialog.Filter = IsJpegAvailable() ? "Bitmaps (*.bmp)|*.bmp;|JPEG Images (*.jpg)|*.jpg;*.jpeg" : "Bitmaps (*.bmp)|*.bmp";
    dialog.Title = "Picture source";
}

// Loads a file into the source; the channel preset lasts for this load only.
void LoadInto(TSignalBase& source, const std::string& fileName)
{
    struct TPresetReset {
        ~TPresetReset() { TChannelForm::PresetChannel = -1; }
    } presetReset;
    source.LoadFromFile(fileName);
}

// The second picture of a two-picture source.
void LoadSecondPicture(TForm1& form, DblPictureSignal& pair, const std::string& fileName)
{
    pair.m_bFirst = false;
    pair.LoadFromFile(fileName);
    pair.Draw();
    form.SrcPageControl.SetActivePage(&form.SrcTabSheetTwo);
    form.RenderBtn.SetEnabled(true);
}

void ShowSourceInfo(TForm1& form) { ShowPreviewHints(form.SourceSignal.get(), form.SrcImage, form.SrcImageTwo); }

} // namespace

void TForm1::LoadBtnClick(TObject*) { LoadSource(); }

bool TForm1::LoadSource()
{
    const TTab* tab = ActiveTab();
    if (IsGeneratorTab(tab)) {
        PrepareSignals();
        return true;
    }
    SetUpSourceDialog(OpenDialog1, tab);
    OpenDialog1.FileName.clear();
    if (!OpenDialog1.Execute()) return false;
    const std::string fileName = OpenDialog1.FileName;

    PrepareSignals();
    if (!SourceSignal) return false;
    if (IsSoundTab(tab)) PrepareSoundSource(fileName);
    LoadInto(*SourceSignal, fileName);
    SourceSignal->Draw();
    RenderBtn.SetEnabled(true);
    Repaint();

    if (auto* pair = dynamic_cast<DblPictureSignal*>(SourceSignal.get())) {
        if (!OpenDialog1.Execute()) return false;
        LoadSecondPicture(*this, *pair, OpenDialog1.FileName);
    }
    ShowSourceInfo(*this);
    return true;
}

void TForm1::PrepareSoundSource(const std::string& FileName)
{
    if (!IsStereoWav(FileName)) {
        TChannelForm::PresetChannel = 0;
        return;
    }
    const TTab* tab = ActiveTab();
    if (tab && tab->StereoSide == stSource && tab->WantsStereo(ConversionInputs())) {
        Processor.reset();
        SourceSignal = std::make_unique<StereoWaveSignal>(SrcImage.Canvas());
        CreateConversion();
        return;
    }
    if (ChannelForm) ChannelForm->AskChannel(FileName, LastChannel);
    TChannelForm::PresetChannel = LastChannel;
}

void TForm1::LoadSourceFile(const std::string& FileName)
{
    PrepareSignals();
    if (!SourceSignal) return;
    SourceSignal->LoadFromFile(FileName);
    SourceSignal->Draw();
    RenderBtn.SetEnabled(true);
    Repaint();
    ShowSourceInfo(*this);
}

void TForm1::DropFiles(const std::vector<std::string>& Files)
{
    const TTab* tab = ActiveTab();
    const std::size_t required = IsTwoPictureTab(tab) ? 2 : 1;
    bool dropped = false;
    if (!(tab && tab->Source == skNone) && Files.size() == required)
        dropped = required == 1 ? DropOneFile(DroppedName(Files, 0)) : DropTwoFiles(Files);
    if (!dropped) {
        Application->Beep();
        return;
    }
    BringToFront();
    RenderBtn.SetEnabled(true);
    Repaint();
    ShowSourceInfo(*this);
}

std::string TForm1::DroppedName(const std::vector<std::string>& Files, int Index)
{
    return Index >= 0 && static_cast<std::size_t>(Index) < Files.size() ? Files[Index] : std::string();
}

bool TForm1::DropOneFile(const std::string& FileName)
{
    if (!HasExtension(FileName, DropExtension(ActiveTab()))) return false;
    PrepareSignals();
    if (!SourceSignal) return false;
    PrepareSoundSource(FileName);
    LoadInto(*SourceSignal, FileName);
    SourceSignal->Draw();
    return true;
}

bool TForm1::DropTwoFiles(const std::vector<std::string>& Files)
{
    const std::string second = DroppedName(Files, 1);
    if (!HasExtension(second, DropExtension(ActiveTab())) || !DropOneFile(DroppedName(Files, 0))) return false;
    auto* pair = dynamic_cast<DblPictureSignal*>(SourceSignal.get());
    if (!pair) return false;
    LoadSecondPicture(*this, *pair, second);
    return true;
}

void TForm1::PasteBtnClick(TObject*)
{
    if (!Clipboard()->HasFormat(CF_BITMAP)) return;
    PrepareSignals();
    auto* picture = dynamic_cast<PictureSignal*>(SourceSignal.get());
    if (!picture) return;
    auto bitmap = std::make_unique<TBitmap>();
    if (!Clipboard()->GetBitmap(*bitmap)) return;
    picture->SetBitmapAndScales(bitmap.release(), 1.0, 1.0);
    picture->Draw();
    RenderBtn.SetEnabled(true);
}

void TForm1::UseResultButtonClick(TObject*)
{
    // The picture filters are not part of this version, so there is never a
    // filter result to take over.
}

void TForm1::ResImageDblClick(TObject*)
{
    // The bitmap view and the spectrum view are not part of this version.
    Application->Beep();
}
