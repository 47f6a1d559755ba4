// Which of the held signals the active tab shows as its own, and a source
// taken over by a tab of the same kind.
#include "ui/tlmain.h"

#include "signals/DblPictureSignal.h"
#include "signals/EmptyPreview.h"
#include "signals/StereoWaveSignal.h"
#include "ui/PreviewHints.h"
#include "ui/SignalFacts.h"

namespace {

TSignalKind KindOf(const TSignalBase* signal)
{
    if (dynamic_cast<const DblPictureSignal*>(signal))
        return skPicturePair;
    if (dynamic_cast<const PictureSignal*>(signal))
        return skPicture;
    if (dynamic_cast<const WaveSignal*>(signal))
        return skWave;
    return skNone;
}

// The preview of signal, or the empty picture, in both images for a tab's picture pair.
void DrawPreview(TSignalBase* signal, TSignalKind kind, TImage& first, TImage& second)
{
    if (signal) {
        signal->Draw();
    } else {
        DrawEmptyPreview(*first.Canvas());
        if (kind == skPicturePair)
            DrawEmptyPreview(*second.Canvas());
    }
    first.SetShowHint(false);
    second.SetShowHint(false);
    ShowPreviewHints(signal, first, second);
}

} // namespace

bool TForm1::SourceFitsTab()
{
    const TTab* tab = ActiveTab();
    if (!tab || tab->Source == skNone || KindOf(SourceSignal.get()) != tab->Source || !HoldsData(SourceSignal.get()))
        return false;
    // A stereo sound is a source only where the tab reads it as stereo.
    return !dynamic_cast<StereoWaveSignal*>(SourceSignal.get()) ||
        (tab->StereoSide == stSource && tab->WantsStereo(ConversionInputs()));
}

TSignalBase* TForm1::ShownSource()
{
    if (!SourceSignal)
        return nullptr;
    return ResultTab == ActiveCaption() || SourceFitsTab() ? SourceSignal.get() : nullptr;
}

TSignalBase* TForm1::ShownResult()
{
    return ResultTab == ActiveCaption() ? ResultSignal.get() : nullptr;
}

void TForm1::ShowTabSignals()
{
    const TTab* tab = ActiveTab();
    if (!tab)
        return;
    ArrangePreviews(*tab);
    DrawPreview(ShownSource(), tab->Source, SrcImage, SrcImageTwo);
    DrawPreview(ShownResult(), tab->Result, ResImage, ResImageTwo);
}

void TForm1::ReuseSource()
{
    Processor.reset();
    std::unique_ptr<TSignalBase> source = std::move(SourceSignal);
    const std::string name = SourceName;
    PrepareSignals();
    if (!SourceSignal)
        return;
    ReplaceSource(std::move(source));
    SourceName = name;
    SourceSignal->Draw();
    ShowPreviewHints(SourceSignal.get(), SrcImage, SrcImageTwo);
    ShowStatus();
}
