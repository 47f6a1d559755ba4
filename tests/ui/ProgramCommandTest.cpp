// The argument vector of an application entry: existing files as they stand,
// other entries split by our own rules, never by a shell.
#include "support/TempFolder.h"
#include "ui/ProgramCommand.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;
// The file to edit, which takes the place of %f or is added as the last word when the entry has no
// %f.
const std::string kFile = "/tmp/tonalux-x/tl_temp.bmp";

TEST(ProgramCommand, EntriesThatAreNoFileAreSplitIntoWords)
{
    struct Case {
        const char* entry;
        Words words;
    };
    // Single quotes keep everything literally, double quotes let a backslash escape a quote or a
    // backslash, and a backslash outside quotes is an ordinary character. Touching pieces join, so
    // a"b c" is one word. An entry without words, or with %f where the program belongs, gives an
    // empty vector.
    const Case cases[] = {
        {"gimp", {"gimp", kFile}},
        {"  flatpak\trun  org.gimp.GIMP ", {"flatpak", "run", "org.gimp.GIMP", kFile}},
        {"editor --open %f --wait", {"editor", "--open", kFile, "--wait"}},
        {"\"my editor\" -x", {"my editor", "-x", kFile}},
        {"'it''s' a\"b c\"", {"its", "ab c", kFile}},
        {"\"say \\\"hi\\\" \\\\\"", {"say \"hi\" \\", kFile}},
        {"a\\b", {"a\\b", kFile}},
        {"sh -c 'rm x; $(y) `z` > w' %f", {"sh", "-c", "rm x; $(y) `z` > w", kFile}},
        {"-editor", {"-editor", kFile}},
        {"\"\"", {"", kFile}},
        {"", {}},
        {"   ", {}},
        {"%f --edit", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgramCommand(c.entry, kFile), c.words) << "entry: " << c.entry;
}

TEST(ProgramCommand, AnExistingFileIsTheProgramWhateverItsName)
{
    TempFolder folder;
    for (const char* name : {"my editor %f", "it's \"quoted\"", "a;b", "$(touch x)", "-rf", "back\\slash"}) {
        const std::string path = folder.Path(name);
        // The file has to exist before the call, since its existence is what keeps the path from
        // being split or its %f replaced.
        TempFolder::Write(path, "#!/bin/sh\n");
        EXPECT_EQ(ProgramCommand(path, kFile), (Words{path, kFile}));
    }
}

} // namespace
