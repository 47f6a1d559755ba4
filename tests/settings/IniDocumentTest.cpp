/*
 * Pins down how settings text is parsed, searched and changed in memory, without touching a disk.
 * Parse takes the whole text, Find looks up a key within a section, and Set and ClearSection edit
 * single lines. After each edit the complete Text is compared, so a change to a comment, blank
 * line or line end that should have stayed also fails.
 */
#include "settings/IniDocument.h"

#include <gtest/gtest.h>

namespace {

// A file as a user might edit it: a byte-order mark, CRLF line ends, odd
// spacing, comments, a repeated section and lines that mean nothing.
const std::string kHandEdited = "\xEF\xBB\xBF"
                                "Orphan=before any section\r\n"
                                "  [ fourie ]   ; the analysis\r\n"
                                "  FourieRange   =   120  \r\n"
                                "; FourieLog=no\r\n"
                                "# FourColors=yes\r\n"
                                "a line without an equals sign\r\n"
                                "=no key\r\n"
                                "\tFormula = a=b ; not a comment \r\n"
                                "Empty=\r\n"
                                "\r\n"
                                "[Misc]\r\n"
                                "PauseEdit=3\r\n"
                                "[FOURIE]\r\n"
                                "FourieSizes=7\r\n";

// Section and key names match in any case, and spaces around names and values are dropped. A value
// begins after the first equals sign and runs to the end of the line, so it may contain further
// equals signs and semicolons.
TEST(IniDocument, FindsKeysInAHandEditedFile)
{
    const IniDocument doc = IniDocument::Parse(kHandEdited);
    // The optional separates a key with an empty value, found as "", from a key that is not there.
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"Fourie", "FourieRange", "120"},
        {"FOURIE", "fourierange", "120"},
        {"Fourie", "Formula", "a=b ; not a comment"},
        {"Fourie", "Empty", ""},
        {"Misc", "pauseedit", "3"},
        {"Fourie", "FourieLog", std::nullopt},
        {"Fourie", "; FourieLog", std::nullopt},
        {"Fourie", "FourColors", std::nullopt},
        {"Fourie", "Orphan", std::nullopt},
        {"Fourie", "", std::nullopt},
        // Only the first section of a name counts.
        {"Fourie", "FourieSizes", std::nullopt},
        {"Misc", "FourieRange", std::nullopt},
        {"Musical", "FourieRange", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.Find(c.section, c.key), c.value) << c.section << " / " << c.key;
}

TEST(IniDocument, SetChangesOnlyTheLineOfTheKey)
{
    IniDocument doc = IniDocument::Parse(kHandEdited);
    // The name is given in capitals on purpose: the line must keep the spelling already in the
    // file.
    doc.Set("fourie", "FOURIERANGE", "90");
    std::string expected = kHandEdited;
    // The old line is 25 characters long without its line end. The spacing around the equals sign
    // goes, while the CRLF after it stays.
    expected.replace(expected.find("  FourieRange   =   120  "), 25, "FourieRange=90");
    EXPECT_EQ(doc.Text(), expected);
}

TEST(IniDocument, SetAddsKeysAfterTheLastKeyAndNewSectionsAtTheEnd)
{
    IniDocument doc = IniDocument::Parse("[Fourie]\nFourieRange=120\n; end of Fourie\n\n[Misc]\nPauseEdit=0\n");
    // The new key goes right after FourieRange, so the comment and the blank line that close the
    // section stay below it.
    doc.Set("Fourie", "FourieLog", "yes");
    doc.Set("Threads", "ThreadFreqBar", "5");
    // The section exists by now, so this key joins it instead of opening a second one.
    doc.Set("Threads", "ThreadAmplBar", "6");
    EXPECT_EQ(doc.Text(),
              "[Fourie]\nFourieRange=120\nFourieLog=yes\n; end of Fourie\n\n[Misc]\nPauseEdit=0\n"
              "\n[Threads]\nThreadFreqBar=5\nThreadAmplBar=6\n");

    // The blank line before a new section is left out when nothing stands above it.
    IniDocument empty;
    empty.Set("Misc", "PauseEdit", "2");
    EXPECT_EQ(empty.Text(), "[Misc]\nPauseEdit=2\n");
}

TEST(IniDocument, ClearSectionRemovesItsKeysOnly)
{
    const std::string text = "[Image Applications]\n; my editors\n1=/usr/bin/gimp\n2=/usr/bin/krita\n\n"
                             "[Wave Applications]\n1=/usr/bin/audacity\n";
    IniDocument doc = IniDocument::Parse(text);
    // The header and the comment stay. Key 1 also exists in the other section and must survive
    // there.
    doc.ClearSection("image applications");
    EXPECT_EQ(doc.Text(), "[Image Applications]\n; my editors\n\n[Wave Applications]\n1=/usr/bin/audacity\n");

    IniDocument unchanged = IniDocument::Parse(text);
    // Clearing an unknown section must neither fail nor add a header.
    unchanged.ClearSection("Common");
    EXPECT_EQ(unchanged.Text(), text);
}

} // namespace
