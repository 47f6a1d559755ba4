// The list box's selection, with one or several selected items.
#include "core/Errors.h"
#include "toolkit/ControlView.h"
#include "toolkit/ListControls.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

// The items selected, as the view would read them.
std::vector<int> SelectedItems(const TListBox& list)
{
    // Rows are asked in ascending order, so the expected lists below are in row order, whatever
    // order the items were selected in.
    std::vector<int> selected;
    for (int i = 0; i < list.Items().Count(); ++i)
        if (list.Selected(i))
            selected.push_back(i);
    return selected;
}

// Each test gets a fresh list of four items, rows 0 to 3, and a click count of 0. The count tells
// a selection made by the user, which fires OnClick, from one made by code.
struct ListBoxFixture : ::testing::Test {
    ListBoxFixture()
    {
        list.Items().Assign({"a.wav", "b.wav", "c.wav", "d.wav"});
        list.OnClick = [this](TObject*) { ++clicks; };
    }
    TListBox list;
    int clicks = 0;
};

TEST_F(ListBoxFixture, SeveralItemsStaySelectedOnlyWithMultiSelect)
{
    struct Case {
        bool multi;
        std::vector<int> selected;
        int selCount;
        int itemIndex;
    };
    // Items 1 and 3 selected from code, in that order; with MultiSelect that moves no focus.
    for (const Case& c : {Case{true, {1, 3}, 2, -1}, Case{false, {3}, 1, 3}}) {
        // Both rounds share one list, and the first leaves item 1 selected. Setting the mode and
        // clearing the item index give the second round a clean start.
        list.SetMultiSelect(c.multi);
        list.SetItemIndex(-1);
        list.SetSelected(1, true);
        // With MultiSelect this adds item 3 to item 1. Without it item 3 replaces item 1 and also
        // becomes the item index.
        list.SetSelected(3, true);
        EXPECT_EQ(SelectedItems(list), c.selected) << c.multi;
        EXPECT_EQ(list.SelCount(), c.selCount) << c.multi;
        EXPECT_EQ(list.ItemIndex(), c.itemIndex) << c.multi;
        list.SetSelected(3, false);
        EXPECT_FALSE(list.Selected(3)) << c.multi;
    }
    // None of the calls above came from the user, so OnClick must not have fired.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListBoxFixture, ItemIndexSelectsItsItemAloneAndOtherChangesKeepOnlyIt)
{
    list.SetMultiSelect(true);
    list.SetSelected(0, true);
    list.SetSelected(2, true);
    list.SetItemIndex(3);
    EXPECT_EQ(SelectedItems(list), std::vector<int>{3});

    // The second argument is the focused row. Adding an item to the list keeps only that row
    // selected, so {0, 1, 3} with focus 1 shrinks to {1}.
    list.SelectItems({0, 1, 3}, 1);
    list.Items().Add("e.wav");
    EXPECT_EQ(SelectedItems(list), std::vector<int>{1});

    list.SelectItems({0, 2}, 2);
    // Leaving MultiSelect keeps the focused row 2 and drops row 0. Turning it on again does not
    // bring row 0 back.
    list.SetMultiSelect(false);
    EXPECT_EQ(SelectedItems(list), std::vector<int>{2});
    list.SetMultiSelect(true);
    EXPECT_EQ(SelectedItems(list), std::vector<int>{2});

    list.Items().Clear();
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST_F(ListBoxFixture, TheUsersSelectionFiresOnClickAndIgnoresRowsThatAreNoItems)
{
    list.SetMultiSelect(true);
    // Rows 7 and -1 are dropped without an exception, unlike in SetSelected. The whole selection
    // counts as one click, not one for each row.
    list.SelectItems({0, 2, 7, -1}, 2);
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{0, 2}));
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    list.Select(1);
    EXPECT_EQ(SelectedItems(list), std::vector<int>{1});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ListBoxFixture, DeleteSelectedTakesEverySelectedItemAndLeavesNoneSelected)
{
    struct Case {
        bool multi;
        std::vector<int> select;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases = {
        {true, {0, 2, 3}, {"b.wav"}},
        {true, {0, 1, 2, 3}, {}},
        {true, {}, {"a.wav", "b.wav", "c.wav", "d.wav"}},
        {false, {2}, {"a.wav", "b.wav", "d.wav"}},
        {false, {}, {"a.wav", "b.wav", "c.wav", "d.wav"}},
    };
    for (const Case& c : cases) {
        list.SetMultiSelect(c.multi);
        // The case before has deleted items, so the four names are put back each time.
        list.Items().Assign({"a.wav", "b.wav", "c.wav", "d.wav"});
        list.SetItemIndex(-1);
        for (int i : c.select)
            list.SetSelected(i, true);
        // Rows move up as items go: once row 0 is deleted, "c.wav" is at row 1, no longer at 2.
        // The case {0, 2, 3} fails if the old row numbers are used from the top down.
        list.DeleteSelected();
        EXPECT_EQ(list.Items().Items(), c.left) << c.multi << " " << c.select.size();
        EXPECT_EQ(list.SelCount(), 0);
        EXPECT_EQ(list.ItemIndex(), -1);
    }
}

TEST_F(ListBoxFixture, SelectedOfARowThatIsNoItemThrows)
{
    for (bool multi : {false, true}) {
        list.SetMultiSelect(multi);
        // Row 4 is one past the last of the four items. Row -1 is refused here too, although
        // SetItemIndex takes it to mean no item.
        EXPECT_THROW(list.Selected(4), Exception);
        EXPECT_THROW(list.SetSelected(-1, true), Exception);
    }
}

// The view hears of every change of the selection, so that it can follow.
TEST_F(ListBoxFixture, EveryChangeOfTheSelectionReachesTheView)
{
    // Only StateChanged counts, so a step that merely repaints the view does not pass.
    struct CountingView : TControlView {
        void StateChanged(TControl*) override { ++changes; }
        void Repaint(TControl*) override {}
        void ControlDestroyed(TControl*) override {}
        int changes = 0;
    } view;
    list.SetMultiSelect(true);
    list.SetView(&view);
    // The steps build on each other: {1}, {1, 2}, {2}, then nothing. Each one changes the
    // selection, so each one has something to report; reordering them could turn one into a step
    // without a change.
    const std::vector<std::function<void()>> steps = {
        [&] { list.SetSelected(1, true); }, [&] { list.SetSelected(2, true); }, [&] { list.SelectItems({2}, 2); },
        [&] { list.SetSelected(2, false); }};
    for (const auto& step : steps) {
        const int before = view.changes;
        step();
        // One change may send more than one notice, so the test asks only for an increase.
        EXPECT_GT(view.changes, before);
    }
    // The view is a local that is destroyed before the fixture's list, so it must be detached or
    // the list would be left with a dangling pointer.
    list.SetView(nullptr);
}

} // namespace
