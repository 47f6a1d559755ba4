/*
 * Checks how TSettings carries the state of toolkit controls to an ini file and back. The fixture
 * holds one set of controls in a known start state, and the tests either write them out and
 * compare the file text, or place a file with Given and read it into them. The control's name is
 * the key and the caller passes the section. Handler counters show which reads count as a user's
 * change, and the scripted platform collects the messages shown on the way. Stored values that a
 * control cannot take must leave it as it was.
 */
#include "settings/TSettings.h"

#include "support/TempFolder.h"
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "support/ScriptedPlatform.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

#include <gtest/gtest.h>

namespace {

// One control of every kind that can be stored, plus one that cannot, each
// counting the handler calls it gets.
class TSettingsControlsTest : public ::testing::Test {
protected:
    TScriptedPlatform platform;
    // The order of these three members matters: path is built from folder, and store from path, so
    // each must be initialised before the next.
    TempFolder folder;
    std::string path = folder.Path("tonalux.ini");
    TSettings store{"Common", path};

    TCheckBox check;
    TEdit edit;
    TComboBox combo;
    TRadioGroup radio;
    TTrackBar bar;
    TSpeedButton button;
    TLabel label;
    int checkClicks = 0, editChanges = 0, comboChanges = 0, radioClicks = 0, barChanges = 0, buttonClicks = 0;

    // The order here is the order in which the keys land in a newly written file. The label is
    // left out because it has no stored form and would raise a message.
    std::vector<TControl*> All() { return {&check, &edit, &combo, &radio, &bar, &button}; }

    void SetUp() override
    {
        SetPlatform(&platform);
        check.SetName("FourieLog");
        edit.SetName("FourieRange");
        combo.SetName("FourieSizes");
        radio.SetName("ModeRadio");
        bar.SetName("ThreadFreqBar");
        button.SetName("SpeedButton1");
        label.SetName("PauseLabel");
        // Six sizes make 5 the last valid index of the combo box, while the radio group below has
        // two items and so takes 0 or 1. The table of stored values further down relies on both
        // limits.
        combo.Items().Assign({"32", "64", "128", "256", "512", "1024"});
        radio.Items().Assign({"Loop", "Add silence"});
        check.SetChecked(true);
        edit.SetText("120");
        combo.SetItemIndex(5);
        radio.SetItemIndex(0);
        bar.SetPosition(5);
        button.SetDown(true);
        // The handlers are attached after the start values are set, so the setters above leave the
        // counters at zero.
        check.OnClick = [this](TObject*) { ++checkClicks; };
        edit.OnChange = [this](TObject*) { ++editChanges; };
        combo.OnChange = [this](TObject*) { ++comboChanges; };
        radio.OnClick = [this](TObject*) { ++radioClicks; };
        bar.OnChange = [this](TObject*) { ++barChanges; };
        button.OnClick = [this](TObject*) { ++buttonClicks; };
    }
    // The platform is a member of the fixture, so the global pointer to it is cleared before it is
    // destroyed.
    void TearDown() override { SetPlatform(nullptr); }

