/*
 * Fills the block-size lists, either by doubling from a first size or from a fixed set of texts.
 */
#include "proc/frame/SizeItems.h"

#include "toolkit/FormDescription.h"

#include <string>

void AddPowerOfTwoSizes(TStrings& Items, int From, int To)
{
    // From 64 to 512 this adds 64, 128, 256 and 512; From must be positive, since doubling 0 never
    // passes To.
    for (int size = From; size <= To; size *= 2)
        Items.Add(std::to_string(size));
}

TComboBox& AddSizeList(TComboBox& List, const char* Name, TControl* Parent, int From, int To)
{
    Place(List, Name, Parent).SetStyle(csDropDownList);
    AddPowerOfTwoSizes(List.Items(), From, To);
    return List;
}

TComboBox& AddGeneratorSizeList(TComboBox& List, const char* Name, TControl* Parent)
{
    return AddList(List, Name, Parent,
                   {"64", "128", "256", "512", "1024", "2048", "4096", "8192", "16384", "32768", "65536", "100000",
                    "200000", "400000"},
                   csDropDown);
}
