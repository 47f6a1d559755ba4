/*
 * Gathers the settings from the tab and one shared button, then checks the values that have
 * bounds.
 */
#include "proc/invfourie/InvFourieSettings.h"

#include "proc/frame/CommonControls.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"
#include "proc/invfourie/InvFourieControls.h"

std::optional<TOutcome> ReadInvFourieSettings(const TInvFourieControls& controls, const TCommonControls& common,
                                              TInvFourieSettings& settings)
{
    // The button being up means negative, which makes black the loudest.
    settings.negative = !ControlDown(common.SpeedButton1);
    settings.decibels = ControlChecked(controls.InvFourieLog);
    settings.stereo = ControlChecked(controls.InvFourStereo);
    settings.rows = ControlInt(controls.InvFourieSizes);
    settings.shiftHz = ControlLenientFloat(controls.InvFourieTransposeEdit);
    settings.range = ControlLenientFloat(controls.InvFourieRange);
    settings.rate = ControlFloat(controls.InvFourieSampling);
    // Checked after the reads above, so a conversion error in one of them comes before a refusal
    // of the rate.
    if (std::optional<TOutcome> refused = CheckSamplingRate(settings.rate))
        return refused;
    // Without decibels the range is left unchecked, so an odd value there does not block a run.
    if (settings.decibels)
        if (std::optional<TOutcome> refused = CheckDecibelRange(settings.range))
            return refused;
    // Zero selects random phases; the iterations control is read only for phReconstructed, where
    // at least 1 is required.
    settings.iterations = 0;
    if (ControlIndex(controls.InvFouriePhase) == phReconstructed) {
        double iterations = ControlInt(controls.InvFourieIterations);
        if (std::optional<TOutcome> refused = CheckParamRange("Iterations", iterations, 1000, 1))
            return refused;
        settings.iterations = static_cast<int>(iterations);
    }
    return std::nullopt;
}
