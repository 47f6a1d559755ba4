#pragma once
// The one way a conversion reads its controls. The strict parses name the
// control whose text they refuse as the user sees it, with the name the
// settings file and the command line use after it; the other reads cannot
// fail.
#include <string>

class TCheckBox;
class TControl;
class TItemsControl;
class TRangeControl;
class TSpeedButton;

// The text of an edit or the chosen text of a list, as it stands.
const std::string& ControlText(const TControl& Control);
// The text of Control as an integer or a number; EConvertError
// "<Shown name> (<Name>): '<text>' is not a valid integer value" (or
// floating point value) when it is none.
int ControlInt(const TControl& Control);
double ControlFloat(const TControl& Control);
// The text of Control by the lenient reading of reals: a leading number, or 0.
float ControlLenientFloat(const TControl& Control);

bool ControlChecked(const TCheckBox& Box);
bool ControlDown(const TSpeedButton& Button);
// The chosen item of a list or radio group, -1 for none.
int ControlIndex(const TItemsControl& List);
// The position of a track bar or spinner.
int ControlPosition(const TRangeControl& Range);
