// Which handlers fire when control state changes, from code and from the user.
#include "ToolkitFixture.h"
#include "core/Errors.h"
#include "toolkit/Buttons.h"
#include "toolkit/Canvas.h"
#include "toolkit/Containers.h"
#include "toolkit/ControlView.h"
#include "toolkit/EditControls.h"
#include "toolkit/Form.h"
#include "toolkit/Grids.h"
#include "toolkit/Image.h"
#include "toolkit/ListControls.h"
#include "toolkit/PageControl.h"
#include "toolkit/RangeControls.h"
#include <functional>
#include <memory>

namespace {

TEST(ControlClassNames, EachControlReportsItsClassName)
{
    // The controls are held as TControl, so the name has to come from the object itself and not
    // from the type of the pointer.
    std::vector<std::pair<std::unique_ptr<TControl>, std::string>> cases;
    cases.emplace_back(std::make_unique<TEdit>(), "TEdit");
    cases.emplace_back(std::make_unique<TLabel>(), "TLabel");
    cases.emplace_back(std::make_unique<TMemo>(), "TMemo");
    cases.emplace_back(std::make_unique<TButton>(), "TButton");
    cases.emplace_back(std::make_unique<TBitBtn>(), "TBitBtn");
    cases.emplace_back(std::make_unique<TSpeedButton>(), "TSpeedButton");
    cases.emplace_back(std::make_unique<TCheckBox>(), "TCheckBox");
    cases.emplace_back(std::make_unique<TRadioGroup>(), "TRadioGroup");
    cases.emplace_back(std::make_unique<TComboBox>(), "TComboBox");
    cases.emplace_back(std::make_unique<TListBox>(), "TListBox");
    cases.emplace_back(std::make_unique<TTrackBar>(), "TTrackBar");
    cases.emplace_back(std::make_unique<TUpDown>(), "TUpDown");
    cases.emplace_back(std::make_unique<TProgressBar>(), "TProgressBar");
    cases.emplace_back(std::make_unique<TStringGrid>(), "TStringGrid");
    cases.emplace_back(std::make_unique<TImage>(), "TImage");
    cases.emplace_back(std::make_unique<TPageControl>(), "TPageControl");
    cases.emplace_back(std::make_unique<TTabSheet>(), "TTabSheet");
    cases.emplace_back(std::make_unique<TPanel>(), "TPanel");
    cases.emplace_back(std::make_unique<TGroupBox>(), "TGroupBox");
    cases.emplace_back(std::make_unique<TForm>(), "TForm");
    for (auto& [control, name] : cases)
        EXPECT_EQ(control->ClassName(), name);
}

TEST(ControlEvents, EditFiresOnChangeOnlyWhenItsTextChanges)
{
    TEdit edit;
    std::vector<std::string> seen;
    // The handler reads the text back from the edit, so the new text must already be stored when
    // OnChange is called.
    edit.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &edit);
        seen.push_back(edit.Text());
    };
    // Setting the same text again is silent. SetCaption changes the text of an edit just as
    // SetText does, and clearing it counts as a change.
    edit.SetText("12");
    edit.SetText("12");
    edit.SetCaption("13");
    edit.SetText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"12", "13", ""}));
}

TEST(ControlEvents, CheckBoxFiresOnClickWhenItsValueChangesFromCodeOrUser)
{
    TCheckBox box;
    int clicks = 0;
    box.OnClick = [&](TObject*) { ++clicks; };
    // A new box is unchecked, so this changes nothing and must not fire.
    box.SetChecked(false);
    EXPECT_EQ(clicks, 0);
    box.SetChecked(true);
    box.SetChecked(true);
    EXPECT_EQ(clicks, 1);
    // A user's click turns the box off and fires once. If the click and the change of value each
    // fired, the count would be 3.
    box.Click();
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(clicks, 2);
}

TEST(ControlEvents, RadioGroupFiresOnClickWhenItsIndexChanges)
{
    TRadioGroup group;
    group.Items().Assign({"Time", "Frequency"});
    int clicks = 0;
    group.OnClick = [&](TObject*) { ++clicks; };
    group.SetItemIndex(1);
    group.SetItemIndex(1);
    EXPECT_EQ(clicks, 1);
    group.SetItemIndex(5); // no such item: nothing selected
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(clicks, 2);
    // Nothing is selected any more at this point, so removing the items does not change the index
    // and fires nothing.
    group.Items().Clear();
    EXPECT_EQ(clicks, 2);
}