    void Given(const std::string& text) { TempFolder::Write(path, text); }
};

TEST_F(TSettingsControlsTest, WriteGroupStoresEachKindInItsOrder)
{
    // No file exists yet, so this write also creates it, with the keys in the order of All.
    store.WriteGroup(All(), "Fourie");
    EXPECT_EQ(
        TempFolder::Read(path),
        "[Fourie]\nFourieLog=yes\nFourieRange=120\nFourieSizes=5\nModeRadio=0\nThreadFreqBar=5\nSpeedButton1=1\n");

    // The second round writes through WriteControl one by one and must replace the values in
    // place, keeping the order. It also covers the edge values: an empty text gives a bare
    // "FourieRange=", and a combo box with no selection gives -1.
    check.SetChecked(false);
    edit.SetText("");
    combo.SetItemIndex(-1);
    radio.SetItemIndex(1);
    bar.SetPosition(0);
    button.SetDown(false);
    for (TControl* control : All())
        store.WriteControl(control, "Fourie");
    EXPECT_EQ(TempFolder::Read(path),
              "[Fourie]\nFourieLog=no\nFourieRange=\nFourieSizes=-1\nModeRadio=1\nThreadFreqBar=0\nSpeedButton1=0\n");
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(TSettingsControlsTest, ReadGroupSetsEachKindAndRunsOnlyTheUserChangeHandlers)
{
    Given("[Fourie]\nFourieLog=no\nFourieRange=90\nFourieSizes=2\nModeRadio=1\nThreadFreqBar=8\nSpeedButton1=0\n");
    // The section is asked for in lower case on purpose, since section names match without regard
    // to case.
    store.ReadGroup(All(), "fourie");
    EXPECT_FALSE(check.Checked());
    EXPECT_EQ(edit.Text(), "90");
    EXPECT_EQ(combo.ItemIndex(), 2);
    EXPECT_EQ(combo.Text(), "128");
    EXPECT_EQ(radio.ItemIndex(), 1);
    EXPECT_EQ(bar.Position(), 8);
    EXPECT_FALSE(button.Down());
    // Reading runs the handlers of the check box, the edit and the radio group once each. The
    // combo box, the track bar and the button change silently.
    EXPECT_EQ(checkClicks, 1);
    EXPECT_EQ(editChanges, 1);
    EXPECT_EQ(radioClicks, 1);
    EXPECT_EQ(comboChanges + barChanges + buttonClicks, 0);

    // The same values again change nothing and run nothing.
    store.ReadGroup(All(), "Fourie");
    // The sum is still the one call each from the first read, so the second read added none.
    EXPECT_EQ(checkClicks + editChanges + radioClicks, 3);
}

TEST_F(TSettingsControlsTest, MissingKeysLeaveEveryControlAsItIs)
{
    Given("[Fourie]\nOther=1\n");
    store.ReadGroup(All(), "Fourie");
    EXPECT_TRUE(check.Checked());
    EXPECT_EQ(edit.Text(), "120");
    EXPECT_EQ(combo.ItemIndex(), 5);
    EXPECT_EQ(radio.ItemIndex(), 0);
    EXPECT_EQ(bar.Position(), 5);
    EXPECT_TRUE(button.Down());
    EXPECT_EQ(checkClicks + editChanges + radioClicks, 0);
}

TEST_F(TSettingsControlsTest, OnlyYesAndNoSetACheckBox)
{
    // Both start states are tried, because a value wrongly taken as "yes" would go unnoticed on a
    // box that is already checked.
    for (const bool before : {true, false})
        for (const char* stored : {"Yes", "YES", "1", "true", " yes?", ""}) {
            check.SetChecked(before);
            Given(std::string("[Fourie]\nFourieLog=") + stored + "\n");
            store.ReadControl(&check, "Fourie");
            EXPECT_EQ(check.Checked(), before) << "'" << stored << "' keeps the default";
        }
    // Spaces around the key and the value are dropped before the comparison, so " no " counts as
    // "no".
    Given("[Fourie]\nFourieLog = no \n");
    store.ReadControl(&check, "Fourie");
    EXPECT_FALSE(check.Checked());
    Given("[Fourie]\nFourieLog = yes \n");
    store.ReadControl(&check, "Fourie");
    EXPECT_TRUE(check.Checked());
}

// A stored number that names no item or lies outside the control's range,
// or a text that is no whole number, leaves the control at its default.
TEST_F(TSettingsControlsTest, AValueTheControlCannotShowLeavesItsDefault)
{
    struct Case {
        const char* stored;
        int index, radioIndex, position;
        bool down;
    };
    // Each stored text goes to all four controls at once. With "2" the combo box moves to index 2
    // and the bar to 2, but the radio group has no third item and stays at 0. "11" is past the end
    // of the bar as well, and "99999999999" does not fit an int. The button starts down, so its
    // column shows a change only for "0".
    const Case cases[] = {
        {"3", 3, 0, 3, true},  {" 1 ", 1, 1, 1, true}, {"0", 0, 0, 0, false},          {"999", 5, 0, 5, true},
        {"-1", 5, 0, 5, true}, {"2", 2, 0, 2, true},   {"3 (256)", 5, 0, 5, true},     {"abc", 5, 0, 5, true},
        {"", 5, 0, 5, true},   {"11", 5, 0, 5, true},  {"99999999999", 5, 0, 5, true},
    };
    for (const Case& c : cases) {
        combo.SetItemIndex(5);
        radio.SetItemIndex(0);
        bar.SetPosition(5);
        button.SetDown(true);
        const std::string v = c.stored;
        Given("[Fourie]\nFourieSizes=" + v + "\nModeRadio=" + v + "\nThreadFreqBar=" + v + "\nSpeedButton1=" + v +
              "\n");
        store.ReadGroup({&combo, &radio, &bar, &button}, "Fourie");
        EXPECT_EQ(combo.ItemIndex(), c.index) << "'" << v << "'";
        EXPECT_EQ(combo.Text(), combo.Items()[c.index]) << "'" << v << "'";
        EXPECT_EQ(radio.ItemIndex(), c.radioIndex) << "'" << v << "'";
        EXPECT_EQ(bar.Position(), c.position) << "'" << v << "'";
        EXPECT_EQ(button.Down(), c.down) << "'" << v << "'";
    }

    // A typed size is stored as -1 and comes back as the default.
    combo.Edit("20000");
    store.WriteControl(&combo, "Model");
    combo.SetItemIndex(5);
    store.ReadControl(&combo, "Model");
    EXPECT_EQ(combo.ItemIndex(), 5);
    EXPECT_EQ(combo.Text(), "1024");
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(TSettingsControlsTest, AnUnknownKindShowsItsNameAndIsNeitherReadNorWritten)
{
    label.SetCaption("Random rest, s");
    store.WriteGroup({&edit, &label, &bar}, "Misc");
    EXPECT_EQ(TempFolder::Read(path), "[Misc]\nFourieRange=120\nThreadFreqBar=5\n");
    // The write shows one message for the label, naming its type, and still stores the controls
    // before and after it.
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_EQ(platform.Messages[0].Text, "TLabel");

    // The file does hold a key with the label's name, so an unchanged caption shows that the read
    // passes over the label rather than finding nothing.
    Given("[Misc]\nPauseLabel=changed\nFourieRange=60\n");
    store.ReadGroup({&label, &edit}, "Misc");
    EXPECT_EQ(label.Caption(), "Random rest, s");
    EXPECT_EQ(edit.Text(), "60");
    ASSERT_EQ(platform.Messages.size(), 2u);
    EXPECT_EQ(platform.Messages[1].Text, "TLabel");
}

} // namespace
