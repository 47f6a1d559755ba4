/*
 * Checks the reading and writing of single values in an ini file by TSettings, down to the exact
 * text of the file. Values go in through the write methods or through a file placed by Given, and
 * come back through ReadInt and ReadString, which take a default for what is missing. The tests
 * fix the limits on stored text, the matching of names without regard to case, and the care taken
 * with parts of the file a write does not concern. Several stores may work on the same file, with
 * the default section of each keeping them apart.
 */
#include "settings/TSettings.h"

#include "support/TempFolder.h"
#include "core/Errors.h"

#include <climits>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

class TSettingsTest : public ::testing::Test {
protected:
    TempFolder folder;
    // The config folder does not exist at the start, so tests can see whether a call creates it.
    std::string path = folder.Path("config/tonalux.ini");
    TSettings store{"Common", path};

    void Given(const std::string& text)
    {
        fs::create_directories(fs::path(path).parent_path());
        TempFolder::Write(path, text);
    }
};

TEST_F(TSettingsTest, MissingFolderFileSectionOrKeyGivesTheDefaultAndCreatesNothing)
{
    EXPECT_EQ(store.ReadInt("FourieRange", "Fourie", 120), 120);
    EXPECT_EQ(store.ReadString("FormulaeEdit", "Model", "sin(t)"), "sin(t)");
    EXPECT_FALSE(fs::exists(fs::path(path).parent_path()));

    Given("[Fourie]\nFourieLog=yes\n");
    // The section exists here but the key does not, and below the key exists but in another
    // section. Both give the default.
    EXPECT_EQ(store.ReadInt("FourieRange", "Fourie", -5), -5);
    EXPECT_EQ(store.ReadString("FourieLog", "Misc", "no"), "no");
}

TEST_F(TSettingsTest, WriteCreatesFileSectionAndKeyAndReadsBackWithoutRegardToCase)
{
    store.WriteInt("FourieRange", "Fourie", -120);
    store.WriteString("FourieLog", "Fourie", "yes");
    store.WriteString("PauseEdit", "Misc", "2,5");
    EXPECT_EQ(TempFolder::Read(path), "[Fourie]\nFourieRange=-120\nFourieLog=yes\n\n[Misc]\nPauseEdit=2,5\n");

    EXPECT_EQ(store.ReadInt("fourierange", "FOURIE", 0), -120);
    EXPECT_EQ(store.ReadString("FOURIELOG", "fourie", ""), "yes");

    // The key is found despite its upper case, and its line keeps the spelling it was first
    // written with.
    store.WriteInt("FOURIERANGE", "fourie", 60);
    EXPECT_EQ(TempFolder::Read(path), "[Fourie]\nFourieRange=60\nFourieLog=yes\n\n[Misc]\nPauseEdit=2,5\n");
}

TEST_F(TSettingsTest, IntegersAreTheLeadingNumberOfTheFirst19Characters)
{
    struct Case {
        const char* stored;
        int expected;
    } cases[] = {
        {"42", 42},
        {"  -42abc", -42},
        {"+7", 7},
        {"12.9", 12},
        {"abc", 0},
        {"", 0},
        {"- 3", 0},
        {"0000000000000000001234", 1},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"5??", 99},
    };
    for (const Case& c : cases) {
        Given(std::string("[Misc]\nValue=") + c.stored + "\n");
        EXPECT_EQ(store.ReadInt("Value", "Misc", 99), c.expected) << '"' << c.stored << '"';
    }
}

TEST_F(TSettingsTest, TextsAreCutTo259CharactersAndDoubleQuestionMarksCountAsMissing)
{
    const std::string longText(300, 'x');
    store.WriteString("FormulaeEdit", "Model", longText);
    EXPECT_EQ(store.ReadString("FormulaeEdit", "Model", ""), longText.substr(0, 259));

    // Characters, not bytes: a cut never splits one.
    std::string accents;
    // Each of these characters takes two bytes in UTF-8, so 259 characters are 518 bytes.
    for (int i = 0; i < 300; ++i)
        accents += "\xC3\xA9";
    store.WriteString("FormulaeEdit", "Model", accents);
    EXPECT_EQ(store.ReadString("FormulaeEdit", "Model", ""), accents.substr(0, 2 * 259));

    for (const char* stored : {"sin(t)??", "???", "a??b"}) {
        store.WriteString("FormulaeEdit", "Model", stored);
        EXPECT_EQ(store.ReadString("FormulaeEdit", "Model", "default"), "default") << stored;
    }
    // Past the cut a "??" is not seen.
    store.WriteString("FormulaeEdit", "Model", longText + "??");
    EXPECT_EQ(store.ReadString("FormulaeEdit", "Model", ""), longText.substr(0, 259));
    store.WriteString("FormulaeEdit", "Model", "one ? mark");
    EXPECT_EQ(store.ReadString("FormulaeEdit", "Model", ""), "one ? mark");
}

