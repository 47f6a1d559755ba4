/*
 * Turns the tab's controls into analysis settings, passing on a refusal of the decibel range.
 */
#include "proc/fourie/FourieSettings.h"

#include "proc/fourie/FourieControls.h"
#include "proc/frame/CommonControls.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"

std::optional<TOutcome> ReadFourieSettings(const TFourieControls& controls, const TCommonControls& common,
                                           TFourieSettings& settings)
{
    settings.negative = !ControlDown(common.SpeedButton1);
    settings.rows = ControlInt(controls.FourieSizes);
    settings.decibels = ControlChecked(controls.FourieLog);
    // Read even when the scale is linear, so malformed text throws either way.
    const double range = ControlFloat(controls.FourieRange);
    // On refusal the fields above are already overwritten, while range keeps its old value.
    if (settings.decibels)
        if (std::optional<TOutcome> refused = CheckDecibelRange(range))
            return refused;
    settings.range = static_cast<float>(range);
    return std::nullopt;
}
