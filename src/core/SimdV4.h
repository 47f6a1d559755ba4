#pragma once
// Vectors of four doubles (GCC vector extensions) and scalars behind one set of
// helpers, so that a kernel is written once for both. TL_SIMD_CLONES compiles a
// function for AVX2 and for the base instruction set, chosen at run time.
#include <cstring>

// Only in optimised builds: there every helper that takes or returns a vector
// is inlined into the clone; an out-of-line call from the AVX2 clone into code
// built for the base set would pass the vector the wrong way.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__OPTIMIZE__)
#define TL_SIMD_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define TL_SIMD_CLONES
#endif
#define TL_INLINE [[gnu::always_inline]] inline

namespace simd {

typedef double V4 __attribute__((vector_size(32)));

template <class T>
constexpr int kWidth = sizeof(T) / sizeof(double);

template <class T>
TL_INLINE T Load(const double* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
TL_INLINE void Store(double* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

template <class T>
TL_INLINE T Splat(double x)
{
    return T{} + x;
}

TL_INLINE double Reverse(double v)
{
    return v;
}

TL_INLINE V4 Reverse(V4 v)
{
    return V4{v[3], v[2], v[1], v[0]};
}

} // namespace simd
