/*
 * Builds the tab by describing each control under its parent, with its name, caption and default
 * text. The calls run in layout order, and the two groups act as parents for the edits that belong
 * to them. The default texts repeat the initial values of TPhysModelSettings, so a change belongs
 * in both places.
 */
#include "proc/physmodels/PhysModelsControls.h"

#include "core/Numbers.h"
#include "proc/frame/SizeItems.h"
#include "toolkit/FormDescription.h"

void TPhysModelsControls::DescribePhysModelsControls(TControl* Parent)
{
    AddLabel(PhysModelCarrierLabel, "PhysModelCarrierLabel", Parent, "Carrier");
    AddEdit(PhysModelCarrier, "PhysModelCarrier", Parent, "440");
    Place(PhysModulGroup, "PhysModulGroup", Parent).SetCaption("Frequency Modulation");
    AddLabel(PhysModelModulFreqLabel, "PhysModelModulFreqLabel", &PhysModulGroup, "Frequency");
    AddEdit(PhysModelModulFreq, "PhysModelModulFreq", &PhysModulGroup, "7");
    AddLabel(PhysModelModulAmplLabel, "PhysModelModulAmplLabel", &PhysModulGroup, "Magnitude");
    AddEdit(PhysModelModulAmpl, "PhysModelModulAmpl", &PhysModulGroup, "100");
    Place(PhysFeedbackGroup, "PhysFeedbackGroup", Parent).SetCaption("Feedback");
    AddLabel(PhysCoeff1Label, "PhysCoeff1Label", &PhysFeedbackGroup, "Coeff.1");
    // Only the fractional defaults pass through LocaleDecimals; whole numbers have no decimal
    // mark.
    AddEdit(PhysCoeff1, "PhysCoeff1", &PhysFeedbackGroup, LocaleDecimals("0.5"));
    AddLabel(PhysCoeff2Label, "PhysCoeff2Label", &PhysFeedbackGroup, "Coeff.2");
    AddEdit(PhysCoeff2, "PhysCoeff2", &PhysFeedbackGroup, LocaleDecimals("0.5"));
    AddLabel(PhysModelSizesLabel, "PhysModelSizesLabel", Parent, "Block size");
    // The index counts from 0, so this selects the ninth size and depends on the list's order.
    AddGeneratorSizeList(PhysModelSizes, "PhysModelSizes", Parent).SetItemIndex(8);
    AddLabel(PhysModelSamplingLabel, "PhysModelSamplingLabel", Parent, "Sampling");
    AddEdit(PhysModelSampling, "PhysModelSampling", Parent, "44100");
    AddLabel(PhysModelTimesLabel, "PhysModelTimesLabel", Parent, "#");
    AddEdit(PhysModelTimes, "PhysModelTimes", Parent, "5");
    // Attached to PhysModelTimes, whose text above is also 5.
    AddSpinner(UpDown5, "UpDown5", Parent, PhysModelTimes, 1, 1000, 1, 5);
    AddLabel(PhysDurationText, "PhysDurationText", Parent, kEmptyDuration);
}
