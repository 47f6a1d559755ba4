#include "toolkit/PosixServices.h"
#include "core/Errors.h"
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

std::unique_ptr<TPosixProcess> TPosixProcess::Launch(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv.front().empty()) return nullptr;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return nullptr;
    return std::unique_ptr<TPosixProcess>(new TPosixProcess(pid));
}

// A program still running when its watcher goes keeps running.
TPosixProcess::~TPosixProcess() { Reap(WNOHANG); }

void TPosixProcess::Reap(int options)
{
    if (m_ended) return;
    int status = 0;
    pid_t r;
    do {
        r = waitpid(m_pid, &status, options);
    } while (r < 0 && errno == EINTR);
    if (r == m_pid) {
        m_ended = true;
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

void TPosixProcess::Terminate()
{
    if (!Running()) return;
    kill(m_pid, SIGKILL);
    Reap(0);
}

namespace {
struct TempFolderHolder {
    std::string path;
    ~TempFolderHolder()
    {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};
}

std::string PrivateTempFolder()
{
    static TempFolderHolder holder;
    if (!holder.path.empty()) return holder.path;
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "tonalux-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Exception("Can not create a temporary folder in " + base.string());
    holder.path = pattern;
    return holder.path;
}
