// Loading sources: the Load dialog, dropped files, the clipboard, "Use result"
// and the double click on a preview.
#include "ui/tlmain.h"

#include "core/Assert.h"
#include "proc/filters/FilterProc.h"
#include "signals/DblPictureSignal.h"
#include "signals/PictureSignal.h"
#include "signals/SoundFiles.h"
#include "signals/StereoWaveSignal.h"
#include "signals/PictureSources.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Clipboard.h"
#include "ui/Channel.h"
#include "ui/PreviewHints.h"
#include "ui/SignalFacts.h"
#include "ui/WindowStep.h"
#include "ui/tlimage.h"
#include "ui/tlspectr.h"

#include <algorithm>

namespace {

bool IsSoundTab(const TTab* tab)
{
    // Without a tab this is false, as in the two tests below, so callers need no null check of
    // their own.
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
    // Whatever is not a sound tab is tested for pictures, even no tab at all; DropFiles rules out
    // a missing tab and one without a source first.
    return IsSoundTab(tab) ? HasSoundExtension(fileName) : HasPictureExtension(fileName);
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
    dialog.Filter = PictureSourceFilter();
    dialog.Title = "Picture source";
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
    // With no slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // returned. "a/b.wav" gives "b.wav".
    return path.substr(path.find_last_of('/') + 1);
}

// Loads channel of path into the source (a stereo sound read as mono keeps
// that channel); a sound's facts are on the status line as soon as its
// header is read. True when the source holds what the file held.
bool LoadSourceFrom(TForm1& form, const std::string& path, int channel)
{
    // Null for a picture source, which is then loaded without the header report.
    auto* sound = dynamic_cast<WaveSignal*>(form.SourceSignal.get());
    if (sound)
        sound->OnHeaderRead = [&form, name = BaseName(path)](const WaveFormat& format, std::int64_t frames) {
            form.StatusLine.SetCaption("Source: " + name + ", " + SoundFacts(format, frames) + "\nResult: none");
            // Handles waiting messages so that the new status line can be painted before the load
            // goes on.
            Application->ProcessMessages();
        };
    const bool loaded = form.SourceSignal->LoadChannelFromFile(path, channel);
    // The handler belongs to this load alone: it holds this file's name and a reference to the
    // form.
    if (sound)
        sound->OnHeaderRead = nullptr;
    return loaded;
}

TLoadOutcome NoSource()
{
    return {lrRefused, "the tab takes no source"};
}

TLoadOutcome Cancelled()
{
    return {lrCancelled, "the file dialog was cancelled"};
}

TLoadOutcome Unreadable()
{
    return {lrUnreadable, "it could not be loaded"};
}

// The first outcome that is not a load, else the second.
TLoadOutcome Both(const TLoadOutcome& first, const TLoadOutcome& second)
{
    return first.Loaded() ? second : first;
}

} // namespace

void TForm1::LoadBtnClick(TObject*)
{
    LoadSource();
}

TLoadOutcome TForm1::LoadSource()
{
    TWindowStep step(*this, "Load");
    const TTab* tab = ActiveTab();
    // A generator tab needs no file, so its signals are prepared without a dialog and the empty
    // outcome counts as loaded.
    if (IsGeneratorTab(tab)) {
        PrepareSignals();
        return {};
    }
    SetUpSourceDialog(OpenDialog1, tab);
    OpenDialog1.FileName.clear();
    if (!OpenDialog1.Execute())
        return Cancelled();
    const TLoadOutcome first = LoadSourceFiles({OpenDialog1.FileName});
    const std::string firstName = BaseName(OpenDialog1.FileName);
    // The step was opened before the dialog, when the file name was not yet known.
    step.Rename("Load " + firstName);
    if (first.Loaded())
        RememberSource(OpenDialog1.FileName);
    // Only a refusal ends a two-picture load here. After an unreadable first picture the second is
    // still asked for, and Both then reports the first failure.
    if (!IsTwoPictureTab(tab) || first.Result == lrRefused)
        return first;
    // The first picture stays loaded whatever comes of the second.
    if (!OpenDialog1.Execute())
        return Cancelled();
    step.Rename("Load " + firstName + " + " + BaseName(OpenDialog1.FileName));
    const TLoadOutcome second = LoadSecondPicture(OpenDialog1.FileName);
    if (second.Loaded())
        RememberSource(OpenDialog1.FileName);
    return Both(first, second);
}

TLoadOutcome TForm1::LoadSourceFiles(const std::vector<std::string>& Paths, std::optional<int> Channel)
{
    const TTab* tab = ActiveTab();
    if (!tab || tab->Source == skNone)
        return NoSource();
    // A two-picture tab accepts one path as well, which loads just the first picture.
    const std::size_t taken = IsTwoPictureTab(tab) ? 2 : 1;
    if (Paths.empty() || Paths.size() > taken)
        return {lrRefused, taken == 2 ? "the tab takes one or two pictures" : "the tab takes one file"};
    const std::string& path = Paths[0];
    TWindowStep step(*this, "Load " + BaseName(path) + (Paths.size() > 1 ? " + " + BaseName(Paths[1]) : ""));
    // The order inside is needed: LoadSourceWith prepares the signals, then PrepareSoundSource may
    // replace the source. It runs as an argument, so LoadSourceFrom looks at SourceSignal only
    // after the replacement.
    const TLoadOutcome first = LoadSourceWith(BaseName(path), [&] {
        return LoadSourceFrom(*this, path, IsSoundTab(tab) ? PrepareSoundSource(path, Channel) : 0);
    });
    if (Paths.size() < 2 || first.Result == lrRefused)
        return first;
    return Both(first, LoadSecondPicture(Paths[1]));
}

