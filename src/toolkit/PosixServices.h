#pragma once
// Operating-system services shared by both platforms: launching a program from
// an argument vector with posix_spawnp (never through a shell) and the
// private temporary folder of this run. A launched program runs in a process
// group of its own with default signal handling and only the standard three
// descriptors.
#include "toolkit/Process.h"
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

class TPosixProcess : public TProcess {
public:
    // nullptr when argv is empty or the program cannot be started.
    static std::unique_ptr<TPosixProcess> Launch(const std::vector<std::string>& argv);
    ~TPosixProcess() override;
    bool Running() override;
    int ExitCode() override;
    // SIGTERM to the program's group, SIGKILL after about 2 s; always reaped.
    void Terminate() override;

private:
    explicit TPosixProcess(pid_t pid) : m_pid(pid) {}
    void Reap(int options);
    void Signal(int signal);
    pid_t m_pid;
    bool m_ended = false;
    int m_exitCode = -1;
};

// $HOME, else the home folder of the user's password entry, else ".".
std::string HomeFolder();

// "<system temporary folder>/tonalux-XXXXXX", made with mode 0700 on first
// use and removed with its contents when the program ends. Throws Exception
// when it cannot be created.
std::string PrivateTempFolder();
