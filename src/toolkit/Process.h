#pragma once
// TProcess: a launched program, watched until it ends.
class TProcess {
public:
    virtual ~TProcess() = default;
    virtual bool Running() = 0;
    // Exit code once ended (a program killed by a signal: 128 + signal); -1 while running.
    virtual int ExitCode() = 0;
    // Ends the program (when still running) and waits for it.
    virtual void Terminate() = 0;
};
