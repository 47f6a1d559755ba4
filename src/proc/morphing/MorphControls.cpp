/*
 * Lays out the tab from the method down to the curve's buttons; only the method list and the
 * interpolation box feed ReadMorphSettings, while the curve reaches MorphProc separately as a
 * MorphCoeffs.
 */
#include "proc/morphing/MorphControls.h"

#include "proc/frame/CurveDescription.h"
#include "toolkit/FormDescription.h"

void TMorphControls::DescribeMorphControls(TControl* Parent)
{
    AddLabel(MorphStyleLabel, "MorphStyleLabel", Parent, "Method");
    // The order must follow TMorphStyle, because the index is used as the style: 0 adds, 1
    // multiplies.
    AddList(MorphStyleComboBox, "MorphStyleComboBox", Parent, {"Add", "Multiply"}).SetItemIndex(0);
    AddCheckBox(MorphInterpolCheckBox, "MorphInterpolCheckBox", Parent, "Interpolation", true);
    AddLabel(MorphContentsLabel, "MorphContentsLabel", Parent, "Hybrid signal contents");
    AddGraph(MorphGraphImage, "MorphGraphImage", Parent, 239, 65);
    AddLabel(MorphSignal1Label, "MorphSignal1Label", Parent, "Signal 1");
    AddLabel(MorphSignal2Label, "MorphSignal2Label", Parent, "Signal 2");
    AddCurveGrid(MorphCoeffGrid, "MorphCoeffGrid", Parent, 11);
    AddCurveApplyButton(ApplyButton, "ApplyButton", Parent, "Apply");
    AddButton(MorphLoadBtn, "MorphLoadBtn", Parent, "Load");
    AddButton(MorphSaveBtn, "MorphSaveBtn", Parent, "Save");
}
