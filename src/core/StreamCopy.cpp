#include "core/StreamCopy.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void StreamCopy(const double* from, std::size_t count, double* to)
{
#if defined(__SSE2__)
    std::size_t i = 0;
    if (count > 0 && reinterpret_cast<std::uintptr_t>(to) % 16 != 0) {
        to[0] = from[0];
        i = 1;
    }
    for (; i + 2 <= count; i += 2)
        _mm_stream_pd(to + i, _mm_loadu_pd(from + i));
    if (i < count)
        to[i] = from[i];
    // Streamed stores are not ordered with the others until fenced.
    _mm_sfence();
#else
    std::memcpy(to, from, count * sizeof(double));
#endif
}
