/*
 * Builds drop-down lists of block sizes by doubling: 64 to 512 gives 64, 128, 256 and 512. From
 * must be above 0, or the doubling never passes To.
 */
#include "proc/SizeItems.h"

#include "toolkit/FormDescription.h"

#include <string>

void AddPowerOfTwoSizes(TStrings& Items, int From, int To)
{
    for (int size = From; size <= To; size *= 2)
        Items.Add(std::to_string(size));
}

TComboBox& AddSizeList(TComboBox& List, const char* Name, TControl* Parent, int From, int To)
{
    Place(List, Name, Parent).SetStyle(csDropDownList);
    AddPowerOfTwoSizes(List.Items(), From, To);
    return List;
}
