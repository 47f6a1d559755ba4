/*
 * Builds four label and edit pairs under one parent. The starting texts, 1, 2, 1 and 30 seconds,
 * equal the member defaults of TShuffleSettings, so a change to one set calls for the same change
 * in the other.
 */
#include "proc/shuffle/ShuffleControls.h"

#include "toolkit/FormDescription.h"

void TShuffleControls::DescribeShuffleControls(TControl* Parent)
{
    AddLabel(ShuffleMinLabel, "ShuffleMinLabel", Parent, "Shortest, sec");
    AddEdit(ShuffleMinEdit, "ShuffleMinEdit", Parent, "1");
    AddLabel(ShuffleMaxLabel, "ShuffleMaxLabel", Parent, "Longest, sec");
    AddEdit(ShuffleMaxEdit, "ShuffleMaxEdit", Parent, "2");
    AddLabel(ShuffleGranLabel, "ShuffleGranLabel", Parent, "Granularity, sec");
    AddEdit(ShuffleGranEdit, "ShuffleGranEdit", Parent, "1");
    AddLabel(ShuffleResLabel, "ShuffleResLabel", Parent, "Result, sec");
    AddEdit(ShuffleResEdit, "ShuffleResEdit", Parent, "30");
}
