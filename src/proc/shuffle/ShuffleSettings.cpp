/*
 * Reads the four edits leniently and then checks signs, so the settings are already filled when a
 * refusal is returned.
 */
#include "proc/shuffle/ShuffleSettings.h"

#include "proc/frame/ControlReader.h"
#include "proc/shuffle/ShuffleControls.h"

std::optional<TOutcome> ReadShuffleSettings(const TShuffleControls& controls, TShuffleSettings& settings)
{
    settings.granularity = ControlLenientFloat(controls.ShuffleGranEdit);
    settings.shortest = ControlLenientFloat(controls.ShuffleMinEdit);
    settings.longest = ControlLenientFloat(controls.ShuffleMaxEdit);
    settings.duration = ControlLenientFloat(controls.ShuffleResEdit);
    // Zeros pass, as a granularity of 0 turns rounding off. The duration is left to
    // ShuffleFragments, which refuses one that is not positive.
    if (settings.granularity < 0.0f || settings.shortest < 0.0f || settings.longest < 0.0f)
        return TOutcome::Refused("Shortest, longest and granularity must not be negative");
    return std::nullopt;
}
