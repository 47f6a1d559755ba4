/*
 * Sets up the tab's controls with the values a user first sees. ReadModelSettings later takes the
 * kind from a list index and the other settings from the controls' contents, so the items and
 * defaults here must stay readable to it.
 */
#include "proc/models/ModelsControls.h"

#include "core/Numbers.h"
#include "proc/frame/SizeItems.h"
#include "toolkit/FormDescription.h"

namespace {

const char* const kFormulaHint = "functions: sin() cos() abs() exp() sqrt() sign() rnd()\n"
                                 "operators: + - * / ^\n"
                                 "constants: e pi\n"
                                 "arguments: i t";

} // namespace

void TModelsControls::DescribeModelsControls(TControl* Parent)
{
    // The formula has no label: first, it spans a row of its own.
    ShowHintText(
        AddEdit(FormulaeEdit, "FormulaeEdit", Parent, LocaleDecimals("(sin(t*10050)+sin(t*10000))/(t*10+0.1)")),
        kFormulaHint);
    AddLabel(ModelTypesLabel, "ModelTypesLabel", Parent, "Type");
    // The order must follow TModelKind, because KindAt casts the index: item 3, "Noise", becomes
    // mkNoise.
    AddList(ModelTypes, "ModelTypes", Parent, {"Sinus", "Triangle", "Meander", "Noise", "Custom"}).SetItemIndex(0);
    AddLabel(ModelsParLabel, "ModelsParLabel", Parent, "Argument");
    AddEdit(ModelsParEdit, "ModelsParEdit", Parent, "10");
    AddLabel(ModelSizesLabel, "ModelSizesLabel", Parent, "Block size");
    AddGeneratorSizeList(ModelSizes, "ModelSizes", Parent).SetItemIndex(8);
    AddLabel(ModelsSamplLabel, "ModelsSamplLabel", Parent, "Sampling");
    AddEdit(ModelsSamplEdit, "ModelsSamplEdit", Parent, "44100");
    AddLabel(ModelTimesLabel, "ModelTimesLabel", Parent, "#");
    AddEdit(ModelTimes, "ModelTimes", Parent, "5");
    // The closing 5 repeats the starting text of ModelTimes; change both together. CheckModelSize
    // still tests the count that is read.
    AddSpinner(UpDown4, "UpDown4", Parent, ModelTimes, 1, 1000, 1, 5);
    AddLabel(DurationText, "DurationText", Parent, kEmptyDuration);
}
