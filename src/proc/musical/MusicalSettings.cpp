/*
 * Turns the tab's controls, and one button shared through TCommonControls, into synthesis
 * settings. A refusal returns at once and leaves the later fields at their previous values, so the
 * caller must drop the settings then.
 */
#include "proc/musical/MusicalSettings.h"

#include "proc/frame/CommonControls.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"
#include "proc/musical/MusicalControls.h"

#include <climits>

std::optional<TOutcome> ReadMusicalSettings(const TMusicalControls& controls, const TCommonControls& common,
                                            TMusicalSettings& settings)
{
    settings.rate = ControlLenientFloat(controls.MusicalSampling);
    // The button pressed means a normal picture; released, it means a negative.
    settings.negative = !ControlDown(common.SpeedButton1);
    settings.decibels = ControlChecked(controls.MusicalLog);
    settings.range = ControlLenientFloat(controls.MusicalRange);
    if (std::optional<TOutcome> refused = CheckSamplingRate(settings.rate))
        return refused;
    settings.lowest = ControlLenientFloat(controls.MusicalLowest);
    // The limits are passed largest first: up to INT_MAX, and at least 1.
    if (std::optional<TOutcome> refused =
            ReadCheckedInt(controls.MusicalPack, "Block size", settings.samplesPerColumn, INT_MAX, 1))
        return refused;
    settings.pixelsPerOctave = ControlInt(controls.MusicalPixels);
    return std::nullopt;
}