// One control with two ways to change it: fromCode must leave the counter at 0, byUser must then
// bring it to 1. The counter is a local of the test and has to outlive the case.
struct SilentCase {
    const char* name;
    std::function<void()> fromCode;
    std::function<void()> byUser;
    int* counter;
};

TEST(ControlEvents, SelectionPositionAndDownFireNothingFromCodeButDoFromTheUser)
{
    TComboBox combo;
    TListBox list;
    TTrackBar track;
    TSpeedButton speed;
    TPageControl pages;
    TTabSheet page1, page2;
    // The first sheet to get a parent becomes the active page, so activating page2 below is a real
    // change.
    page1.SetParent(&pages);
    page2.SetParent(&pages);
    combo.Items().Assign({"256", "512"});
    list.Items().Assign({"a.wav", "b.wav"});
    int comboChanges = 0, listClicks = 0, trackChanges = 0, speedClicks = 0, pageChanges = 0;
    // Both combo events add to the same counter, so a selection by the user may fire just one of
    // the two.
    combo.OnChange = [&](TObject*) { ++comboChanges; };
    combo.OnClick = [&](TObject*) { ++comboChanges; };
    list.OnClick = [&](TObject*) { ++listClicks; };
    track.OnChange = [&](TObject*) { ++trackChanges; };
    speed.OnClick = [&](TObject*) { ++speedClicks; };
    pages.OnChange = [&](TObject*) { ++pageChanges; };

    // Each fromCode leaves a state that byUser really changes: the list goes from 1 to 0, the
    // track bar from 7 to 3, the pages from page2 back to page1.
    std::vector<SilentCase> cases = {
        {"combo",
         [&] {
             combo.SetItemIndex(1);
             combo.SetText("256");
         },
         [&] { combo.Select(1); }, &comboChanges},
        {"list", [&] { list.SetItemIndex(1); }, [&] { list.Select(0); }, &listClicks},
        {"track", [&] { track.SetPosition(7); }, [&] { track.Move(3); }, &trackChanges},
        {"speed", [&] { speed.SetDown(true); }, [&] { speed.Click(); }, &speedClicks},
        {"pages", [&] { pages.SetActivePage(&page2); }, [&] { pages.Select(&page1); }, &pageChanges},
    };
    // fromCode has to run first, since the 0 is checked on a counter that byUser raises
    // afterwards.
    for (auto& c : cases) {
        c.fromCode();
        EXPECT_EQ(*c.counter, 0) << c.name;
        c.byUser();
        EXPECT_EQ(*c.counter, 1) << c.name;
    }
    // The user's actions must also have taken effect, not merely fired.
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.Text(), "512");
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(track.Position(), 3);
    EXPECT_EQ(pages.ActivePage(), &page1);
}

TEST(ControlEvents, ButtonClickFiresOnClick)
{
    TButton button;
    int clicks = 0;
    button.OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &button);
        ++clicks;
    };
    // A new caption is a change of state but no click.
    button.SetCaption("Convert");
    EXPECT_EQ(clicks, 0);
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST(ControlEvents, ResizeFiresOnlyWhenTheSizeChanges)
{
    TPanel panel;
    int resizes = 0;
    panel.OnResize = [&](TObject*) { ++resizes; };
    // The first size counts as one change. Moving the panel and setting the width it already has
    // add nothing, so the count stays 1 until the height changes.
    panel.SetBounds(0, 0, 100, 50);
    panel.SetLeft(10);
    panel.SetWidth(100);
    EXPECT_EQ(resizes, 1);
    panel.SetHeight(60);
    EXPECT_EQ(resizes, 2);
}

