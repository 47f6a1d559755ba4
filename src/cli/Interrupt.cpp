/*
 * Records the first SIGINT or SIGTERM in a flag to be polled and puts the earlier handlers back at
 * once, so that a second signal goes to them.
 */
#include "cli/Interrupt.h"

#include "toolkit/PendingFiles.h"

#include <csignal>

namespace {

// The order matches g_before: index 0 is SIGINT, 1 is SIGTERM.
constexpr int kSignals[] = {SIGINT, SIGTERM};

volatile std::sig_atomic_t g_signal = 0;
struct sigaction g_before[2];

extern "C" void Interrupted(int signal)
{
    const int at = signal == SIGINT ? 0 : 1;
    g_signal = signal;
    for (int i = 0; i < 2; ++i)
        sigaction(kSignals[i], &g_before[i], nullptr);
    // With a file pending the earlier handler gets this signal too; SIG_DFL and SIG_IGN are
    // markers that cannot be called.
    if (AnyPendingFile() && g_before[at].sa_handler != SIG_DFL && g_before[at].sa_handler != SIG_IGN)
        g_before[at].sa_handler(signal);
}

} // namespace

void CatchInterrupts()
{
    struct sigaction action {};
    action.sa_handler = Interrupted;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 2; ++i)
        sigaction(kSignals[i], &action, &g_before[i]);
}

int InterruptSignal()
{
    return g_signal;
}
