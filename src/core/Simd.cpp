#include "core/Simd.h"

#include <atomic>

namespace {

bool ProcessorHasAvx2()
{
#ifdef TL_SIMD_DISPATCH
    __builtin_cpu_init();
    return __builtin_cpu_supports("x86-64-v3");
#else
    return false;
#endif
}

// Read by every kernel call: on a cache line of its own.
alignas(64) std::atomic<bool> g_vectorPath{ProcessorHasAvx2()};

} // namespace

bool simd::VectorPathOn()
{
    return g_vectorPath.load(std::memory_order_relaxed);
}

void simd::SetVectorPath(bool on)
{
    // Asking for the vector path on a processor without it leaves the switch off.
    g_vectorPath.store(on && ProcessorHasAvx2(), std::memory_order_relaxed);
}
