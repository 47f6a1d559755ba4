// The empty source and result signals each tab needs, their previews, and
// the conversion over them.
#include "ui/tlmain.h"

#include "signals/DblPictureSignal.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "ui/ResultPlayback.h"

namespace {

std::unique_ptr<TSignalBase> MakeSignal(TSignalKind kind, TImage& first, TImage& second)
{
    switch (kind) {
    case skWave:
        return std::make_unique<WaveSignal>(first.Canvas());
    case skPicture:
        return std::make_unique<PictureSignal>(first.Canvas());
    case skPicturePair:
        return std::make_unique<DblPictureSignal>(first.Canvas(), second.Canvas());
    case skNone:
        break;
    }
    return nullptr;
}

// Shows the second page for a picture pair, captioning both; otherwise only the first.
void ArrangePages(TSignalKind kind, const TTab& row, TPageControl& pages, TTabSheet& one, TTabSheet& two,
                  const char* caption)
{
    const bool pair = kind == skPicturePair;
    one.SetCaption(caption);
    one.SetTabVisible(row.Source != skNone);
    two.SetTabVisible(pair);
    if (pair) {
        one.SetCaption(row.FirstPage);
        two.SetCaption(row.SecondPage);
    } else {
        pages.SetActivePage(&one);
    }
}

} // namespace

void TForm1::ArrangePreviews(const TTab& Tab)
{
    ArrangePages(Tab.Source, Tab, SrcPageControl, SrcTabSheetOne, SrcTabSheetTwo, "Source");
    ArrangePages(Tab.Result, Tab, ResPageControl, ResTabSheetOne, ResTabSheetTwo, "Result");
}

void TForm1::PrepareSignals()
{
    ReleaseSignals();
    SourceName.clear();
    ResultNote.clear();
    ResultTab = ActiveCaption();
    SrcTabSheetOne.SetCaption("Source");
    ResTabSheetOne.SetCaption("Result");
    SrcTabSheetOne.SetTabVisible(true);
    ResTabSheetOne.SetTabVisible(true);

    const TTab* row = ActiveTab();
    if (!row || row->Composed) {
        ShowMessage(ActiveCaption());
        return;
    }
    // Released above, the source is referred to by no conversion yet.
    SourceSignal = MakeSignal(row->Source, SrcImage, SrcImageTwo);
    ReplaceResult(MakeSignal(row->Result, ResImage, ResImageTwo));
    ArrangePreviews(*row);

    if (SourceSignal)
        SourceSignal->Draw();
    ResultSignal->Draw();
    if (row->OnSignalsPrepared && Processor)
        row->OnSignalsPrepared(*Processor);
    EnableResultButtons();
    ShowStatus();
}

void TForm1::CreateConversion()
{
    Processor.reset();
    const std::string caption = ActiveCaption();
    // The window composes the Stereo tab's result without one.
    const TTab* tab = FindTab(caption);
    if (tab && tab->Composed)
        return;
    Processor = CreateConversionFor(caption, SourceSignal.get(), ResultSignal.get(), ConversionInputs());
}

void TForm1::ReplaceSource(std::unique_ptr<TSignalBase> Source)
{
    Processor.reset();
    SourceSignal = std::move(Source);
    if (ResultSignal)
        CreateConversion();
}

void TForm1::ReplaceResult(std::unique_ptr<TSignalBase> Result)
{
    StopResultPlayback(*this);
    Processor.reset();
    ResultSignal = std::move(Result);
    if (ResultSignal)
        CreateConversion();
}

std::unique_ptr<WaveSignal> TForm1::TakeSoundResult()
{
    if (!dynamic_cast<WaveSignal*>(ResultSignal.get()))
        return nullptr;
    StopResultPlayback(*this);
    Processor.reset();
    std::unique_ptr<WaveSignal> sound(static_cast<WaveSignal*>(ResultSignal.release()));
    EnableResultButtons();
    ShowStatus();
    return sound;
}
