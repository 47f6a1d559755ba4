/*
 * Adds to the shared settings a sweeping row choice over all rows, and turns the period in samples
 * into an angle step.
 */
#include "proc/vibrations/VibrationsSettings.h"

#include "core/MathPolicy.h"
#include "proc/frame/ControlReader.h"
#include "proc/vibrations/VibrationsControls.h"

#include <numbers>

TObjectSynthesisSettings ReadVibrationsSettings(const TVibrationsControls& controls, const TCommonControls& common)
{
    const TVibrationsControls& c = controls;
    TObjectSynthesisSettings settings =
        ReadObjectSettings(c.VibrSizes, c.VibrColorCheckBox, c.VibrQuintCheckBox, c.VibrSnapCheckBox,
                           c.VibrShowCheckBox, common, c.VibrSamplingEdit, c.VibrFreqBar, c.VibrAmplBar);
    settings.rowsByBlock = false;
    settings.choice = rcSweep;
    // A period of 100 gives pi / 100, about 0.0314, so 100 steps add up to pi. A plain double
    // division by 0 would give infinity instead of an error.
    settings.sweepStep = static_cast<float>(MDiv(std::numbers::pi, ControlInt(c.VibrPeriodEdit)));
    return settings;
}
