// Saving through a temporary file: what an existing file keeps, links, and
// the temporary file of a save cut short by a signal.
#include "ToolkitFixture.h"

#include "support/TempFolder.h"
#include "toolkit/PendingFiles.h"
#include "toolkit/SafeFiles.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SafeFilesTest : public ToolkitTest {
protected:
    std::string Path(const std::string& name) const { return folder.Path(name); }

    // Saves text to path as a result would be saved.
    bool Save(const std::string& path, const std::string& text)
    {
        return WriteThroughTemporary(path, [&](const std::string& temporary) {
            TempFolder::Write(temporary, text);
            return true;
        });
    }

    static mode_t Mode(const std::string& path)
    {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 07777;
    }

    // The names in the folder, hidden ones too.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path("")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
};

// The mode bits decide, so root is refused too.
TEST_F(SafeFilesTest, AReadOnlyFileIsRefusedAndKept)
{
    for (const mode_t mode : {0444, 0400, 0440, 0}) {
        SCOPED_TRACE(mode);
        const std::string path = Path("result.wav");
        fs::remove(path);
        TempFolder::Write(path, "old");
        chmod(path.c_str(), mode);
        platform.Messages.clear();

        EXPECT_FALSE(Save(path, "new"));
        EXPECT_TRUE(platform.HasMessage("Error", path + " is read-only"));
        chmod(path.c_str(), 0600);
        EXPECT_EQ(TempFolder::Read(path), "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"result.wav"}) << "no temporary file is left";
    }
}

TEST_F(SafeFilesTest, AReplacedFileKeepsItsModeAndANewOneGetsTheUmasks)
{
    for (const mode_t mode : {0600, 0640, 0755, 0664}) {
        SCOPED_TRACE(mode);
        const std::string path = Path("kept.bmp");
        TempFolder::Write(path, "old");
        chmod(path.c_str(), mode);
        ASSERT_TRUE(Save(path, "new"));
        EXPECT_EQ(TempFolder::Read(path), "new");
        EXPECT_EQ(Mode(path), mode);
    }
    const mode_t mask = umask(027);
    ASSERT_TRUE(Save(Path("fresh.bmp"), "new"));
    umask(mask);
    EXPECT_EQ(Mode(Path("fresh.bmp")), 0640u);
}

// A link stays a link: the file it leads to gets the new contents, in its own folder.
TEST_F(SafeFilesTest, ALinkedFileIsWrittenThroughTheLink)
{
    fs::create_directory(Path("takes"));
    TempFolder::Write(Path("takes/real.wav"), "old");
    fs::create_symlink(Path("takes/real.wav"), Path("absolute.wav"));
    fs::create_symlink("absolute.wav", Path("chain.wav"));
    fs::create_symlink("takes/missing.wav", Path("dangling.wav"));

    for (const char* link : {"absolute.wav", "chain.wav"}) {
        SCOPED_TRACE(link);
        ASSERT_TRUE(Save(Path(link), link));
        EXPECT_TRUE(fs::is_symlink(Path(link)));
        EXPECT_EQ(TempFolder::Read(Path("takes/real.wav")), link);
    }
    ASSERT_TRUE(Save(Path("dangling.wav"), "made"));
    EXPECT_TRUE(fs::is_symlink(Path("dangling.wav")));
    EXPECT_EQ(TempFolder::Read(Path("takes/missing.wav")), "made");

    chmod(Path("takes/real.wav").c_str(), 0444);
    EXPECT_FALSE(Save(Path("chain.wav"), "new"));
    EXPECT_TRUE(platform.HasMessage("Error", Path("chain.wav") + " is read-only"));
    EXPECT_EQ(TempFolder::Read(Path("takes/real.wav")), "chain.wav");
}

// A child starts a large save and stops in the middle of it; the signal must
// take the temporary file with it and leave the old file as it was.
TEST_F(SafeFilesTest, ASignalDuringASaveRemovesItsTemporaryFile)
{
    const std::string path = Path("big.wav");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        TempFolder::Write(path, "old");
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            RemovePendingFilesOnSignals({SIGINT, SIGTERM, SIGHUP});
            WriteThroughTemporary(path, [&](const std::string& temporary) {
                TempFolder::Write(temporary, std::string(1 << 24, 'y'));
                if (write(ready[1], "!", 1) != 1)
                    _exit(3);
                for (;;)
                    pause();
                return true;
            });
            _exit(4);
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        EXPECT_EQ(Names().size(), 2u) << "the temporary file is there while the save runs";

        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_EQ(Names(), std::vector<std::string>{"big.wav"});
        EXPECT_EQ(TempFolder::Read(path), "old");
    }
}

} // namespace