TLoadOutcome TForm1::LoadSourceWith(const std::string& Name, const std::function<bool()>& Fill)
{
    // Must come before Fill, which writes into the source prepared here. If there is still no
    // source, the load is refused and Fill is not called.
    PrepareSignals();
    if (!SourceSignal)
        return NoSource();
    const bool filled = Fill();
    SourceSignal->Draw();
    RenderBtn.SetEnabled(true);
    Repaint();
    ShowSourceInfo(*this, Name);
    // A failed Fill is still drawn and named on the status line; only the outcome tells the caller
    // that it could not be read.
    return filled ? TLoadOutcome{} : Unreadable();
}

TLoadOutcome TForm1::LoadSecondPicture(const std::string& Path)
{
    auto* pair = dynamic_cast<DblPictureSignal*>(SourceSignal.get());
    // Both callers come here only on a two-picture tab and after a first load that was not
    // refused, so the source must be a pair.
    TL_ASSERT(pair);
    // Points the pair at its second picture before the load, so that the first is not overwritten.
    // The selector is left there afterwards.
    pair->m_bFirst = false;
    const bool loaded = pair->LoadFromFile(Path);
    pair->Draw();
    SrcPageControl.SetActivePage(&SrcTabSheetTwo);
    RenderBtn.SetEnabled(true);
    Repaint();
    // SourceName still holds the first picture's name, so "a.bmp" becomes "a.bmp + b.bmp".
    ShowSourceInfo(*this, SourceName + " + " + BaseName(Path));
    return loaded ? TLoadOutcome{} : Unreadable();
}

int TForm1::PrepareSoundSource(const std::string& FileName, std::optional<int> Channel)
{
    // A sound that is not stereo has one channel to read, so neither a given channel nor a
    // question matters.
    if (!IsStereoSound(FileName))
        return 0;
    const TTab* tab = ActiveTab();
    // PlanBatch makes the same test to choose between one pass and two, so the two must agree. The
    // source becomes a stereo signal that takes the file whole, and the 0 returned picks no side.
    if (tab && tab->StereoSide == stSource && tab->WantsStereo(ConversionInputs())) {
        ReplaceSource(std::make_unique<StereoWaveSignal>(SrcImage.Canvas()));
        return 0;
    }
    // The optional tells channel 0 from no choice: a given 0 is used as it is, and the user is
    // asked only when there is no value.
    return Channel ? *Channel : ChooseChannel(FileName, cuSource);
}

void TForm1::DropFiles(const std::vector<std::string>& Files)
{
    const TTab* tab = ActiveTab();
    // A drop must bring exactly this many files, which is stricter than LoadSourceFiles: one
    // picture dropped on a two-picture tab is turned down.
    const std::size_t required = IsTwoPictureTab(tab) ? 2 : 1;
    const bool fits = tab && tab->Source != skNone && Files.size() == required &&
        std::all_of(Files.begin(), Files.end(), [tab](const std::string& file) { return FitsTab(file, tab); });
    // The reason is left empty because a refused drop only beeps.
    const TLoadOutcome outcome = fits ? LoadSourceFiles(Files) : TLoadOutcome{lrRefused, ""};
    if (outcome.Result == lrRefused) {
        Application->Beep();
        return;
    }
    BringToFront();
    // Goes from the last file to the first, so the first file of the drop is the one remembered
    // most recently.
    if (outcome.Loaded())
        for (auto file = Files.rbegin(); file != Files.rend(); ++file)
            RememberSource(*file);
}

void TForm1::PasteBtnClick(TObject*)
{
    if (!Clipboard()->HasFormat(CF_BITMAP)) {
        ShowMessage("The clipboard holds no picture.");
        return;
    }
    TWindowStep step(*this, "Paste");
    LoadSourceWith("[Clipboard]", [this] {
        auto* picture = dynamic_cast<PictureSignal*>(SourceSignal.get());
        auto bitmap = std::make_unique<TBitmap>();
        // The lambda runs after PrepareSignals, so the cast sees the source of the present tab.
        // False here makes LoadSourceWith report an unreadable source.
        if (!picture || !Clipboard()->GetBitmap(*bitmap))
            return false;
        picture->SetBitmapAndScales(std::move(bitmap), 1.0, 1.0);
        return true;
    });
}

void TForm1::UseResultButtonClick(TObject*)
{
    auto* filter = dynamic_cast<FilterProc*>(Processor.get());
    auto* result = dynamic_cast<PictureSignal*>(ResultSignal.get());
    if (!filter || !HoldsData(result)) {
        ShowMessage("There is no filtered picture to use yet.");
        return;
    }
    TWindowStep step(*this, "Use result");
    auto emptyResult = std::make_unique<PictureSignal>(ResImage.Canvas());
    // The filter gets the bare pointer before the signal is moved into ResultSignal. Moving a
    // unique_ptr does not move the object, so the pointer stays good.
    filter->UseResult(emptyResult.get());
    // The old source goes here, once; the conversion stays and filters the new one.
    SourceSignal = std::move(ResultSignal);
    ResultSignal = std::move(emptyResult);
    // The signal was drawing on the result's canvas until now; without this it would go on drawing
    // in the result preview.
    SourceSignal->SetCanvas(SrcImage.Canvas());
    SourceSignal->Draw();
    ResultSignal->Draw();
    // Done after the swap, so the hints are those of the new, empty result.
    ShowPreviewHints(ResultSignal.get(), ResImage, ResImageTwo);
    EnableResultButtons();
    ShowSourceInfo(*this, "[Result]");
}

void TForm1::ShowInView(TSignalBase* Signal)
{
    // A pair shows the picture its selector designates.
    auto* picture = dynamic_cast<PictureSignal*>(Signal);
    // A picture without a bitmap, or with an empty one, falls through to the sound test and ends
    // in the beep, as does a null signal.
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
