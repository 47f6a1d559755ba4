/*
 * Finds the words by which a user knows a control: its own caption, or for controls that hold text
 * the label placed before it. NamedForUser adds the internal name and falls back to it alone when
 * ShownName finds nothing.
 */
#include "toolkit/ShownName.h"

#include "toolkit/Control.h"

#include <algorithm>

namespace {

// A caption as it reads: '&' marks the shortcut and "&&" stands for '&'.
std::string Readable(const std::string& caption)
{
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the mark and takes the next character as it is: "&Size:" gives "Size" once the
        // colon is cut below, and "R&&D" gives "R&D". A single '&' at the very end is kept.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    while (!text.empty() && (text.back() == ':' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Controls whose caption is their text, named by a label instead.
bool HoldsText(const TControl& control)
{
    const std::string kind = control.ClassName();
    return kind == "TEdit" || kind == "TComboBox" || kind == "TTrackBar" || kind == "TListBox" || kind == "TMemo";
}

} // namespace

std::string ShownName(const TControl& Control)
{
    if (!HoldsText(Control) && !Control.Caption().empty())
        return Readable(Control.Caption());
    const TControl* parent = Control.Parent();
    if (!parent)
        return "";
    const std::vector<TControl*>& siblings = parent->Controls();
    const auto at = std::find(siblings.begin(), siblings.end(), &Control);
    // A first child has no sibling before it, and at - 1 is valid only past this check.
    if (at == siblings.begin() || at == siblings.end())
        return "";
    const TControl& before = **(at - 1);
    return before.ClassName() == "TLabel" ? Readable(before.Caption()) : "";
}

std::string NamedForUser(const TControl& Control)
{
    const std::string shown = ShownName(Control);
    return shown.empty() ? Control.Name() : shown + " (" + Control.Name() + ")";
}
