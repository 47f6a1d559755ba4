// Loading sources: the Load dialog, dropped files, the clipboard, "Use result"
// and the double click on a preview.
#include "ui/tlmain.h"

#include "proc/filters/FilterProc.h"
#include "signals/DblPictureSignal.h"
#include "signals/FileExtension.h"
#include "signals/PictureSignal.h"
#include "signals/SoundFiles.h"
#include "signals/StereoWaveSignal.h"
#include "signals/TJpegLoader.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Clipboard.h"
#include "ui/Channel.h"
#include "ui/PreviewHints.h"
#include "ui/SignalFacts.h"
#include "ui/tlimage.h"
#include "ui/tlspectr.h"

int LastChannel = 0;

namespace {

bool IsSoundTab(const TTab* tab)
{
    return tab && tab->Source == skWave;
}

bool IsGeneratorTab(const TTab* tab)
{
    return tab && tab->Generates();
}

bool IsTwoPictureTab(const TTab* tab)
{
    return tab && tab->Source == skPicturePair;
}

// Whether a dropped file has an extension the tab takes.
bool FitsTab(const std::string& fileName, const TTab* tab)
{
    return IsSoundTab(tab) ? HasSoundExtension(fileName) : HasExtension(fileName, ".BMP");
}

void SetUpSourceDialog(TOpenDialog& dialog, const TTab* tab)
{
    if (IsSoundTab(tab)) {
        dialog.DefaultExt = "wav";
        dialog.Filter = "Sound files|" + SoundFilePattern();
        dialog.Title = "Sound source";
        return;
    }
    dialog.DefaultExt = "bmp";
    // JPEG and PNG pictures come through the decoder.
    dialog.Filter = IsJpegAvailable()
        ? "Pictures (*.bmp;*.jpg;*.jpeg;*.png)|*.bmp;*.jpg;*.jpeg;*.png|Bitmaps (*.bmp)|*.bmp|"
          "JPEG Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Images (*.png)|*.png"
        : "Bitmaps (*.bmp)|*.bmp";
    dialog.Title = "Picture source";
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

// The preview hints and the status line of a source called name.
void ShowSourceInfo(TForm1& form, const std::string& name)
{
    ShowPreviewHints(form.SourceSignal.get(), form.SrcImage, form.SrcImageTwo);
    form.SourceName = name;
    form.ShowStatus();
}

std::string BaseName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

// Loads path into the source (channel of a stereo file read as mono, asked
// when none); a sound's facts are on the status line as soon as its header
// is read.
void LoadSourceFrom(TForm1& form, const std::string& path, std::optional<int> channel)
{
    auto* sound = dynamic_cast<WaveSignal*>(form.SourceSignal.get());
    if (sound)
        sound->OnHeaderRead = [&form, name = BaseName(path)](const WaveFormat& format, std::int64_t frames) {
            form.StatusLine.SetCaption("Source: " + name + ", " + SoundFacts(format, frames) + "\nResult: none");
            Application->ProcessMessages();
        };
    if (channel)
        form.SourceSignal->LoadChannelFromFile(path, *channel);
    else
        form.SourceSignal->LoadFromFile(path);
    if (sound)
        sound->OnHeaderRead = nullptr;
}

} // namespace

void TForm1::LoadBtnClick(TObject*)
{
    LoadSource();
}

bool TForm1::LoadSource(std::optional<int> Channel)
{
    const TTab* tab = ActiveTab();
    if (IsGeneratorTab(tab)) {
        PrepareSignals();
        return true;
    }
    SetUpSourceDialog(OpenDialog1, tab);
    OpenDialog1.FileName.clear();
    if (!OpenDialog1.Execute())
        return false;
    const std::string fileName = OpenDialog1.FileName;
    std::string name = BaseName(fileName);

    PrepareSignals();
    if (!SourceSignal)
        return false;
    LoadSourceFrom(*this, fileName, IsSoundTab(tab) ? PrepareSoundSource(fileName, Channel) : 0);
    SourceSignal->Draw();
    RenderBtn.SetEnabled(true);
    Repaint();

    if (auto* pair = dynamic_cast<DblPictureSignal*>(SourceSignal.get())) {
        if (!OpenDialog1.Execute()) {
            ShowSourceInfo(*this, name);
            return false;
        }
        LoadSecondPicture(*this, *pair, OpenDialog1.FileName);
        name += " + " + BaseName(OpenDialog1.FileName);
    }
    ShowSourceInfo(*this, name);
    return true;
}

int TForm1::PrepareSoundSource(const std::string& FileName, std::optional<int> Channel)
{
    if (!IsStereoSound(FileName))
        return 0;
    const TTab* tab = ActiveTab();
    if (tab && tab->StereoSide == stSource && tab->WantsStereo(ConversionInputs())) {
        ReplaceSource(std::make_unique<StereoWaveSignal>(SrcImage.Canvas()));
        return 0;
    }
    if (Channel)
        LastChannel = *Channel;
    else if (ChannelForm)
        ChannelForm->AskChannel(FileName, LastChannel);
    return LastChannel;
}

bool TForm1::LoadSourceFile(const std::string& FileName)
{
    PrepareSignals();
    if (!SourceSignal)
        return false;
    LoadSourceFrom(*this, FileName, std::nullopt);
    SourceSignal->Draw();
    RenderBtn.SetEnabled(true);
    Repaint();
    ShowSourceInfo(*this, BaseName(FileName));
    return HoldsData(SourceSignal.get());
}

void TForm1::DropFiles(const std::vector<std::string>& Files)
{
    const TTab* tab = ActiveTab();
    const std::size_t required = IsTwoPictureTab(tab) ? 2 : 1;
    bool dropped = false;
    if (!(tab && tab->Source == skNone) && Files.size() == required)
        dropped = required == 1 ? DropOneFile(Files[0]) : DropTwoFiles(Files);
    if (!dropped) {
        Application->Beep();
        return;
    }
    BringToFront();
    RenderBtn.SetEnabled(true);
    Repaint();
    std::string name = BaseName(Files[0]);
    if (required == 2)
        name += " + " + BaseName(Files[1]);
    ShowSourceInfo(*this, name);
}

bool TForm1::DropOneFile(const std::string& FileName)
{
    if (!FitsTab(FileName, ActiveTab()))
        return false;
    PrepareSignals();
    if (!SourceSignal)
        return false;
    LoadSourceFrom(*this, FileName, PrepareSoundSource(FileName, std::nullopt));
    SourceSignal->Draw();
    return true;
}

bool TForm1::DropTwoFiles(const std::vector<std::string>& Files)
{
    const std::string second = Files[1];
    if (!FitsTab(second, ActiveTab()) || !DropOneFile(Files[0]))
        return false;
    auto* pair = dynamic_cast<DblPictureSignal*>(SourceSignal.get());
    if (!pair)
        return false;
    LoadSecondPicture(*this, *pair, second);
    return true;
}

void TForm1::PasteBtnClick(TObject*)
{
    if (!Clipboard()->HasFormat(CF_BITMAP)) {
        ShowMessage("The clipboard holds no picture.");
        return;
    }
    PrepareSignals();
    auto* picture = dynamic_cast<PictureSignal*>(SourceSignal.get());
    if (!picture)
        return;
    auto bitmap = std::make_unique<TBitmap>();
    if (!Clipboard()->GetBitmap(*bitmap))
        return;
    picture->SetBitmapAndScales(std::move(bitmap), 1.0, 1.0);
    picture->Draw();
    RenderBtn.SetEnabled(true);
    ShowSourceInfo(*this, "[Clipboard]");
}

void TForm1::UseResultButtonClick(TObject*)
{
    auto* filter = dynamic_cast<FilterProc*>(Processor.get());
    auto* result = dynamic_cast<PictureSignal*>(ResultSignal.get());
    if (!filter || !HoldsData(result)) {
        ShowMessage("There is no filtered picture to use yet.");
        return;
    }
    auto emptyResult = std::make_unique<PictureSignal>(ResImage.Canvas());
    filter->UseResult(emptyResult.get());
    // The old source goes here, once; the conversion stays and filters the new one.
    SourceSignal = std::move(ResultSignal);
    ResultSignal = std::move(emptyResult);
    SourceSignal->SetCanvas(SrcImage.Canvas());
    SourceSignal->Draw();
    ResultSignal->Draw();
    ShowPreviewHints(ResultSignal.get(), ResImage, ResImageTwo);
    EnableResultButtons();
    ShowSourceInfo(*this, "[Result]");
}

void TForm1::ShowInView(TSignalBase* Signal)
{
    // A pair shows the picture its selector designates.
    auto* picture = dynamic_cast<PictureSignal*>(Signal);
    if (picture && picture->GetBitmap() && !picture->GetBitmap()->Empty()) {
        ImageForm->ShowPicture(*picture);
        return;
    }
    auto* sound = dynamic_cast<WaveSignal*>(Signal);
    if (sound && sound->GetCount() > 0) {
        SpectrumForm->ShowSound(*sound, FourieSizes.ItemIndex());
        return;
    }
    Application->Beep();
}
