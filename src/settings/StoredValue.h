#pragma once
// The text the settings store keeps for a control, chosen by its class name.
#include <optional>
#include <string>

class TControl;

// "yes" or "no" for a check box, an edit's text, the index of a combo box or
// a radio group, a track bar's position, "1" or "0" for a speed button; none
// for a kind that cannot be stored.
std::optional<std::string> StoredValue(const TControl& control);
// Sets the control to a value as StoredValue writes it; a value the control
// cannot show (an index beyond its items, a position beyond its range, a
// check box's text other than "yes" or "no") leaves it as it is. False then,
// and for a kind that cannot be stored.
bool SetStoredValue(TControl& control, const std::string& value);
