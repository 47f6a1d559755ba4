// File dialogs: the filter text, scripted choices, multiple selection, default extension.
#include "ToolkitFixture.h"
#include "support/TempFolder.h"
#include "toolkit/Dialogs.h"

#include <fstream>

namespace {

// Checks how a dialog splits its filter string and how Execute turns scripted answers into
// FileName and Files. The tests push answers to the fixture's platform before they call Execute,
// and each call takes the next answer in the order pushed. With no answer left, Execute returns
// false as if cancelled. The platform also keeps a record of each dialog run, which the tests read
// back afterwards.
TEST(FileDialogFilter, SplitsIntoDescriptionsAndPatterns)
{
    TOpenDialog dialog;
    // Parts between bars alternate between a description and its patterns, and the patterns split
    // again at semicolons. The fifth part, "Dangling", has no patterns after it, so five parts
    // give two entries.
    dialog.Filter = "Pictures (*.bmp;*.jpg)|*.bmp;*.jpg|Sounds (*.wav)|*.wav|Dangling";
    auto entries = dialog.FilterEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Description, "Pictures (*.bmp;*.jpg)");
    EXPECT_EQ(entries[0].Patterns, (std::vector<std::string>{"*.bmp", "*.jpg"}));
    EXPECT_EQ(entries[1].Patterns, (std::vector<std::string>{"*.wav"}));
    dialog.Filter.clear();
    EXPECT_TRUE(dialog.FilterEntries().empty());
}

using FileDialogs = ToolkitTest;

TEST_F(FileDialogs, ScriptedChoicesAndCancel)
{
    TSaveDialog save;
    save.Title = "Save result";
    save.DefaultExt = "bmp";
    platform.PushFile("/tmp/out");
    platform.PushFile("/tmp/out.wav");
    platform.PushCancel();
    ASSERT_TRUE(save.Execute());
    // DefaultExt fills in only a missing extension: "/tmp/out" becomes "/tmp/out.bmp", while
    // "/tmp/out.wav" keeps its own although the default is bmp.
    EXPECT_EQ(save.FileName, "/tmp/out.bmp");
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/tmp/out.wav");
    EXPECT_FALSE(save.Execute());
    EXPECT_FALSE(save.Execute()); // no script left: the user cancels
    // Four calls leave four records: cancelled runs are recorded too, even the one that found no
    // script.
    ASSERT_EQ(platform.Dialogs.size(), 4u);
    EXPECT_EQ(platform.Dialogs[0].ClassName, "TSaveDialog");
    EXPECT_EQ(platform.Dialogs[0].Title, "Save result");
    EXPECT_TRUE(platform.Dialogs[1].Accepted);
    EXPECT_FALSE(platform.Dialogs[2].Accepted);
}

TEST_F(FileDialogs, MultipleSelectionOnlyWithTheOption)
{
    TOpenDialog open;
    platform.PushFiles({"/tmp/a.wav", "/tmp/b.wav"});
    ASSERT_TRUE(open.Execute());
    // Two names were pushed, but without the option only the first one is kept.
    EXPECT_EQ(open.Files, (std::vector<std::string>{"/tmp/a.wav"}));
    open.Options |= ofAllowMultiSelect;
    platform.PushFiles({"/tmp/a.wav", "/tmp/b.wav"});
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, "/tmp/a.wav");
    EXPECT_EQ(open.Files.size(), 2u);
}

// A file to open that exists is taken by its name; only a name that names
// nothing gets the extension, and a save always does.
TEST_F(FileDialogs, AnExistingFileToOpenKeepsItsName)
{
    TempFolder folder;
    const std::string noext = folder.Path("noext");
    // The unnamed stream closes at the end of this statement, so the file is on disk before a
    // dialog looks for it.
    std::ofstream(noext) << "RIFF";
    TOpenDialog open;
    open.DefaultExt = "wav";
    TSaveDialog save;
    save.DefaultExt = "wav";
    const struct {
        TFileDialog* dialog;
        std::string typed;
        std::string chosen;
    } cases[] = {
        {&open, noext, noext},
        {&open, folder.Path("other"), folder.Path("other.wav")},
        {&save, noext, noext + ".wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        platform.PushFile(c.typed);
        ASSERT_TRUE(c.dialog->Execute());
        EXPECT_EQ(c.dialog->FileName, c.chosen);
        EXPECT_EQ(c.dialog->Files, std::vector<std::string>{c.chosen});
    }
}

} // namespace
