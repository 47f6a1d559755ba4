#pragma once
// Controls of a form: reading their value and setting it as a user's
// change would, with values written as in the settings file.
#include <functional>
#include <string>
#include <vector>

class TControl;

// The kinds of control that a value can be given to (those the settings store keeps).
bool IsSettable(const TControl& control);

// The settable controls below root (root excluded), in creation order.
std::vector<TControl*> SettableControls(TControl& root);

// The current value, written as --set takes it: an edit's text, "yes" or "no",
// a radio group's index, a position, 1 or 0, a list's selected item (its text
// when nothing is selected).
std::string ControlValue(const TControl& control);

// The items of a list or a radio group; empty for any other kind.
std::vector<std::string> ControlItems(const TControl& control);

// The user's change of the control to value, which runs the handlers that
// such a change runs. Throws TUsageError naming the control when it cannot
// take the value.
std::function<void()> ChangeTo(TControl& control, const std::string& value);
