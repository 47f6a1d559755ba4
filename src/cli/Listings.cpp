/*
 * Prints the tab captions, or a tab's controls followed by those of Panel3, as plain lines that
 * take their values and items from the ControlValues functions.
 */
#include "cli/Listings.h"

#include "cli/ControlValues.h"
#include "cli/TabPages.h"
#include "ui/tlmain.h"

namespace {

void ListControl(const TControl& control, std::ostream& out)
{
    out << control.Name() << '\t' << control.ClassName() << '\t' << ControlValue(control);
    const std::vector<std::string> items = ControlItems(control);
    // A control without items ends after its value, with no trailing tab; the items a and b are
    // written as "a | b".
    if (!items.empty()) {
        out << '\t';
        for (std::size_t i = 0; i < items.size(); ++i)
            out << (i ? " | " : "") << items[i];
    }
    out << '\n';
}

} // namespace

void ListTabs(std::ostream& out)
{
    for (const TTab& tab : Tabs())
        out << tab.Caption << '\n';
}

void ListControls(TForm1& form, const std::string& caption, std::ostream& out)
{
    for (TControl* control : SettableControls(TabPage(form, caption)))
        ListControl(*control, out);
    for (TControl* control : SettableControls(form.Panel3))
        ListControl(*control, out);
}
