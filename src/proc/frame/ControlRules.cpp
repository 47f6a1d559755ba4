/*
 * Derives the visibility of dependent controls from a check box, and a duration text from three
 * edits.
 */
#include "proc/frame/ControlRules.h"

#include "core/Errors.h"
#include "core/Numbers.h"

#include <initializer_list>

void ShowColourChoices(const TCheckBox& Colours, TCheckBox& Show, TCheckBox& Quint)
{
    // The tick is overwritten along with the visibility, whereas Quint keeps its tick while
    // hidden.
    Show.SetVisible(!Colours.Checked());
    Show.SetChecked(!Colours.Checked());
    Quint.SetVisible(Colours.Checked());
}

void ShowRange(const TCheckBox& Log, TControl& Edit, TControl& Spinner, TControl& Label)
{
    for (TControl* control : {&Edit, &Spinner, &Label})
        control->SetVisible(Log.Checked());
}

std::string FormatDuration(const TControl& Size, const TControl& Rate, const TControl& Times)
{
    try {
        const double samples = ReadFloat(Size.Text());
        const double fs = ReadFloat(Rate.Text());
        const double repeats = ReadFloat(Times.Text());
        // A rate without a leading number also reads as 0 and ends here, before the division.
        // Otherwise 1024 samples at 44100 Hz, 80 times, give 1.8575964 sec.
        if (fs == 0)
            return "";
        return FloatToStrF(samples / fs * repeats, ffGeneral, 8, 0) + " sec";
    } catch (const EOverflow&) {
        return "";
    }
}
