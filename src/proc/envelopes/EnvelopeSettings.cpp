/*
 * Turns the tab's controls into analysis settings, stopping at a refused pack before the
 * frequencies are read.
 */
#include "proc/envelopes/EnvelopeSettings.h"

#include "proc/envelopes/EnvelopeControls.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"

std::optional<TOutcome> ReadEnvelopeSettings(const TEnvelopeControls& controls, TEnvelopeSettings& settings)
{
    // Read first because it sets the limit for pack: 256 gives hops of 512 samples, so pack may be
    // 1 to 512.
    settings.halfHop = ControlInt(controls.EnvSizeCombo);
    // Every row gives a pixel at least.
    if (std::optional<TOutcome> refused =
            ReadCheckedInt(controls.EnvPackEdit, "Pack", settings.pack, 2 * settings.halfHop, 1))
        return refused;
    settings.lowestHz = static_cast<float>(ControlFloat(controls.EnvMinFreqEdit));
    settings.highestHz = static_cast<float>(ControlFloat(controls.EnvMaxFreqEdit));
    return std::nullopt;
}
