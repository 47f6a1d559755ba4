// Convert: runs the active tab's conversion, or composes the Stereo tab's
// sound, and sets the buttons that depend on the result.
#include "ui/tlmain.h"

#include "core/Numbers.h"
#include "proc/frame/ConversionFactory.h"
#include "signals/StereoWaveSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "ui/PreviewHints.h"
#include "ui/ResultPlayback.h"
#include "ui/SignalFacts.h"
#include "ui/WindowStep.h"

#include <initializer_list>

namespace {

// A refusal whose reason the user has seen already, or chose.
TOutcome Declined()
{
    return TOutcome::Refused({});
}

TOutcome ComposeStereo(TForm1& form)
{
    if (!form.Composer.IsReady())
        return Declined();
    form.ReplaceResult(nullptr);
    const bool loop = form.ModeRadio.ItemIndex() == 0;
    std::unique_ptr<StereoWaveSignal> result =
        form.Composer.Compose(form.ResImage.Canvas(), loop, ReadDouble(form.PauseEdit.Text()));
    if (!result) {
        form.SaveBtn.SetEnabled(false);
        form.PlayBtn.SetEnabled(false);
        return Declined();
    }
    form.ReplaceResult(std::move(result));
    form.ResultTab = form.ActiveCaption();
    form.ResultSignal->Draw();
    return TOutcome::Produced();
}

bool IsStereoSound(const TSignalBase* signal)
{
    return dynamic_cast<const StereoWaveSignal*>(signal) != nullptr;
}

// A tab whose result may be stereo gets the kind its controls ask for.
void MatchStereoResult(TForm1& form, const TTab& tab)
{
    if (tab.StereoSide != stResult)
        return;
    const bool stereo = tab.WantsStereo(form.ConversionInputs());
    if (IsStereoSound(form.ResultSignal.get()) == stereo)
        return;
    if (stereo)
        form.ReplaceResult(std::make_unique<StereoWaveSignal>(form.ResImage.Canvas()));
    else
        form.ReplaceResult(std::make_unique<WaveSignal>(form.ResImage.Canvas()));
}

// A tab asked for colours from a stereo source was given a mono one.
bool GreyForMonoSource(TForm1& form, const TTab& tab)
{
    return tab.StereoSide == stSource && tab.WantsStereo(form.ConversionInputs()) &&
        !IsStereoSound(form.SourceSignal.get());
}

// The conversion's run, timed, with Stop enabled while it lasts.
TOutcome RunProcess(TForm1& form)
{
    struct Running {
        TForm1& form;
        explicit Running(TForm1& f) : form(f)
        {
            form.Converting = true;
            form.StopBtn.SetEnabled(true);
            form.Progress.StartRun();
        }
        ~Running()
        {
            form.Progress.EndRun();
            form.StopBtn.SetEnabled(false);
            form.Converting = false;
        }
    } running(form);
    return form.Processor->Process();
}

TOutcome RunConversion(TForm1& form)
{
    const std::string caption = form.ActiveCaption();
    if (!form.ProcessorFits() && form.SourceFitsTab())
        form.ReuseSource();
    if (!form.ProcessorFits() && (!form.LoadSource().Prepared() || !form.ProcessorFits()))
        return Declined();
    StopResultPlayback(form);
    MatchStereoResult(form, TabNamed(caption));
    form.ResultNote.clear();
    form.DoneNote.clear();
    const TOutcome outcome = RunProcess(form);
    if (!outcome.HoldsResult()) {
        form.SaveBtn.SetEnabled(false);
        form.PlayBtn.SetEnabled(false);
        form.ShowStatus();
        return outcome;
    }
    if (const std::optional<TStopPoint> stop = outcome.StopPoint)
        form.ResultNote = "Stopped after " + FloatToStrF(stop->Done, ffFixed, 15, 1) + " of " + Seconds(stop->Whole);
    else if (GreyForMonoSource(form, TabNamed(caption)))
        form.ResultNote = "grey: colours need a stereo sound";
    if (outcome.Kind == TOutcomeKind::Produced)
        form.DoneNote = "Done in " + FloatToStrF(form.Progress.RunSeconds(), ffFixed, 15, 2) + " s";
    form.ResultSignal->Draw();
    return outcome;
}

// The buttons that follow a new result, and the autoplay.
void FinishConversion(TForm1& form, TObject* sender)
{
    form.EnableResultButtons();
    // The batch converts without a sender and plays nothing.
    if (form.PlayBtn.Enabled() && form.AutoPlayCheckBox.Checked()) {
        if (sender)
            form.Playback.Start();
        else
            form.Playback.Stop();
    }
    ShowPreviewHints(form.ResultSignal.get(), form.ResImage, form.ResImageTwo);
    form.ShowStatus();
}

} // namespace

bool TForm1::ProcessorFits()
{
    if (!Processor)
        return false;
    const std::string caption = ActiveCaption();
    if (!IsConversionFor(caption, *Processor))
        return false;
    // A mono source converts in grey whatever the tab asks; a stereo one is
    // read as stereo only while the tab asks for it.
    const TTab& tab = TabNamed(caption);
    return tab.StereoSide != stSource || !IsStereoSound(SourceSignal.get()) || tab.WantsStereo(ConversionInputs());
}

void TForm1::RenderBtnClick(TObject* Sender)
{
    Convert(Sender);
}

void TForm1::StopBtnClick(TObject*)
{
    if (Converting)
        Progress.RequestStop();
}

TOutcome TForm1::Convert(TObject* Sender)
{
    const TTab* tab = ActiveTab();
    TWindowStep step(*this, "Convert (" + ActiveCaption() + ")");
    const TOutcome outcome = tab && tab->Composed ? ComposeStereo(*this) : RunConversion(*this);
    if (outcome.HoldsResult())
        FinishConversion(*this, Sender);
    return outcome;
}
