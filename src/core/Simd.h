#pragma once
// The vector types of the program (GCC vector extensions), named by lane type
// and lane count, and helpers that take a scalar or a vector alike, so that a
// kernel is written once for both.
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__SSE__)
#include <xmmintrin.h>
#endif

#define TL_INLINE [[gnu::always_inline]] inline

// TL_SIMD_KERNEL(Ret, Name, (params), (args)) defines Ret Name(params), which
// runs the always-inlined Name##Body(args) compiled for AVX2 where the
// processor has it and the vector path is on, else compiled for the base
// instruction set. Only in optimised builds: there every helper that takes or
// returns a vector is inlined into the AVX2 copy; an out-of-line call from it
// into code built for the base set would pass the vector the wrong way.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__OPTIMIZE__)
#define TL_SIMD_DISPATCH 1
#define TL_SIMD_KERNEL(Ret, Name, Params, Args)                                                                        \
    namespace {                                                                                                        \
    [[gnu::target("arch=x86-64-v3")]] Ret Name##Avx2 Params                                                            \
    {                                                                                                                  \
        return Name##Body Args;                                                                                        \
    }                                                                                                                  \
    Ret Name##Base Params                                                                                              \
    {                                                                                                                  \
        return Name##Body Args;                                                                                        \
    }                                                                                                                  \
    }                                                                                                                  \
    Ret Name Params                                                                                                    \
    {                                                                                                                  \
        return simd::VectorPathOn() ? Name##Avx2 Args : Name##Base Args;                                               \
    }
#else
#define TL_SIMD_KERNEL(Ret, Name, Params, Args)                                                                        \
    Ret Name Params                                                                                                    \
    {                                                                                                                  \
        return Name##Body Args;                                                                                        \
    }
#endif

namespace simd {

// Whether the kernels run their AVX2 code: when the processor has it, unless
// switched off.
bool VectorPathOn();
// Off, every kernel runs its code for the base instruction set.
void SetVectorPath(bool on);

typedef double F64x2 __attribute__((vector_size(16)));
typedef double F64x4 __attribute__((vector_size(32)));
typedef float F32x4 __attribute__((vector_size(16)));
typedef float F32x8 __attribute__((vector_size(32)));
typedef std::int16_t I16x4 __attribute__((vector_size(8)));
typedef std::int16_t I16x8 __attribute__((vector_size(16)));
typedef std::int32_t I32x4 __attribute__((vector_size(16)));
typedef std::int32_t I32x8 __attribute__((vector_size(32)));
typedef std::uint32_t U32x4 __attribute__((vector_size(16)));
// Also what comparing two F64x4 gives: all ones in the lanes where it holds.
typedef std::int64_t I64x4 __attribute__((vector_size(32)));
typedef std::uint64_t U64x4 __attribute__((vector_size(32)));

// A scalar is a vector of one lane.
template <class V> struct LaneOf {
    using type = V;
};

template <class V>
requires requires(V v)
{
    v[0];
}
struct LaneOf<V> {
    using type = std::remove_cvref_t<decltype(std::declval<V>()[0])>;
};

template <class V> using Lane = typename LaneOf<V>::type;

template <class V> constexpr int kLanes = sizeof(V) / sizeof(Lane<V>);

template <class V> TL_INLINE V Load(const Lane<V>* p)
{
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class V> TL_INLINE void Store(Lane<V>* p, V v)
{
    std::memcpy(p, &v, sizeof v);
}

// Stores of four floats or two doubles on 16 bytes that bypass the caches,
// for output not read again soon; other threads see them after StreamFence.
TL_INLINE void StreamStore(float* p, F32x4 v)
{
#if defined(__SSE__)
    _mm_stream_ps(p, v);
#else
    Store(p, v);
#endif
}

TL_INLINE void StreamStore(double* p, F64x2 v)
{
#if defined(__SSE2__)
    _mm_stream_pd(p, v);
#else
    Store(p, v);
#endif
}

TL_INLINE void StreamFence()
{
#if defined(__SSE__)
    _mm_sfence();
#endif
}

template <class V> TL_INLINE V Splat(Lane<V> x)
{
    return V{} + x;
}

TL_INLINE double Reverse(double v)
{
    return v;
}

TL_INLINE F64x4 Reverse(F64x4 v)
{
    return F64x4{v[3], v[2], v[1], v[0]};
}

} // namespace simd
