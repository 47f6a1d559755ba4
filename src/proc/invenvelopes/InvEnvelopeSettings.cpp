/*
 * Copies the tab's texts into the settings and stops at the first refusal, which leaves the later
 * fields at their former values.
 */
#include "proc/invenvelopes/InvEnvelopeSettings.h"

#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"
#include "proc/invenvelopes/InvEnvelopeControls.h"

#include <climits>

std::optional<TOutcome> ReadInvEnvelopeSettings(const TInvEnvelopeControls& controls, TInvEnvelopeSettings& settings)
{
    settings.lowestHz = ControlFloat(controls.InvEnvMinFreqEdit);
    settings.highestHz = ControlFloat(controls.InvEnvMaxFreqEdit);
    // The upper bound is passed before the lower one, so 1 to INT_MAX is accepted.
    if (std::optional<TOutcome> refused = ReadCheckedInt(controls.InvEnvPackEdit, "Pack", settings.pack, INT_MAX, 1))
        return refused;
    settings.rate = ControlLenientFloat(controls.InvEnvelopSampling);
    return CheckSamplingRate(settings.rate);
}
