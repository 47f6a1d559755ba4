#pragma once
// A pool of threads for the independent units of a conversion (blocks,
// frames, columns). Each unit writes only its own results; the caller
// combines them in unit order, so the outcome does not depend on the number
// of threads. The calling thread works too, and it alone runs the code
// between chunks, which is where progress is shown and Esc is polled.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TThreadPool {
public:
    // unit: the unit to do; worker: 0 .. Threads()-1, the running thread's
    // number, for scratch kept per thread.
    using Body = std::function<void(int unit, int worker)>;
    // Called on the caller's thread once units first .. end-1 are all done;
    // false stops before the next chunk.
    using AfterChunk = std::function<bool(int first, int end)>;

    // threads >= 1; the caller's thread is one of them.
    explicit TThreadPool(int threads);
    TThreadPool(const TThreadPool&) = delete;
    TThreadPool& operator=(const TThreadPool&) = delete;
    ~TThreadPool();

    int Threads() const { return m_threads; }

    // body for every unit of first .. last-1; returns when all have run.
    // When units throw, the exception of the lowest of them is rethrown here
    // (units above it may not run), as a loop over the units would. A call
    // from inside a unit, or while another thread uses the pool, runs its
    // units one after the other on the calling thread.
    void ParallelFor(int first, int last, const Body& body);

    // Units 0 .. count-1 in chunks of chunk units, afterChunk after each.
    // Returns the number of units done: count, or the end of the chunk
    // after which afterChunk said stop.
    int ParallelForInChunks(int count, int chunk, const Body& body, const AfterChunk& afterChunk);

private:
    struct TJob;

    void Work(int worker);
    static void RunUnits(TJob& job, int worker);

    const int m_threads;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    TJob* m_job = nullptr;
    std::atomic<std::uint64_t> m_generation{0};
    std::atomic<int> m_running{0};
    bool m_stop = false;
    std::atomic<bool> m_busy{false};
};

// The number of cores this process may run on.
int MachineThreadCount();
// The program-wide pool; MachineThreadCount() threads unless set.
TThreadPool& ThreadPool();
// Rebuilds the program-wide pool with threads threads (0: as many as the
// machine has cores). Not while the pool is running units.
void SetThreadCount(int threads);
