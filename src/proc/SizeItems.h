#pragma once
// The block-size lists of the spectral tabs: the powers of two as texts.
#include "toolkit/Strings.h"

// Appends "From", "2*From", ... up to To (both powers of two).
void AddPowerOfTwoSizes(TStrings& Items, int From, int To);
