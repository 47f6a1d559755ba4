#pragma once
// The vector types of the program (GCC vector extensions), named by lane type
// and lane count, and helpers that take a scalar or a vector alike, so that a
// kernel is written once for both. TL_SIMD_CLONES compiles a function for AVX2
// and for the base instruction set, chosen at run time.
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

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

typedef double F64x2 __attribute__((vector_size(16)));
typedef double F64x4 __attribute__((vector_size(32)));
typedef float F32x4 __attribute__((vector_size(16)));
typedef std::int16_t I16x4 __attribute__((vector_size(8)));
typedef std::int16_t I16x8 __attribute__((vector_size(16)));
typedef std::int32_t I32x4 __attribute__((vector_size(16)));
typedef std::int32_t I32x8 __attribute__((vector_size(32)));
typedef std::uint32_t U32x4 __attribute__((vector_size(16)));
// Also what comparing two F64x4 gives: all ones in the lanes where it holds.
typedef std::int64_t I64x4 __attribute__((vector_size(32)));

// A scalar is a vector of one lane.
template <class V>
struct LaneOf {
    using type = V;
};

template <class V>
    requires requires(V v) { v[0]; }
struct LaneOf<V> {
    using type = std::remove_cvref_t<decltype(std::declval<V>()[0])>;
};

template <class V>
using Lane = typename LaneOf<V>::type;

template <class V>
constexpr int kLanes = sizeof(V) / sizeof(Lane<V>);

template <class V>
TL_INLINE V Load(const Lane<V>* p)
{
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class V>
TL_INLINE void Store(Lane<V>* p, V v)
{
    std::memcpy(p, &v, sizeof v);
}

template <class V>
TL_INLINE V Splat(Lane<V> x)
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
