/*
 * Turns a tab caption and NAME=VALUE pairs into changes on the main form. The caption selects a
 * page, each name is resolved to a control, and the control's parent chain shows which tab holds
 * it. A change is dispatched only once that tab has been compared with the selected page.
 */
#include "cli/TabPages.h"

#include "cli/ControlValues.h"
#include "cli/UsageError.h"
#include "toolkit/Application.h"
#include "ui/tlmain.h"

TTabSheet& TabPage(TForm1& form, const std::string& caption)
{
    std::string known;
    for (int i = 0; i < form.PageControl1.PageCount(); ++i) {
        TTabSheet* page = form.PageControl1.Pages(i);
        if (page->Caption() == caption)
            return *page;
        known += (i ? ", \"" : "\"") + page->Caption() + "\"";
    }
    throw TUsageError("unknown tab \"" + caption + "\" (the tabs are " + known + ")");
}

const TTabSheet* TabOf(const TForm1& form, const TControl& control)
{
    // The climb starts at the control itself, so a page counts as its own tab. Sheets of another
    // page control are passed over and the climb goes on.
    for (const TControl* c = &control; c; c = c->Parent()) {
        const auto* page = dynamic_cast<const TTabSheet*>(c);
        if (page && page->PageControl() == &form.PageControl1)
            return page;
    }
    return nullptr;
}

void ApplyAssignments(TForm1& form, const TTabSheet& page,
                      const std::vector<std::pair<std::string, std::string>>& assignments)
{
    for (const auto& [name, value] : assignments) {
        TControl* control = FindControl(form, name);
        if (!control)
            throw TUsageError("unknown control \"" + name + "\"");
        const TTabSheet* owner = TabOf(form, *control);
        // A null owner is accepted: a control outside the tabs can be set with any page.
        if (owner && owner != &page)
            throw TUsageError(name + " is a control of the \"" + owner->Caption() + "\" tab, not of \"" +
                              page.Caption() + "\"");
        // Changes run one by one, so those before a bad assignment have already taken effect when
        // it throws.
        Application->Dispatch(ChangeTo(*control, value));
    }
}