TEST(ComboBox, TextAndSelectionFollowEachOther)
{
    TComboBox combo;
    combo.Items().Assign({"6", "12", "24"});
    // Selecting an item copies its text. Setting a text looks it up in the list: "12" is item 1,
    // while "17" is not there and stays as free text with index -1.
    combo.SetItemIndex(2);
    EXPECT_EQ(combo.Text(), "24");
    combo.SetText("12");
    EXPECT_EQ(combo.ItemIndex(), 1);
    combo.SetText("17");
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "17");
    // Typed text is looked up in the same way, so "6" selects item 0.
    combo.Edit("6");
    EXPECT_EQ(combo.ItemIndex(), 0);
    // Item 0 is selected, so its new text shows in the box at once. Clearing the list then drops
    // the selection and the text together.
    combo.Items().SetString(0, "8");
    EXPECT_EQ(combo.Text(), "8");
    combo.Items().Clear();
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");

    TComboBox list;
    // This style takes no free text: an unknown entry empties the text as well, where the combo
    // above kept "17".
    list.SetStyle(csDropDownList);
    list.Items().Assign({"Add", "Multiply"});
    list.SetText("Multiply");
    EXPECT_EQ(list.ItemIndex(), 1);
    list.SetText("Divide");
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.Text(), "");
}

TEST(SpeedButton, GroupKeepsAtMostOneDown)
{
    TPanel panel;
    TSpeedButton a, b, loose;
    for (TSpeedButton* button : {&a, &b, &loose})
        button->SetParent(&panel);
    // Buttons a and b share a group number under one parent, so pressing one releases the other.
    a.SetGroupIndex(1);
    b.SetGroupIndex(1);
    a.Click();
    EXPECT_TRUE(a.Down());
    b.Click();
    EXPECT_TRUE(b.Down());
    EXPECT_FALSE(a.Down());
    b.Click(); // without AllowAllUp the last one stays down
    EXPECT_TRUE(b.Down());
    // With this set, a second click on the pressed button releases it and leaves the whole group
    // up.
    b.SetAllowAllUp(true);
    b.Click();
    EXPECT_FALSE(b.Down());
    // Pressed from code, so that the click on loose can be seen not to release a button of a group
    // it is not in.
    a.SetDown(true);
    loose.Click(); // no group: a click does not toggle
    EXPECT_FALSE(loose.Down());
    EXPECT_TRUE(a.Down());
}

TEST(UpDown, PositionIsWrittenIntoTheAssociatedEdit)
{
    TEdit edit;
    TUpDown spin;
    std::vector<std::string> changes;
    edit.OnChange = [&](TObject*) { changes.push_back(edit.Text()); };
    spin.SetMin(1);
    spin.SetMax(25);
    spin.SetAssociate(&edit); // an empty edit takes the position
    EXPECT_EQ(edit.Text(), "1");
    // 30 is cut to the maximum before it reaches the edit, which is why "30" is missing from the
    // changes listed at the end.
    spin.SetPosition(30);
    EXPECT_EQ(spin.Position(), 25);
    EXPECT_EQ(edit.Text(), "25");
    // The user typed a number, then clicks: the spinner starts from it.
    edit.SetText("7");
    int clicks = 0;
    spin.OnClick = [&](TObject*) { ++clicks; };
    // The edit says 7 while the spinner still stands at 25; the click starts from 7 and writes 8.
    spin.ClickButton(btNext);
    EXPECT_EQ(edit.Text(), "8");
    // A text that is no number: the spinner starts from its own position.
    edit.SetText("x");
    // "x" cannot be read, so the spinner goes from its own 8 to 7.
    spin.ClickButton(btPrev);
    EXPECT_EQ(edit.Text(), "7");
    EXPECT_EQ(clicks, 2);
    // Texts set on the edit and texts written by the spinner are both reported, in the order they
    // came.
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "25", "7", "8", "x", "7"}));
}

TEST(UpDown, AnEditWithADefaultNumberKeepsIt)
{
    TEdit shift, window;
    shift.SetText("-8");
    window.SetText("40");
    TUpDown shiftSpin, windowSpin;
    shiftSpin.SetMin(-250);
    shiftSpin.SetMax(250);
    // The number in the edit is taken over at this moment, so the range is set first. -8 lies
    // within -250 to 250 and is kept.
    shiftSpin.SetAssociate(&shift);
    EXPECT_EQ(shiftSpin.Position(), -8);
    EXPECT_EQ(shift.Text(), "-8");
    windowSpin.SetMin(1);
    windowSpin.SetMax(25);
    // 40 lies above the maximum, so the position becomes 25 and is written back into the edit.
    windowSpin.SetAssociate(&window);
    EXPECT_EQ(window.Text(), "25");
}

