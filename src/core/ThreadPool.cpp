/*
 * Runs numbered units on a fixed set of threads together with the caller. ParallelFor keeps the
 * job on its own stack, publishes it under m_mutex by raising m_generation, and takes units as
 * well. Each worker draws units from the job's shared counter until none is left, then lowers
 * m_running, and the caller leaves only once that is zero. One caller at a time gets the workers;
 * m_busy sends others to a plain loop. The program-wide pool is built on first use.
 */
#include "core/ThreadPool.h"

#include "core/Assert.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>

namespace {

// How long a thread looks for what it waits for before it sleeps.
constexpr auto SpinTime = std::chrono::microseconds(100);

// Spins while waiting() holds, at most SpinTime.
template <class Waiting> void SpinWhile(const Waiting& waiting)
{
    const auto end = std::chrono::steady_clock::now() + SpinTime;
    while (waiting() && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
}

// True on the pool's own threads and on a caller while it runs units.
thread_local bool t_inUnits = false;

// Callers hold SharedPoolMutex while they use the returned pointer.
std::unique_ptr<TThreadPool>& SharedPool()
{
    static std::unique_ptr<TThreadPool> pool;
    return pool;
}

std::mutex& SharedPoolMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

// Lives on the stack of ParallelFor, so no worker may touch it after lowering m_running.
struct TThreadPool::TJob {
    const Body* body;
    int last;
    std::atomic<int> next;
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    int errorUnit = 0;
    std::exception_ptr error;
};

TThreadPool::TThreadPool(int threads) : m_threads(threads)
{
    TL_ASSERT(threads >= 1);
    m_workers.reserve(threads - 1);
    // Worker 0 is the calling thread, so a pool of 1 starts no threads at all.
    for (int worker = 1; worker < threads; ++worker)
        m_workers.emplace_back([this, worker] { Work(worker); });
}

TThreadPool::~TThreadPool()
{
    TL_ASSERT(!m_busy.load());
    {
        // Setting the flag under the mutex keeps a worker from testing it, missing the change and
        // then sleeping through the notification.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void TThreadPool::RunUnits(TJob& job, int worker)
{
    // A nested ParallelFor comes through here too; restoring the old value keeps the outer unit
    // marked as running.
    const bool outer = t_inUnits;
    t_inUnits = true;
    // Units are taken in increasing order, so every unit below a failed one
    // has been taken and runs to its end.
    while (!job.failed.load(std::memory_order_relaxed)) {
        // Each thread may push the counter past last once, so a number at or beyond it means there
        // is no work left.
        const int unit = job.next.fetch_add(1, std::memory_order_relaxed);
        if (unit >= job.last)
            break;
        try {
            (*job.body)(unit, worker);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(job.errorMutex);
            // Units may fail out of order: if 7 is recorded first and 5 fails later, 5 replaces
            // it.
            if (!job.error || unit < job.errorUnit) {
                job.error = std::current_exception();
                job.errorUnit = unit;
            }
            job.failed.store(true, std::memory_order_relaxed);
        }
    }
    t_inUnits = outer;
}

void TThreadPool::Work(int worker)
{
    // Matches the initial m_generation, so a worker that starts up after the first job was
    // published still joins it.
    std::uint64_t seen = 0;
    for (;;) {
        // A conversion's next job often follows at once: look for it a while
        // before sleeping, which costs a wake-up that long jobs do not notice.
        SpinWhile([&] { return m_generation.load(std::memory_order_acquire) == seen; });
        TJob* job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
            if (m_stop)
                return;
            // Every worker takes part in every job, even if no units are left for it, because
            // m_running counts them all. The generation can not move on before each has reported.
            seen = m_generation;
            job = m_job;
        }
        RunUnits(*job, worker);
        // The caller tests m_running under this mutex before sleeping, so the last worker's
        // notification can not fall between its test and its sleep.
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_running.fetch_sub(1, std::memory_order_release) == 1)
            m_done.notify_one();
    }
}

void TThreadPool::ParallelFor(int first, int last, const Body& body)
{
    if (first >= last)
        return;
    TJob job;
    job.body = &body;
    job.last = last;
    job.next.store(first, std::memory_order_relaxed);

    bool expected = false;
    // The exchange comes last so that m_busy is claimed only by a call that will use the workers
    // and clear it again. A single unit is not worth waking them for.
    const bool shared =
        m_threads > 1 && last - first > 1 && !t_inUnits && m_busy.compare_exchange_strong(expected, true);
    if (!shared) {
        RunUnits(job, 0);
    } else {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_job = &job;
            // Set before the mutex is released, so that no worker can finish and count itself off
            // too early.
            m_running = static_cast<int>(m_workers.size());
            m_generation.fetch_add(1, std::memory_order_release);
        }
        m_wake.notify_all();
        RunUnits(job, 0);
        SpinWhile([&] { return m_running.load(std::memory_order_acquire) != 0; });
        {
            // The spin may have run out of time, so this wait is what guarantees that the workers
            // are done with job.
            std::unique_lock<std::mutex> lock(m_mutex);
            m_done.wait(lock, [&] { return m_running == 0; });
            m_job = nullptr;
        }
        m_busy.store(false);
    }
    // Rethrown only after m_busy is cleared, so the pool can be used again after a failed job.
    if (job.error)
        std::rethrow_exception(job.error);
}

int TThreadPool::ParallelForInChunks(int count, int chunk, const Body& body, const AfterChunk& afterChunk)
{
    TL_ASSERT(chunk >= 1);
    int done = 0;
    while (done < count) {
        // Comparing the remainder avoids overflow in done + chunk. For count 10 and chunk 4 the
        // chunks are 0-3, 4-7 and 8-9.
        const int end = count - done > chunk ? done + chunk : count;
        ParallelFor(done, end, body);
        const int first = done;
        // Updated before afterChunk is asked, so a chunk after which it stops still counts as
        // done. If a unit throws, afterChunk is not called for that chunk.
        done = end;
        if (!afterChunk(first, end))
            break;
    }
    return done;
}

int MachineThreadCount()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 0)
        return CPU_COUNT(&cpus);
    // hardware_concurrency may return 0 when the number is not known, and a pool needs at least
    // one thread.
    return std::max(1u, std::thread::hardware_concurrency());
}

TThreadPool& ThreadPool()
{
    // The lock covers finding or building the pool, not its later use; a reference kept from here
    // is no longer valid once SetThreadCount replaces the pool.
    const std::lock_guard<std::mutex> lock(SharedPoolMutex());
    std::unique_ptr<TThreadPool>& pool = SharedPool();
    if (!pool)
        pool = std::make_unique<TThreadPool>(MachineThreadCount());
    return *pool;
}

void SetThreadCount(int threads)
{
    TL_ASSERT(threads >= 0);
    const std::lock_guard<std::mutex> lock(SharedPoolMutex());
    std::unique_ptr<TThreadPool>& pool = SharedPool();
    const int wanted = threads == 0 ? MachineThreadCount() : threads;
    if (!pool || pool->Threads() != wanted) {
        // Joins the old threads before the new ones start, so the two sets never run side by side.
        pool.reset();
        pool = std::make_unique<TThreadPool>(wanted);
    }
}
