// Launching programs from an argument vector and the private temporary folder.
#include "toolkit/PosixServices.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

int WaitForExit(TProcess& process)
{
    for (int i = 0; i < 500 && process.Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return process.ExitCode();
}

TEST(PosixProcess, ReportsExitCodesOfPrograms)
{
    auto ok = TPosixProcess::Launch({"true"});
    ASSERT_TRUE(ok);
    EXPECT_EQ(WaitForExit(*ok), 0);
    auto three = TPosixProcess::Launch({"sh", "-c", "exit 3"});
    ASSERT_TRUE(three);
    EXPECT_EQ(WaitForExit(*three), 3);
}

TEST(PosixProcess, ArgumentsAreNeverReadByAShell)
{
    const std::filesystem::path marker = std::filesystem::temp_directory_path() / "tonalux_toolkit_marker";
    std::filesystem::remove(marker);
    auto p = TPosixProcess::Launch({"echo", "x; touch " + marker.string()});
    ASSERT_TRUE(p);
    EXPECT_EQ(WaitForExit(*p), 0);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(PosixProcess, MissingProgramsAndEmptyVectorsDoNotStart)
{
    EXPECT_EQ(TPosixProcess::Launch({}), nullptr);
    EXPECT_EQ(TPosixProcess::Launch({"/nonexistent/tonalux-editor"}), nullptr);
}

TEST(PosixProcess, TerminateEndsARunningProgram)
{
    auto p = TPosixProcess::Launch({"sleep", "30"});
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Running());
    EXPECT_EQ(p->ExitCode(), -1);
    p->Terminate();
    EXPECT_FALSE(p->Running());
    EXPECT_NE(p->ExitCode(), -1);
}

TEST(PrivateTempFolder, IsOneFolderOnlyTheUserCanEnter)
{
    std::string folder = PrivateTempFolder();
    EXPECT_EQ(PrivateTempFolder(), folder);
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

} // namespace