TEST(RangeControls, PositionsStayInsideTheirRange)
{
    TTrackBar track;
    track.SetMax(100);
    // Positions beyond either end are moved to that end and raise no error: 150 becomes 100, and
    // below -5 becomes 10.
    track.SetPosition(150);
    EXPECT_EQ(track.Position(), 100);
    track.SetMin(10);
    track.SetPosition(-5);
    EXPECT_EQ(track.Position(), 10);
    track.SetMax(5); // a max below min pulls min down with it
    EXPECT_EQ(track.Min(), 5);
    EXPECT_EQ(track.Position(), 5);
}

TEST(ProgressBar, ARangeBeyondSixteenBitsCountsFullyAndIsShownScaled)
{
    TProgressBar bar;
    bar.SetMin(0);
    bar.SetMax(200000);
    bar.SetStep(1);
    // Steps one at a time past 65535, where a counter of 16 bits would have wrapped.
    for (int i = 0; i < 150000; ++i)
        bar.StepIt();
    EXPECT_EQ(bar.Position(), 150000);
    // The full range is kept for counting and a scaled one for display: 150000 * 65535 / 200000 =
    // 49151. The product passes 32 bits, hence the LL in the next check.
    EXPECT_EQ(bar.DisplayMax(), 65535);
    EXPECT_EQ(bar.DisplayPosition(), 150000LL * 65535 / 200000);
    bar.SetPosition(300000);
    EXPECT_EQ(bar.Position(), 200000);
    // Lowering the maximum pulls the position down with it. A range of 100 fits in 16 bits, so the
    // display shows it unscaled.
    bar.SetMax(100);
    EXPECT_EQ(bar.Position(), 100);
    EXPECT_EQ(bar.DisplayPosition(), 100);
}

TEST(PageControl, PagesComeInCreationOrderAndOnlyItsOwnCanBeActive)
{
    TPageControl pages, other;
    TTabSheet fourie, musical, stray;
    fourie.SetCaption("Fourie");
    musical.SetCaption("Musical");
    fourie.SetParent(&pages);
    musical.SetParent(&pages);
    stray.SetParent(&other);
    ASSERT_EQ(pages.PageCount(), 2);
    EXPECT_EQ(pages.Pages(1), &musical);
    // The first page added becomes active without being selected.
    EXPECT_EQ(pages.ActivePage(), &fourie);
    EXPECT_EQ(musical.PageIndex(), 1);
    // A page of another control is ignored without an error, whereas an index past the end raises,
    // as the check of Pages(2) shows.
    pages.SetActivePage(&stray);
    EXPECT_EQ(pages.ActivePage(), &fourie);
    pages.SetActivePageIndex(1);
    EXPECT_EQ(pages.ActivePage()->Caption(), "Musical");
    EXPECT_THROW(pages.Pages(2), Exception);

    int changes = 0;
    pages.OnChange = [&](TObject*) { ++changes; };
    fourie.SetTabVisible(false);
    pages.Select(&fourie); // a hidden tab cannot be clicked
    EXPECT_EQ(changes, 0);
    // The hidden page keeps its place in the count, so "Musical" still has index 1.
    EXPECT_EQ(pages.ActivePageIndex(), 1);
}

TEST(ControlTree, ChildrenKeepCreationOrderAndSurviveEitherDestructionOrder)
{
    TForm form;
    TPanel panel;
    TEdit first, second;
    // No parent owns these controls: they are locals, and those declared last are destroyed first,
    // so children go before their parents here.
    panel.SetParent(&form);
    first.SetParent(&panel);
    second.SetParent(&panel);
    EXPECT_EQ(panel.Controls(), (std::vector<TControl*>{&first, &second}));
    EXPECT_EQ(second.ParentForm(), &form);
    {
        // Destroyed at the end of this block. It has to take itself off the panel's list and out
        // of the form's ActiveControl, or both would keep a pointer to a dead object.
        TEdit temporary;
        temporary.SetParent(&panel);
        temporary.SetFocus();
        EXPECT_EQ(form.ActiveControl(), &temporary);
        EXPECT_EQ(panel.ControlCount(), 3);
    }
    EXPECT_EQ(panel.ControlCount(), 2);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    // A new parent means a move: the edit leaves the panel and goes to the end of the form's list.
    first.SetParent(&form);
    EXPECT_EQ(form.Controls(), (std::vector<TControl*>{&panel, &first}));
    auto parent = std::make_unique<TPanel>();
    TLabel orphan;
    orphan.SetParent(parent.get());
    // The other order, with the parent gone first: the label lives on and its Parent is set to
    // null.
    parent.reset();
    EXPECT_EQ(orphan.Parent(), nullptr);
    EXPECT_EQ(orphan.ParentForm(), nullptr);
}

