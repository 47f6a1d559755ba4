#include "core/StreamCopy.h"

#include "core/Simd.h"

#include <cstdint>

void StreamCopy(const double* from, std::size_t count, double* to)
{
    std::size_t i = 0;
    if (count > 0 && reinterpret_cast<std::uintptr_t>(to) % sizeof(simd::F64x2) != 0) {
        to[0] = from[0];
        i = 1;
    }
    for (; i + 2 <= count; i += 2)
        simd::StreamStore(to + i, simd::Load<simd::F64x2>(from + i));
    if (i < count)
        to[i] = from[i];
    // Streamed stores are not ordered with the others until fenced.
    simd::StreamFence();
}
