#include "cli/TabPages.h"

#include "cli/UsageError.h"
#include "ui/tlmain.h"

TTabSheet& TabPage(TForm1& form, const std::string& caption)
{
    std::string known;
    for (int i = 0; i < form.PageControl1.PageCount(); ++i) {
        TTabSheet* page = form.PageControl1.Pages(i);
        if (page->Caption() == caption) return *page;
        known += (i ? ", \"" : "\"") + page->Caption() + "\"";
    }
    throw TUsageError("unknown tab \"" + caption + "\" (the tabs are " + known + ")");
}

const TTabSheet* TabOf(const TForm1& form, const TControl& control)
{
    for (const TControl* c = &control; c; c = c->Parent()) {
        const auto* page = dynamic_cast<const TTabSheet*>(c);
        if (page && page->PageControl() == &form.PageControl1) return page;
    }
    return nullptr;
}
