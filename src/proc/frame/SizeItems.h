#pragma once
// The block-size lists of the spectral tabs: the powers of two as texts.
#include "toolkit/ListControls.h"

// Appends "From", "2*From", ... up to To (both powers of two).
void AddPowerOfTwoSizes(TStrings& Items, int From, int To);

// A drop-down list of those sizes, named and put under parent.
TComboBox& AddSizeList(TComboBox& List, const char* Name, TControl* Parent, int From, int To);

// The editable block-size list of the generator tabs, up to 400000 samples.
TComboBox& AddGeneratorSizeList(TComboBox& List, const char* Name, TControl* Parent);

// The generator tabs' duration text while no duration is shown.
inline constexpr const char* kEmptyDuration = "          ---             ";
