#include "proc/SizeItems.h"

#include <string>

void AddPowerOfTwoSizes(TStrings& Items, int From, int To)
{
    for (int size = From; size <= To; size *= 2)
        Items.Add(std::to_string(size));
}
