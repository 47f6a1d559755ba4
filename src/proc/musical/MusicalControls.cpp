/*
 * Lays out the tab with starting values that agree with the defaults of TMusicalSettings; keep the
 * two in step.
 */
#include "proc/musical/MusicalControls.h"

#include "toolkit/FormDescription.h"

void TMusicalControls::DescribeMusicalControls(TControl* Parent)
{
    AddLabel(MusicalSamplingLabel, "MusicalSamplingLabel", Parent, "Sampling, Hz");
    AddEdit(MusicalSampling, "MusicalSampling", Parent, "44100");
    AddLabel(MusicalRangeLabel, "MusicalRangeLabel", Parent, "Range, dB");
    AddEdit(MusicalRange, "MusicalRange", Parent, "60");
    // The closing 60 repeats the starting text of MusicalRange, so change both together.
    AddSpinner(UpDown6, "UpDown6", Parent, MusicalRange, 10, 100, 10, 60);
    AddLabel(MusicalLowestLabel, "MusicalLowestLabel", Parent, "Lowest, Hz");
    AddEdit(MusicalLowest, "MusicalLowest", Parent, "55");
    AddLabel(MusicalPackLabel, "MusicalPackLabel", Parent, "Block size");
    AddEdit(MusicalPack, "MusicalPack", Parent, "1024");
    AddLabel(MusicalPixelsLabel, "MusicalPixelsLabel", Parent, "Pixels per octave");
    // The items must stay plain whole numbers, because ReadMusicalSettings converts the chosen
    // text, not the index. Index 2 selects "24".
    AddList(MusicalPixels, "MusicalPixels", Parent, {"6", "12", "24", "48"}).SetItemIndex(2);
    AddCheckBox(MusicalLog, "MusicalLog", Parent, "L&og", true);

    AddButton(MusicalPasteBtn, "MusicalPasteBtn", Parent, "Paste");
    AddButton(MusicalExtAppBitBtn, "MusicalExtAppBitBtn", Parent, "Ext.App").SetEnabled(false);
}
