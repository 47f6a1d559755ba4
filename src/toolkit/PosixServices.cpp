/*
 * Starts programs as child processes and follows them until they are reaped, and also finds the
 * home folder and keeps one temporary folder for the run. Launch passes the settings object to
 * posix_spawnp and wraps the resulting pid. From then on Running, ExitCode and Terminate all learn
 * the child's state through Reap, which records the end once in m_ended and m_exitCode. Terminate
 * depends on the child leading its own process group, which the spawn settings arrange.
 */
#include "toolkit/PosixServices.h"
#include "core/Errors.h"
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// What the child starts with: a process group of its own, every signal at its
// default and none blocked, and no descriptor but the standard three.
class TSpawnSettings {
public:
    TSpawnSettings()
    {
        posix_spawnattr_init(&m_attr);
        posix_spawn_file_actions_init(&m_actions);
        sigset_t defaults;
        sigfillset(&defaults);
        // The action of SIGKILL and SIGSTOP cannot be changed, so they stay out of the set to be
        // reset.
        sigdelset(&defaults, SIGKILL);
        sigdelset(&defaults, SIGSTOP);
        sigset_t none;
        sigemptyset(&none);
        const short flags = POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
        // Group 0 makes the child's own pid its group id, and Signal relies on that when it sends
        // to -m_pid. One failing call leaves m_ok false, and Launch then starts nothing.
        m_ok = posix_spawnattr_setflags(&m_attr, flags) == 0 && posix_spawnattr_setpgroup(&m_attr, 0) == 0 &&
            posix_spawnattr_setsigdefault(&m_attr, &defaults) == 0 && posix_spawnattr_setsigmask(&m_attr, &none) == 0 &&
            posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1) == 0;
    }
    ~TSpawnSettings()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attr);
    }
    TSpawnSettings(const TSpawnSettings&) = delete;
    TSpawnSettings& operator=(const TSpawnSettings&) = delete;

    bool Ok() const { return m_ok; }
    const posix_spawnattr_t* Attributes() const { return &m_attr; }
    const posix_spawn_file_actions_t* Actions() const { return &m_actions; }

private:
    posix_spawnattr_t m_attr;
    posix_spawn_file_actions_t m_actions;
    bool m_ok = false;
};

// How long a program may take to end after SIGTERM before SIGKILL follows.
constexpr auto kGraceTime = std::chrono::seconds(2);

} // namespace

std::unique_ptr<TPosixProcess> TPosixProcess::Launch(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv.front().empty())
        return nullptr;
    std::vector<char*> args;
    // The pointers refer to the strings in argv, which outlive the spawn call. The extra place is
    // for the null pointer that must end the list.
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const TSpawnSettings settings;
    if (!settings.Ok())
        return nullptr;
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, not -1, so anything but 0 is a failure. A name
    // without a slash is looked up in PATH.
    if (posix_spawnp(&pid, args[0], settings.Actions(), settings.Attributes(), args.data(), environ) != 0)
        return nullptr;
    return std::unique_ptr<TPosixProcess>(new TPosixProcess(pid));
}

// A program still running when its watcher goes is ended, so that none is left unreaped.
TPosixProcess::~TPosixProcess()
{
    Terminate();
}

void TPosixProcess::Reap(int options)
{
    // Once the child is reaped its pid may be given to another process, so it must not be waited
    // for again.
    if (m_ended)
        return;
    int status = 0;
    pid_t r;
    do {
        // With WNOHANG a child still running gives 0, which matches neither branch below and
        // leaves the state as it was. A wait interrupted by a signal is repeated.
        r = waitpid(m_pid, &status, options);
    } while (r < 0 && errno == EINTR);
    if (r == m_pid) {
        m_ended = true;
        // An exit with code 3 gives 3, and an end by SIGTERM (15) gives 128 + 15 = 143.
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    } else if (r < 0) {
        m_ended = true; // not our child any more
    }
}

bool TPosixProcess::Running()
{
    Reap(WNOHANG);
    return !m_ended;
}

int TPosixProcess::ExitCode()
{
    Reap(WNOHANG);
    return m_ended ? m_exitCode : -1;
}

void TPosixProcess::Signal(int signal)
{
    // The group first; the program itself too, in case it left the group.
    kill(-m_pid, signal);
    kill(m_pid, signal);
}

void TPosixProcess::Terminate()
{
    // Signals go out only while the child is unreaped, because until then its pid cannot be
    // reused.
    if (!Running())
        return;
    Signal(SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kGraceTime;
    // Each pass reaps the child if it has ended, so the wait stops within about 20 ms of that
    // instead of using up the whole grace time.
    while (Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!Running())
        return;
    Signal(SIGKILL);
    // Options 0 make this wait block until the killed child is reaped.
    Reap(0);
}

namespace {
struct TempFolderHolder {
    std::string path;
    ~TempFolderHolder()
    {
        // The error_code overload reports a failed removal without throwing, as an exception must
        // not leave a destructor.
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
};
} // namespace

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : ".";
}

std::string PrivateTempFolder()
{
    // The static holder is destroyed at normal program exit, which removes the folder. Its path is
    // set only after mkdtemp succeeds, so a failed call throws and the next one tries again.
    static TempFolderHolder holder;
    if (!holder.path.empty())
        return holder.path;
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec)
        base = "/tmp";
    std::string pattern = (base / "tonalux-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw Exception("Can not create a temporary folder in " + base.string());
    holder.path = pattern;
    return holder.path;
}
