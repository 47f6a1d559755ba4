/*
 * Guards a fixed table of paths with one atomic state per slot, so that a signal handler can
 * delete the listed files at any moment. A slot goes from free through filling to held, and back
 * to free when dropped.
 */
#include "toolkit/PendingFiles.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

enum TSlotState { ssFree, ssFilling, ssHeld };

struct TPendingSlot {
    std::atomic<int> State{ssFree};
    char Path[4096];
};

static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the states");

TPendingSlot g_slots[16];

extern "C" void RemovePendingFilesAndExit(int signal)
{
    for (TPendingSlot& slot : g_slots)
        if (slot.State.load() == ssHeld)
            unlink(slot.Path);
    // _exit runs no destructors or atexit handlers; SIGINT, 2, gives status 130.
    _exit(128 + signal);
}

} // namespace

int AddPendingFile(const char* path)
{
    const std::size_t length = std::strlen(path);
    if (length >= sizeof(TPendingSlot::Path))
        return -1;
    for (int i = 0; i < static_cast<int>(std::size(g_slots)); ++i) {
        int expected = ssFree;
        if (!g_slots[i].State.compare_exchange_strong(expected, ssFilling))
            continue;
        // The slot is still ssFilling here, so a signal during the copy skips the unfinished path.
        std::memcpy(g_slots[i].Path, path, length + 1);
        g_slots[i].State.store(ssHeld);
        return i;
    }
    return -1;
}

void DropPendingFile(int slot)
{
    if (slot >= 0)
        g_slots[slot].State.store(ssFree);
}

bool AnyPendingFile()
{
    for (const TPendingSlot& slot : g_slots)
        if (slot.State.load() == ssHeld)
            return true;
    return false;
}

void RemovePendingFilesOnSignals(std::initializer_list<int> Signals)
{
    struct sigaction action {};
    action.sa_handler = RemovePendingFilesAndExit;
    sigemptyset(&action.sa_mask);
    // Blocks the other listed signals while the handler runs.
    for (int signal : Signals)
        sigaddset(&action.sa_mask, signal);
    for (int signal : Signals)
        sigaction(signal, &action, nullptr);
}
