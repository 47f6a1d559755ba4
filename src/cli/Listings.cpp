#include "cli/Listings.h"

#include "cli/ControlValues.h"
#include "cli/TabPages.h"
#include "ui/tlmain.h"

namespace {

void ListControl(const TControl& control, std::ostream& out)
{
    out << control.Name() << '\t' << control.ClassName() << '\t' << ControlValue(control);
    const std::vector<std::string> items = ControlItems(control);
    if (!items.empty()) {
        out << '\t';
        for (std::size_t i = 0; i < items.size(); ++i)
            out << (i ? " | " : "") << items[i];
    }
    out << '\n';
}

} // namespace

void ListTabs(const TForm1& form, std::ostream& out)
{
    for (int i = 0; i < form.PageControl1.PageCount(); ++i)
        out << form.PageControl1.Pages(i)->Caption() << '\n';
}

void ListControls(TForm1& form, const std::string& caption, std::ostream& out)
{
    for (TControl* control : SettableControls(TabPage(form, caption)))
        ListControl(*control, out);
    for (TControl* control : SettableControls(form.Panel3))
        ListControl(*control, out);
}
