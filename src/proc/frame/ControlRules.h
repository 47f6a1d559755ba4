#pragma once
// Rules that keep controls of a tab in line with each other, shared by the
// tabs' handlers in the tab table.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"

#include <string>

// "Show Objects" visible and ticked only without colours, "Use quint" visible only with them.
void ShowColourChoices(const TCheckBox& Colours, TCheckBox& Show, TCheckBox& Quint);

// The range's edit, spinner and label visible only on the decibel scale.
void ShowRange(const TCheckBox& Log, TControl& Edit, TControl& Spinner, TControl& Label);

// The length of a generated sound of Times blocks of Size samples at Rate Hz,
// as "1.8575964 sec"; empty when it cannot be told (no rate, or a field beyond
// the float range, which the conversion itself refuses).
std::string FormatDuration(const TControl& Size, const TControl& Rate, const TControl& Times);