// Counts the calls a control makes to its view. destroyed holds an address to compare with; the
// object behind it is going away and must not be used through it.
class RecordingView : public TControlView {
public:
    void StateChanged(TControl*) override { ++changes; }
    void Repaint(TControl*) override { ++repaints; }
    void ControlDestroyed(TControl* control) override { destroyed = control; }
    int changes = 0;
    int repaints = 0;
    TControl* destroyed = nullptr;
};

TEST(ControlView, HearsOfStateChangesRepaintsAndDestruction)
{
    // Declared outside the block, so the view is still there when the image reports its
    // destruction.
    RecordingView view;
    TControl* address = nullptr;
    {
        TImage image;
        address = &image;
        image.SetBounds(0, 0, 20, 10);
        // Attached after SetBounds, so the sizing is not among the changes counted.
        image.SetView(&view);
        image.SetHint("Double click to view");
        // The same hint again is no change and is not reported.
        image.SetHint("Double click to view");
        EXPECT_EQ(view.changes, 1);
        image.SetEnabled(false);
        EXPECT_EQ(view.changes, 2);
        EXPECT_EQ(view.repaints, 0);
        // Drawing asks for a repaint, which the state changes above did not. How many repaints one
        // fill causes is left open.
        image.Canvas()->FillRect(Rect(0, 0, 5, 5));
        EXPECT_GE(view.repaints, 1);
        // No picture was loaded, so the one drawn on has the size of the control.
        EXPECT_EQ(image.Picture().Width(), 20);
        EXPECT_EQ(image.Picture().Height(), 10);
    }
    EXPECT_EQ(view.destroyed, address);
}

TEST(StringGrid, CellsSurviveResizingAndOnlyUserEditsFire)
{
    TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(3);
    grid.SetCell(1, 2, "0.50");
    grid.SetCell(0, 0, "Offset");
    // Cells keep their column and row as the grid grows from 3 rows to 12, and the new ones are
    // empty.
    grid.SetRowCount(12);
    EXPECT_EQ(grid.Cells(1, 2), "0.50");
    EXPECT_EQ(grid.Cells(0, 0), "Offset");
    EXPECT_EQ(grid.Cells(1, 11), "");
    // With two columns the last valid index is 1. Reading and writing outside the grid both raise.
    EXPECT_THROW(grid.Cells(2, 0), Exception);
    EXPECT_THROW(grid.SetCell(0, -1, "x"), Exception);

    int edits = 0;
    grid.OnSetEditText = [&](TObject*, int col, int row, const std::string& value) {
        ++edits;
        EXPECT_EQ(col, 1);
        EXPECT_EQ(row, 4);
        EXPECT_EQ(value, "0.7");
    };
    // Silent, because it comes from code. Had it fired, the handler would also have failed on
    // "0.6".
    grid.SetCell(1, 4, "0.6");
    grid.EditCell(1, 4, "0.7");
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(grid.Cells(1, 4), "0.7");
}

TEST(Memo, TextAndLinesFollowEachOther)
{
    TMemo memo;
    // A line may end in CR LF or in LF alone, and neither character is kept in the lines.
    memo.SetText("Tonalux\r\nturns pictures\ninto sounds");
    EXPECT_EQ(memo.Lines().Items(), (std::vector<std::string>{"Tonalux", "turns pictures", "into sounds"}));
    // A change made through Lines shows in Text, where the lines are joined by a plain LF.
    memo.Lines().Delete(0);
    EXPECT_EQ(memo.Text(), "turns pictures\ninto sounds");
}

TEST(Strings, IndexesOutsideTheListThrow)
{
    TStrings items;
    items.Add("a");
    EXPECT_THROW(items[1], Exception);
    EXPECT_THROW(items.Delete(-1), Exception);
    // With one item, index 1 is out of range for reading but valid for Insert, where it appends.
    items.Insert(1, "b");
    EXPECT_EQ(items.IndexOf("b"), 1);
    EXPECT_EQ(items.IndexOf("c"), -1);
}

} // namespace
