// Handlers that keep the controls of a tab in line with each other.
#include "ui/tlmain.h"

#include "core/Errors.h"
#include "core/Numbers.h"

namespace {

// The length of a generated sound of times blocks of size samples at rate Hz;
// empty when it cannot be told (no rate, or a field beyond the float range,
// which the conversion itself refuses).
std::string FormatDuration(const TControl& size, const TControl& rate, const TControl& times)
{
    try {
        // All three fields are read before any test, so a fault in one of them counts even when
        // the rate is zero. For 4096 samples at 8192 Hz, 10 times over, the result is 4096 / 8192
        // * 10 = 5, shown as "5 sec".
        const double samples = ReadFloat(size.Text());
        const double fs = ReadFloat(rate.Text());
        const double repeats = ReadFloat(times.Text());
        if (fs == 0)
            return "";
        return FloatToStrF(samples / fs * repeats, ffGeneral, 8, 0) + " sec";
    } catch (const EOverflow&) {
        // Only the overflow is turned into an empty text; another exception from ReadFloat goes on
        // to the handler that asked.
        return "";
    }
}

// "Show Objects" only without colours, "Use quint" only with them.
void ShowColourChoices(const TCheckBox& colours, TCheckBox& show, TCheckBox& quint)
{
    // Each call sets the tick of show as well as its visibility, so a choice made there does not
    // outlast a change of colours. quint is only hidden and keeps its tick.
    show.SetVisible(!colours.Checked());
    show.SetChecked(!colours.Checked());
    quint.SetVisible(colours.Checked());
}

void ShowRange(const TCheckBox& log, TControl& edit, TControl& spinner, TControl& label)
{
    for (TControl* control : {&edit, &spinner, &label})
        control->SetVisible(log.Checked());
}

} // namespace

void TForm1::ThreadColorCheckBoxClick(TObject*)
{
    ShowColourChoices(ThreadColorCheckBox, ThreadShowCheckBox, ThreadQuintCheckBox);
}

void TForm1::ThreadLogCheckBoxClick(TObject*)
{
    ShowRange(ThreadLogCheckBox, ThreadRangeEdit, ThreadRangeUpDown, ThreadRangeLabel);
}

void TForm1::VibrColorCheckBoxClick(TObject*)
{
    ShowColourChoices(VibrColorCheckBox, VibrShowCheckBox, VibrQuintCheckBox);
}

void TForm1::VibrLogCheckBoxClick(TObject*)
{
    ShowRange(VibrLogCheckBox, VibrRangeEdit, VibrRangeUpDown, VibrRangeLabel);
}

void TForm1::EnvLogCheckBoxClick(TObject*)
{
    EnvRangeEdit.SetEnabled(EnvLogCheckBox.Checked());
}

void TForm1::InvFouriePhaseChange(TObject*)
{
    // The choice is told by its text, so the words here must match the list item exactly.
    const bool rounds = InvFouriePhase.Text() == "Reconstructed";
    InvFourieIterations.SetEnabled(rounds);
    InvFourieIterationsUpDown.SetEnabled(rounds);
}

void TForm1::ModelsSamplEditChange(TObject*)
{
    DurationText.SetCaption(FormatDuration(ModelSizes, ModelsSamplEdit, ModelTimes));
}

void TForm1::ModelTypesChange(TObject*)
{
    const std::string& type = ModelTypes.Text();
    // "Custom" takes the formula and no parameter, "Noise" takes neither, and the other types take
    // the parameter alone.
    FormulaeEdit.SetEnabled(type == "Custom");
    ModelsParEdit.SetEnabled(type != "Custom" && type != "Noise");
}

void TForm1::PhysModelSizesChange(TObject*)
{
    PhysDurationText.SetCaption(FormatDuration(PhysModelSizes, PhysModelSampling, PhysModelTimes));
}

void TForm1::ModeRadioClick(TObject*)
{
    PauseEdit.SetVisible(ModeRadio.ItemIndex() == 0);
    PauseLabel.SetVisible(ModeRadio.ItemIndex() == 0);
}

void TForm1::SynchroniseSmoothing(const TEdit& Changed, TEdit& Partner)
{
    if (!SmoothFilterSynchroCheck.Checked())
        return;
    // The tick is taken off while the partner is written: should SetText fire the partner's change
    // handler, that one returns at the test above instead of writing back. Putting the tick on
    // again is right because only a ticked box gets this far.
    SmoothFilterSynchroCheck.SetChecked(false);
    Partner.SetText(Changed.Text());
    SmoothFilterSynchroCheck.SetChecked(true);
}

void TForm1::FrontSmoothEdit1Change(TObject*)
{
    SynchroniseSmoothing(FrontSmoothEdit1, FrontSmoothEdit2);
}

void TForm1::FrontSmoothEdit2Change(TObject*)
{
    SynchroniseSmoothing(FrontSmoothEdit2, FrontSmoothEdit1);
}

void TForm1::BackSmoothEdit1Change(TObject*)
{
    SynchroniseSmoothing(BackSmoothEdit1, BackSmoothEdit2);
}

void TForm1::BackSmoothEdit2Change(TObject*)
{
    SynchroniseSmoothing(BackSmoothEdit2, BackSmoothEdit1);
}
