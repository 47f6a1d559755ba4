/*
 * Copies the two blend controls as they stand; the method's index is passed on without a range
 * check.
 */
#include "proc/morphing/MorphSettings.h"

#include "proc/frame/ControlReader.h"
#include "proc/morphing/MorphControls.h"

TMorphSettings ReadMorphSettings(const TMorphControls& controls)
{
    TMorphSettings settings;
    settings.style = ControlIndex(controls.MorphStyleComboBox);
    settings.interpolate = ControlChecked(controls.MorphInterpolCheckBox);
    return settings;
}
