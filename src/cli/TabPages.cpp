/*
 * Finds a tab by a linear search, gathering the captions it passes so that a failed search can
 * list them all.
 */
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
