// Launching programs from an argument vector and the private temporary folder.
#include "support/TempFolder.h"
#include "toolkit/PosixServices.h"
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Starts real programs and checks how they begin, end and are cleaned up, then checks the private
// temporary folder. Launch takes an argument vector and returns a process object, or null if
// nothing started; this helper polls it for up to about five seconds before reading the exit code.
// Where a test needs a child's process id, a shell script writes it to a file and ReadNumber waits
// for it. ProcessEntryExists then looks in /proc to see whether that process is still there.
int WaitForExit(TProcess& process)
{
    for (int i = 0; i < 500 && process.Running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
    // A marker left by an earlier run would look like a shell having run the command.
    std::filesystem::remove(marker);
    // The text after the semicolon is part of a single argument, which echo just prints. A shell
    // reading the line would run touch and create the marker.
    auto p = TPosixProcess::Launch({"echo", "x; touch " + marker.string()});
    ASSERT_TRUE(p);
    EXPECT_EQ(WaitForExit(*p), 0);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(PosixProcess, MissingProgramsAndEmptyVectorsDoNotStart)
{
    EXPECT_EQ(TPosixProcess::Launch({}), nullptr);
    // A program that cannot be run is reported by Launch itself, not later through an exit code.
    EXPECT_EQ(TPosixProcess::Launch({"/nonexistent/tonalux-editor"}), nullptr);
}

// The number a program wrote to a file once it has appeared.
long ReadNumber(const std::string& file)
{
    long number = 0;
    // Zero means not yet: the shell creates the file before echo fills it, so an empty file has to
    // be read again.
    for (int i = 0; i < 500 && number == 0; ++i) {
        std::istringstream(TempFolder::Read(file)) >> number;
        if (number == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return number;
}

bool ProcessEntryExists(long pid)
{
    // A zombie keeps its entry until it is reaped, so false means both ended and collected.
    return std::filesystem::exists("/proc/" + std::to_string(pid));
}

TEST(PosixProcess, ChildLeadsAGroupOfItsOwnWithDefaultSignalsAndOnlyTheStandardDescriptors)
{
    TempFolder folder;
    const std::string report = folder.Path("report");
    const std::string status = folder.Path("status");
    // Ignored and blocked here; the child must start with neither.
    struct sigaction ignore {
    }, previous{};
    // An ignored signal stays ignored across exec and a blocked one stays blocked, so the child
    // would inherit both unless the launch resets them.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGUSR1, &ignore, &previous);
    sigset_t blocked, mask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR2);
    pthread_sigmask(SIG_BLOCK, &blocked, &mask);
    const int inherited = open("/dev/null", O_RDONLY); // without close-on-exec
    ASSERT_GE(inherited, 3);
    // Field 5 of the stat file is the process group, $$ is the shell's own id, and $0 is the
    // report path passed after the script. The four lines written are the group, open or closed
    // for the inherited descriptor, stderr, and the id.
    const std::string script = "{ cut -d' ' -f5 /proc/$$/stat;"
                               " [ -e /proc/$$/fd/" +
        std::to_string(inherited) +
        " ] && echo open || echo closed;"
        " [ -e /proc/$$/fd/2 ] && echo stderr; echo $$; } > \"$0\"";
    auto p = TPosixProcess::Launch({"sh", "-c", script, report});
    // The shell clears its signal mask when it starts, so sed, which leaves it
    // alone, reports the signals the child started with (cp refuses a /proc
    // file that changes while it copies, as it may on a busy machine).
    auto copy = TPosixProcess::Launch({"sed", "-n", "w " + status, "/proc/self/status"});
    // The test's own signals are restored before the first ASSERT below, which could return early
    // and leave them changed for later tests.
    close(inherited);
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    sigaction(SIGUSR1, &previous, nullptr);
    ASSERT_TRUE(p);
    ASSERT_TRUE(copy);
    ASSERT_EQ(WaitForExit(*p), 0);
    ASSERT_EQ(WaitForExit(*copy), 0);

    std::istringstream lines(TempFolder::Read(report));
    long group = 0, pid = 0;
    std::string fd, standard;
    lines >> group >> fd >> standard >> pid;
    // A group number equal to its own id makes the child the group's leader. Being a different
    // group from the test's, it can be signalled without hitting the test itself.
    EXPECT_EQ(group, pid);
    EXPECT_NE(group, static_cast<long>(getpgrp()));
    EXPECT_EQ(fd, "closed");
    EXPECT_EQ(standard, "stderr");

    std::istringstream fields(TempFolder::Read(status));
    std::map<std::string, unsigned long long> sets; // "SigBlk:" and "SigIgn:"
    for (std::string line; std::getline(fields, line);) {
        std::istringstream field(line);
        std::string name, value;
        if (field >> name >> value && (name == "SigBlk:" || name == "SigIgn:"))
            sets[name] = std::stoull(value, nullptr, 16);
    }
    // Both lines must have been found: a missing name would read as 0 below and pass unnoticed.
    ASSERT_EQ(sets.size(), 2u);
    // Signal n is bit n - 1 of the mask. Where SIGUSR1 is 10, that is bit 9, or 0x200.
    EXPECT_EQ(sets["SigIgn:"] & (1ull << (SIGUSR1 - 1)), 0u);
    EXPECT_EQ(sets["SigBlk:"] & (1ull << (SIGUSR2 - 1)), 0u);
}

TEST(PosixProcess, TerminateAsksTheGroupFirstAndKillsWhatIgnoresIt)
{
    struct Case {
        const char* script;
        // Death by a signal is reported the way a shell does it, as 128 plus its number: 143 for
        // SIGTERM (15) and 137 for SIGKILL (9).
        int exitCode;
    };
    // The shell waits on a sleep of its group; the second ignores SIGTERM, the sleep too.
    for (const Case& c : {Case{"sleep 30 & echo $! > \"$0\"; wait", 128 + SIGTERM},
                          Case{"trap '' TERM; sleep 30 & echo $! > \"$0\"; wait", 128 + SIGKILL}}) {
        SCOPED_TRACE(c.script);
        TempFolder folder;
        auto p = TPosixProcess::Launch({"sh", "-c", c.script, folder.Path("pid")});
        ASSERT_TRUE(p);
        // Once the number is there, the trap before it in the script is in place too, so Terminate
        // cannot arrive too early.
        const long sleeper = ReadNumber(folder.Path("pid"));
        ASSERT_GT(sleeper, 0);
        EXPECT_TRUE(p->Running());
        EXPECT_EQ(p->ExitCode(), -1);
        p->Terminate();
        // There is no waiting here: Terminate must not return before the program has ended.
        EXPECT_FALSE(p->Running());
        EXPECT_EQ(p->ExitCode(), c.exitCode);
        // The sleep got the signal as a member of the group (it may be left for init to reap).
        for (int i = 0; i < 200 && ProcessEntryExists(sleeper); ++i) {
            // The state letter follows the name's closing bracket. Z is a zombie, already dead, so
            // there is no need to wait for its entry to go.
            std::string stat = TempFolder::Read("/proc/" + std::to_string(sleeper) + "/stat");
            if (stat.find(") Z") != std::string::npos)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::string stat = TempFolder::Read("/proc/" + std::to_string(sleeper) + "/stat");
        EXPECT_TRUE(stat.empty() || stat.find(") Z") != std::string::npos) << stat;
    }
}

TEST(PosixProcess, AProgramIsReapedWhenItsWatcherGoes)
{
    // The first program may have ended before its watcher goes. The second is still running, and
    // exec keeps the shell's id for the sleep, so the number in the file stays right.
    for (const char* script : {"echo $$ > \"$0\"", "echo $$ > \"$0\"; exec sleep 30"}) {
        SCOPED_TRACE(script);
        TempFolder folder;
        auto p = TPosixProcess::Launch({"sh", "-c", script, folder.Path("pid")});
        ASSERT_TRUE(p);
        const long pid = ReadNumber(folder.Path("pid"));
        ASSERT_GT(pid, 0);
        // The entry is checked straight afterwards, so destroying the object has to stop and reap
        // the program before it returns.
        p.reset();
        EXPECT_FALSE(ProcessEntryExists(pid)) << "left as a zombie or still running";
    }
}

TEST(PrivateTempFolder, IsOneFolderOnlyTheUserCanEnter)
{
    std::string folder = PrivateTempFolder();
    EXPECT_EQ(PrivateTempFolder(), folder);
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits. 0700 leaves read, write and enter to the owner and
    // nothing to group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

} // namespace
