// Convert: runs the active tab's conversion, or composes the Stereo tab's
// sound, and sets the buttons that depend on the result.
#include "ui/tlmain.h"

#include "core/Numbers.h"
#include "proc/ConversionFactory.h"
#include "signals/StereoWaveSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "ui/PreviewHints.h"
#include "ui/ResultPlayback.h"

namespace {

bool ComposeStereo(TForm1& form)
{
    if (!form.Composer.IsReady()) return false;
    StopResultPlayback(form);
    form.Processor.reset();
    form.ResultSignal.reset();
    const bool loop = form.ModeRadio.ItemIndex() == 0;
    std::unique_ptr<StereoWaveSignal> result = form.Composer.Compose(form.ResImage.Canvas(), loop, ReadDouble(form.PauseEdit.Text()));
    if (!result) {
        form.SaveBtn.SetEnabled(false);
        form.PlayBtn.SetEnabled(false);
        return false;
    }
    form.ResultSignal = std::move(result);
    form.ResultSignal->Draw();
    return true;
}

// The result of "Inverse Fourie" is stereo exactly when InvFourStereo is ticked.
void MatchInvFourieOutput(TForm1& form)
{
    const bool stereo = form.InvFourStereo.Checked();
    if ((dynamic_cast<StereoWaveSignal*>(form.ResultSignal.get()) != nullptr) == stereo) return;
    form.Processor.reset();
    if (stereo)
        form.ResultSignal = std::make_unique<StereoWaveSignal>(form.ResImage.Canvas());
    else
        form.ResultSignal = std::make_unique<WaveSignal>(form.ResImage.Canvas());
    form.CreateConversion();
}

bool RunConversion(TForm1& form)
{
    const std::string caption = form.ActiveCaption();
    if (!ConversionExistsFor(caption)) {
        ShowMessage("The conversion of the \"" + caption + "\" tab is not available in this version.");
        return false;
    }
    if (!form.ProcessorFits() && (!form.LoadSource() || !form.ProcessorFits())) return false;
    StopResultPlayback(form);
    if (caption == "Inverse Fourie") MatchInvFourieOutput(form);
    if (!form.Processor->Process()) {
        form.SaveBtn.SetEnabled(false);
        form.PlayBtn.SetEnabled(false);
        return false;
    }
    form.ResultSignal->Draw();
    return true;
}

// The buttons that follow a new result, and the autoplay.
void FinishConversion(TForm1& form, TObject* sender)
{
    const std::string caption = form.ActiveCaption();
    const bool sound = dynamic_cast<WaveSignal*>(form.ResultSignal.get()) != nullptr;
    form.SaveBtn.SetEnabled(true);
    form.PlayBtn.SetEnabled(sound);
    form.EnableHandOverButtons();
    if (sound && form.AutoPlayCheckBox.Checked()) form.PlayBtnClick(sender);
    ShowPreviewHints(form.ResultSignal.get(), form.ResImage, form.ResImageTwo);
    form.FourieCopyBitBtn.SetEnabled(caption == "Fourie");
    form.FourieExtAppBitBtn.SetEnabled(caption == "Fourie");
    form.InvFourieCopyBitBtn.SetEnabled(caption == "Inverse Fourie");
    form.InvFourieExtAppBitBtn.SetEnabled(caption == "Inverse Fourie");
    form.MusicalExtAppBitBtn.SetEnabled(caption == "Musical");
}

} // namespace

bool TForm1::ProcessorFits()
{
    if (!Processor) return false;
    const std::string caption = ActiveCaption();
    if (!ConversionExistsFor(caption)) {
        ShowMessage(caption);
        return false;
    }
    if (!IsConversionFor(caption, *Processor)) return false;
    if (caption == "Fourie")
        return FourColors.Checked() == (dynamic_cast<StereoWaveSignal*>(SourceSignal.get()) != nullptr);
    return true;
}

void TForm1::RenderBtnClick(TObject* Sender)
{
    const bool done = ActiveCaption() == "Stereo" ? ComposeStereo(*this) : RunConversion(*this);
    if (done) FinishConversion(*this, Sender);
}
