/*
 * Checks how settings text gets to and from the disk, with ReadIniText and WriteIniText working in
 * a temporary folder made by each test. Reading reports a missing file as empty and something
 * unreadable as a failure, while writing creates folders, replaces old text and throws when it
 * cannot finish. The tests also look at what surrounds the file: stray entries, links and
 * permissions.
 */
#include "settings/IniFile.h"

#include "support/TempFolder.h"
#include "core/Errors.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(IniFile, ReadsMissingAsEmptyAndRefusesWhatCannotBeRead)
{
    TempFolder folder;
    // Filled beforehand, so that the check shows the text is cleared and not just left alone.
    std::string text = "stale";
    EXPECT_TRUE(ReadIniText(folder.Path("no/such/tonalux.ini"), text));
    EXPECT_EQ(text, "");

    // A folder exists under the name but has no text to read, so the result is false and not an
    // empty file.
    fs::create_directory(folder.Path("dir.ini"));
    EXPECT_FALSE(ReadIniText(folder.Path("dir.ini"), text));

    TempFolder::Write(folder.Path("a.ini"), "[Misc]\nPauseEdit=1\n");
    EXPECT_TRUE(ReadIniText(folder.Path("a.ini"), text));
    EXPECT_EQ(text, "[Misc]\nPauseEdit=1\n");
}

TEST(IniFile, WriteCreatesTheFolderAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    const std::string path = folder.Path("config/tonalux/tonalux.ini");
    WriteIniText(path, "[Misc]\n");
    // The first call has to create two levels of folders, and the second has to replace a file
    // that exists.
    WriteIniText(path, "[Misc]\nPauseEdit=4\n");
    EXPECT_EQ(TempFolder::Read(path), "[Misc]\nPauseEdit=4\n");
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path("config/tonalux"))) {
        (void)entry;
        ++entries;
    }
    // A temporary file left behind by either write would make the count 2.
    EXPECT_EQ(entries, 1);
}

TEST(IniFile, WriteKeepsPermissionsAndLinks)
{
    TempFolder folder;
    const std::string real = folder.Path("dotfiles/tonalux.ini");
    const std::string link = folder.Path("tonalux.ini");
    fs::create_directory(folder.Path("dotfiles"));
    TempFolder::Write(real, "old\n");
    // Mode 0640 differs from what a new file usually gets, so a replacement that forgot to copy
    // the mode would show.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, link);

    WriteIniText(link, "new\n");

    // The write must go through to the target. Replacing the link by a plain file would leave the
    // old text in the real one.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(TempFolder::Read(real), "new\n");
    // The mask keeps the nine read, write and execute bits and ignores special bits.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(IniFile, WriteFailureIsReportedAndKeepsTheFile)
{
    TempFolder folder;
    // A plain file stands where a folder is needed, so the write fails whatever rights the user
    // has.
    const std::string blocker = folder.Path("plain-file");
    TempFolder::Write(blocker, "not a folder");
    try {
        WriteIniText(blocker + "/tonalux.ini", "[Misc]\n");
        // FAIL also leaves the test, so the check of the old text runs only after an exception.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("Cannot write the settings file \"" + blocker + "/tonalux.ini\""), std::string::npos)
            << e.Message();
    }
    EXPECT_EQ(TempFolder::Read(blocker), "not a folder");
}

} // namespace
