#pragma once
// What --list-tabs and --list-controls print.
#include <ostream>
#include <string>

class TForm1;

// The caption of every row of the tab table, one a line, in the window's order.
void ListTabs(std::ostream& out);

// Each settable control of the tab, then the common ones below the tabs, one
// a line: name, kind, current value and, for lists and radio groups, the
// items, separated by tabs. Throws TUsageError for an unknown caption.
void ListControls(TForm1& form, const std::string& caption, std::ostream& out);
