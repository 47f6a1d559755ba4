/*
 * Reads the tab's controls in a fixed order and stops at the first refusal, so kind and formula
 * are filled only once the rate has passed.
 */
#include "proc/models/ModelSettings.h"

#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"
#include "proc/models/ModelsControls.h"

namespace {

// Items 0 to 4 map straight onto the enum; -1 or 5 gives mkUnknown.
TModelKind KindAt(int index)
{
    return index >= 0 && index < mkUnknown ? static_cast<TModelKind>(index) : mkUnknown;
}

} // namespace

std::optional<TOutcome> ReadModelSettings(const TModelsControls& controls, TModelSettings& settings)
{
    settings.blockSize = ControlInt(controls.ModelSizes);
    settings.blocks = ControlInt(controls.ModelTimes);
    settings.argument = ControlLenientFloat(controls.ModelsParEdit);
    settings.rate = ControlLenientFloat(controls.ModelsSamplEdit);
    // Written as a negation so that a NaN is refused along with zero and negatives.
    if (!(settings.rate > 0.0f))
        return TOutcome::Refused("Invalid sampling frequency value.", TMessageBox::Plain);
    if (std::optional<TOutcome> refused = CheckSamplingRate(settings.rate))
        return refused;
    settings.kind = KindAt(ControlIndex(controls.ModelTypes));
    settings.formula = ControlText(controls.FormulaeEdit);
    return std::nullopt;
}
