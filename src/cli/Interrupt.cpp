#include "cli/Interrupt.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void Interrupted(int signal)
{
    g_signal = signal;
    std::signal(signal, SIG_DFL);
}

} // namespace

void CatchInterrupts()
{
    std::signal(SIGINT, Interrupted);
    std::signal(SIGTERM, Interrupted);
}

int InterruptSignal() { return g_signal; }