TEST_F(TSettingsTest, ClearSectionEmptiesTheDefaultSectionOnly)
{
    // Both stores share the file with the fixture's store. Their calls without a section name use
    // the section given here, so the same key "1" can stand in both.
    TSettings images("Image Applications", path);
    TSettings waves("Wave Applications", path);
    images.WriteString("1", "/usr/bin/gimp");
    images.WriteString("2", "/usr/bin/krita");
    images.WriteString("3", "/usr/bin/mypaint");
    waves.WriteString("1", "/usr/bin/audacity");
    store.WriteInt("PauseEdit", "Misc", 3);

    // Three entries are replaced by two, so a third one that still came back would mean the old
    // keys had been overwritten but not cleared.
    images.ClearSection();
    images.WriteString("1", "/usr/bin/gimp");
    images.WriteString("2", "/usr/bin/mypaint");

    EXPECT_EQ(images.ReadString("1", "?"), "/usr/bin/gimp");
    EXPECT_EQ(images.ReadString("2", "?"), "/usr/bin/mypaint");
    EXPECT_EQ(images.ReadString("3", "?"), "?");
    EXPECT_EQ(waves.ReadString("1", "?"), "/usr/bin/audacity");
    EXPECT_EQ(store.ReadInt("PauseEdit", "Misc", 0), 3);
}

TEST_F(TSettingsTest, AHandEditedFileKeepsItsCommentsAndSpacingThroughAWrite)
{
    Given("; my settings\n[ misc ]\n  PauseEdit = 7   \n# keep me\n\n[Fourie]\nFourieRange=90\n");
    EXPECT_EQ(store.ReadInt("PauseEdit", "Misc", 0), 7);
    // The new key goes after the last key of its section and before the comment that follows, and
    // "[ misc ]" is found as "Misc" in spite of its spaces and case.
    store.WriteString("AutoPlayCheckBox", "Misc", "yes");
    EXPECT_EQ(
        TempFolder::Read(path),
        "; my settings\n[ misc ]\n  PauseEdit = 7   \nAutoPlayCheckBox=yes\n# keep me\n\n[Fourie]\nFourieRange=90\n");
}

TEST_F(TSettingsTest, ALineBreakInATextCannotAddKeys)
{
    // Each line break character becomes one space, so "\n" leaves one and "\r\n" leaves two. The
    // text stays on one line and cannot open a section.
    store.WriteString("FormulaeEdit", "Model", "sin(t)\n[Fourie]\r\nFourieRange=1");
    EXPECT_EQ(store.ReadString("FormulaeEdit", "Model", ""), "sin(t) [Fourie]  FourieRange=1");
    EXPECT_EQ(store.ReadInt("FourieRange", "Fourie", 120), 120);
}

TEST_F(TSettingsTest, AFileThatCannotBeReadIsEmptyForReadsAndIsNotReplaced)
{
    // A folder in the place of the file makes it unreadable even for a user with every right.
    // Reads then give the default, while a write throws instead of replacing what is there.
    fs::create_directories(path);
    EXPECT_EQ(store.ReadInt("PauseEdit", "Misc", 5), 5);
    EXPECT_THROW(store.WriteInt("PauseEdit", "Misc", 1), Exception);
    EXPECT_TRUE(fs::is_directory(path));

    // The s suffix keeps the zero bytes, since a plain literal would end at the first one and
    // write an empty file.
    TempFolder::Write(folder.Path("binary.ini"), "\0\xFF[\n=\n]\0=\r\r\n"s);
    TSettings garbage("Common", folder.Path("binary.ini"));
    EXPECT_EQ(garbage.ReadString("x", "y", "d"), "d");
    // A file of meaningless bytes can be read, unlike the folder above, so a write to it succeeds
    // and the value comes back.
    garbage.WriteString("PauseEdit", "Misc", "1");
    EXPECT_EQ(garbage.ReadString("PauseEdit", "Misc", ""), "1");
}

} // namespace
