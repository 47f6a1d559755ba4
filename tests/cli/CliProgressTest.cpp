// The progress figure that the tool writes while standard error is a terminal.
#include "CliFixture.h"

#include <unistd.h>

namespace {

// Status stays -1 when the tool was never started, so such a run cannot pass for one that exited
// with 0.
struct TTerminalRun {
    int Status = -1;
    std::string Text;
};

// Runs the tool with its standard error on a new pseudo-terminal.
TTerminalRun RunOnTerminal(std::vector<std::string> argv)
{
    TTerminalRun run;
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The terminal's other end is opened only in the child. If the test held it too, the read
    // below would not end when the tool exits.
    posix_spawn_file_actions_addopen(&actions, 2, ptsname(master), O_RDWR | O_NOCTTY, 0);
    posix_spawn_file_actions_addclose(&actions, master);
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        close(master);
        ADD_FAILURE() << "cannot start " << argv[0];
        return run;
    }
    // Reading ends when the last holder of the terminal has gone.
    char buffer[4096];
    // The output is read to its end before waitpid. The other way round, a tool that had filled
    // the terminal's buffer would block on its write while the test waited for it to exit.
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
        run.Text.append(buffer, static_cast<std::size_t>(n));
    close(master);
    int status = 0;
    waitpid(pid, &status, 0);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

} // namespace

TEST_F(CliTest, AProgressFigureFollowsTheConversionOnATerminalAndIsClearedAfterIt)
{
    // Four seconds of sound, 176400 samples, give the conversion enough steps to report figures on
    // the way.
    const std::string sound = Wav("long.wav", Sine(44100 * 4, 50.0));
    const TTerminalRun run =
        RunOnTerminal({TONALUX_CLI, "--tab", "Fourie", "--set", "FourieSizes=32", sound, "--out", Path("long.bmp")});
    ASSERT_EQ(run.Status, 0) << run.Text;
    EXPECT_NE(run.Text.find("\rConverting: 50%"), std::string::npos) << run.Text;
    EXPECT_NE(run.Text.find("\rConverting: 100%"), std::string::npos) << run.Text;
    // These four characters return to the start of the line and erase it, so nothing of the figure
    // stays in front of the shell's next prompt.
    EXPECT_EQ(run.Text.substr(run.Text.size() - 4), "\r\033[K") << "the line is cleared at the end";

    // A message during the conversion starts on a clear line.
    const std::string silence = Wav("silence.wav", std::vector<std::int16_t>(44100 * 4, 0));
    const TTerminalRun empty = RunOnTerminal(
        {TONALUX_CLI, "--tab", "Fourie", "--set", "FourieSizes=32", silence, "--out", Path("silence.bmp")});
    EXPECT_EQ(empty.Status, 1);
    // The percent sign before the clearing sequence shows that a figure was on the line, and that
    // it was erased right before the message.
    EXPECT_NE(empty.Text.find("%\r\033[KError: Empty data!"), std::string::npos) << empty.Text;
}
