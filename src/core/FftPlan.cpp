#include "core/FftPlan.h"

#include "core/Block.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <mutex>
#include <numbers>

namespace {

constexpr int kPad = 8;

// Plans by log2 of the complex length, for every thread.
std::mutex g_plansMutex;
std::shared_ptr<const FftPlan> g_plans[31];

// What one thread holds: the plans it has used, so that it takes the lock
// once per length, and the largest buffers it has needed so far.
struct TThreadFft {
    std::shared_ptr<const FftPlan> plans[31];
    std::unique_ptr<double[]> buffer;
    std::size_t size = 0;
};
thread_local TThreadFft t_fft;

} // namespace

FftPlan::FftPlan(int length) : n(length), splitCos(length), splitSin(length)
{
    const double pi = std::numbers::pi;
    // The radix-8 pass of length 8 has none.
    for (int len = n; len >= 4 && len != 8; len /= 4) {
        const int m = len / 4;
        for (int r = 1; r <= 3; ++r)
            for (int p = 0; p < m; ++p) {
                const double angle = 2.0 * pi * r * p / len;
                twRe.push_back(std::cos(angle));
                twIm.push_back(-std::sin(angle));
            }
    }
    for (int k = 0; k < n; ++k) {
        splitCos[k] = std::cos(pi * k / n);
        splitSin[k] = std::sin(pi * k / n);
    }
}

const FftPlan& FftPlanFor(int n)
{
    const int log2 = Log2Exact(n);
    std::shared_ptr<const FftPlan>& held = t_fft.plans[log2];
    if (!held) {
        const std::lock_guard lock(g_plansMutex);
        std::shared_ptr<const FftPlan>& shared = g_plans[log2];
        if (!shared)
            shared = std::make_shared<const FftPlan>(n);
        held = shared;
    }
    return *held;
}

FftScratch FftScratchFor(int n)
{
    // With room to start on a cache line, so that no vector crosses one.
    const std::size_t size = 4 * static_cast<std::size_t>(n) + 10 * kPad;
    if (t_fft.size < size) {
        t_fft.buffer = std::make_unique<double[]>(size);
        t_fft.size = size;
    }
    void* start = t_fft.buffer.get();
    std::size_t room = size * sizeof(double);
    FftScratch s;
    s.aRe = static_cast<double*>(std::align(kPad * sizeof(double), sizeof(double), start, room));
    s.aIm = s.aRe + n + kPad;
    s.bRe = s.aIm + n + 3 * kPad;
    s.bIm = s.bRe + n + 5 * kPad;
    return s;
}

void ReleaseFftPlans()
{
    {
        const std::lock_guard lock(g_plansMutex);
        for (auto& plan : g_plans)
            plan.reset();
    }
    t_fft = {};
}
