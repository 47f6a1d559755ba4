// Actions and menus: what runs, what stays disabled, which key finds which
// action, and entries that rebuild their own menu while they run.
#include "toolkit/Menus.h"
#include "toolkit/Buttons.h"
#include "toolkit/Form.h"
#include "toolkit/PageControl.h"
#include <gtest/gtest.h>

namespace {

// Exercises actions and the menus and forms that lead to them. An action holds the handler, the
// enabled and checked state and the key; a menu entry refers to it, and a form searches its menu
// for the action that owns a pressed key. Other tests click entries whose handlers refill the menu
// they belong to, and ask whether a button is in sight given its pages and parents.
TEST(ActionTest, RunsOnlyWhileEnabledAndTurnsItsCheckOver)
{
    TAction action;
    int runs = 0;
    action.OnExecute = [&](TObject*) { ++runs; };
    EXPECT_TRUE(action.Execute());
    action.SetEnabled(false);
    EXPECT_FALSE(action.Execute());
    EXPECT_EQ(runs, 1);

    // EnabledWhen decides over the action's own state.
    bool buttonEnabled = true;
    action.EnabledWhen = [&] { return buttonEnabled; };
    // The action is still switched off by SetEnabled(false), yet it runs because EnabledWhen says
    // true. That is the second and last run counted.
    EXPECT_TRUE(action.Execute());
    // The callback holds the variable by reference and is asked again each time, so no call is
    // needed to tell the action.
    buttonEnabled = false;
    EXPECT_FALSE(action.Enabled());
    EXPECT_FALSE(action.Execute());
    EXPECT_EQ(runs, 2);

    TAction loop;
    loop.SetCheckable(true);
    // There is no OnExecute here: running a checkable action turns its check over even without a
    // handler.
    loop.Execute();
    EXPECT_TRUE(loop.Checked());
    loop.Execute();
    EXPECT_FALSE(loop.Checked());
}

TEST(ShortCutTest, KeysAreWrittenAsMenusShowThem)
{
    struct Case {
        TShortCut key;
        const char* text;
    };
    // The fields are the key, then Ctrl, then Shift, and those left out are false. In "Ctrl++" the
    // second plus is the key itself, and an empty shortcut gives an empty text.
    for (const Case& c :
         {Case{{'O', true}, "Ctrl+O"}, Case{{'S', true, true}, "Ctrl+Shift+S"}, Case{{VK_RETURN, true}, "Ctrl+Return"},
          Case{{VK_SPACE}, "Space"}, Case{{VK_F1}, "F1"}, Case{{VK_ESCAPE}, "Esc"}, Case{{VK_OEM_PLUS, true}, "Ctrl++"},
          Case{{VK_OEM_MINUS, true}, "Ctrl+-"}, Case{{'0', true}, "Ctrl+0"},
          Case{{VK_TAB, true, true}, "Ctrl+Shift+Tab"}, Case{{}, ""}})
        EXPECT_EQ(ShortCutText(c.key), c.text);
}

TEST(MenuTest, AFormFindsTheActionOfAKeyAndRunsItWhenEnabled)
{
    TForm form;
    TMainMenu menu;
    TAction save, saveAs, undo;
    // These two keys differ only in Shift, so a search that ignored the modifiers would run the
    // wrong action. A plain S, without Ctrl, must find nothing.
    save.SetShortCut({'S', true});
    saveAs.SetShortCut({'S', true, true});
    undo.SetShortCut({'Z', true});
    undo.SetEnabled(false);
    std::string ran;
    save.OnExecute = [&](TObject*) { ran += "save "; };
    saveAs.OnExecute = [&](TObject*) { ran += "saveAs "; };
    undo.OnExecute = [&](TObject*) { ran += "undo "; };
    TMenuItem& file = menu.AddSubmenu("&File");
    file.Add(save);
    file.AddSeparator();
    // Save as sits one level deeper, so both the key search and Actions() have to go down into
    // submenus.
    file.AddSubmenu("&More").Add(saveAs);
    menu.AddSubmenu("&Edit").Add(undo);
    EXPECT_FALSE(form.PressShortCut({'S', true})) << "no menu, no keys";
    form.Menu = &menu;

    EXPECT_TRUE(form.PressShortCut({'S', true, true}));
    EXPECT_TRUE(form.PressShortCut({'S', true}));
    // The result says that the key belongs to an action, not that something ran: "undo " never
    // reaches the string checked below.
    EXPECT_TRUE(form.PressShortCut({'Z', true})) << "a disabled action still owns its key";
    EXPECT_FALSE(form.PressShortCut({'S'}));
    EXPECT_EQ(ran, "saveAs save ");
    // Actions come in menu order, with a submenu's actions at its own place; separators and
    // submenu entries add none.
    EXPECT_EQ(menu.Actions(), (std::vector<TAction*>{&save, &saveAs, &undo}));
    EXPECT_TRUE(file.Items()[1]->IsSeparator());
    EXPECT_TRUE(file.Find("&More")->IsSubmenu());
    EXPECT_FALSE(menu.AddSubmenu("&Empty").Enabled()) << "an empty submenu offers nothing";
}

TEST(MenuTest, AnEntryMayRebuildItsOwnMenuWhileItRuns)
{
    TMainMenu menu;
    TMenuItem& recent = menu.AddSubmenu("Recent");
    std::vector<std::string> opened;
    // The type is spelled out because the lambda calls itself through this variable, which auto
    // would not allow.
    std::function<void(const std::vector<std::string>&)> fill = [&](const std::vector<std::string>& files) {
        // When a handler calls fill, this removes the entry being clicked while its handler is
        // still running.
        recent.Clear();
        for (const std::string& file : files)
            recent.Add(file, [&, file](TObject*) {
                opened.push_back(file);
                fill({file, "older"});
            });
    };
    fill({"a", "b"});
    // Entry 1 is "b", so the menu becomes {"b", "older"}. The click on entry 0 below then opens
    // "b" a second time.
    recent.Items()[1]->Click();
    ASSERT_EQ(recent.Items().size(), 2u);
    EXPECT_EQ(recent.Items()[0]->Caption(), "b");
    recent.Items()[0]->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"b", "b"}));
}

TEST(ShowingTest, AButtonIsInSightOnlyOnTheActivePageOfVisibleParents)
{
    TForm form;
    TPageControl pages;
    TTabSheet first, second;
    TButton onFirst, onSecond, hidden;
    // The parents form a chain from button to sheet to page control to form, and a break anywhere
    // in it takes the button out of sight.
    pages.SetParent(&form);
    first.SetParent(&pages);
    second.SetParent(&pages);
    onFirst.SetParent(&first);
    onSecond.SetParent(&second);
    hidden.SetParent(&first);
    hidden.SetVisible(false);
    pages.SetActivePage(&first);
    EXPECT_TRUE(IsShowing(onFirst)) << "the form itself need not be shown yet";
    EXPECT_FALSE(IsShowing(onSecond));
    EXPECT_FALSE(IsShowing(hidden));
    pages.SetActivePage(&second);
    EXPECT_FALSE(IsShowing(onFirst));
    EXPECT_TRUE(IsShowing(onSecond));
    // The second sheet is still the active page, but its hidden parent now hides the button as
    // well.
    pages.SetVisible(false);
    EXPECT_FALSE(IsShowing(onSecond));
}

} // namespace
