// The main window's keys: the common buttons' actions and the tab order.
#include "ui/tlmain.h"

namespace {

// A click on button, as far as it is enabled.
void ClickIfEnabled(TButton& button)
{
    if (button.Enabled())
        button.Click();
}

// The next page with a visible tab after the active one, step 1 or -1, round.
void SelectNeighbour(TPageControl& pages, int step)
{
    const int count = pages.PageCount();
    if (count == 0)
        return;
    int index = pages.ActivePageIndex();
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (pages.Pages(index)->TabVisible()) {
            pages.Select(pages.Pages(index));
            return;
        }
    }
}

} // namespace

void TForm1::BindKeys()
{
    ShortCuts = {
        {{'O', true}, [this] { ClickIfEnabled(LoadBtn); }},
        {{'S', true}, [this] { ClickIfEnabled(SaveBtn); }},
        {{VK_RETURN, true}, [this] { ClickIfEnabled(RenderBtn); }},
        {{VK_SPACE}, [this] { ClickIfEnabled(PlayBtn); }},
        {{VK_F1}, [this] { ClickIfEnabled(AboutBtn); }},
        {{'Q', true}, [this] { ClickIfEnabled(ExitBtn); }},
        {{VK_TAB, true}, [this] { SelectNeighbour(PageControl1, 1); }},
        {{VK_TAB, true, true}, [this] { SelectNeighbour(PageControl1, -1); }},
        {{'Z', true}, [this] { Undo(); }},
        {{'Z', true, true}, [this] { Redo(); }},
    };
}
