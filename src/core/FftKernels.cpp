// Stockham radix-4 passes, written once for scalars and for vectors of four
// doubles; each kernel has AVX2 code and code for the base instruction set,
// chosen at run time. The first pass reads the samples, the passes between
// keep real and imaginary parts in blocks of four, and the last pass writes
// separate arrays for the split (or, inverse, the samples).
#include "core/FftKernels.h"

#include "core/Block.h"
#include "core/Simd.h"

#include <cmath>
#include <utility>

namespace {

using namespace simd;

// The kLanes<T> elements ending at p, last first.
template <class T> TL_INLINE T LoadReversed(const double* p)
{
    return Reverse(Load<T>(p - (kLanes<T> - 1)));
}

template <class T> struct Cx {
    T re, im;
};

template <class T> TL_INLINE Cx<T> Rotate(Cx<T> x, T c, T s)
{
    return {c * x.re - s * x.im, c * x.im + s * x.re};
}

constexpr double kHalfSqrt2 = 0.70710678118654752440;

// *p in every lane: a broadcast from memory, where Splat adds it to zeros.
template <class T> TL_INLINE T Broadcast(const double* p)
{
    if constexpr (kLanes<T> == 1)
        return *p;
    else
        return T{*p, *p, *p, *p};
}

// Twiddles W^p, W^2p, W^3p of one butterfly.
template <class T> struct Twiddles {
    T c1, s1, c2, s2, c3, s3;
};

template <class T> struct Quad {
    Cx<T> y0, y1, y2, y3;
};

// Forward 4-point DFT of a, b, c, d.
template <class T> TL_INLINE Quad<T> Butterfly4(Cx<T> a, Cx<T> b, Cx<T> c, Cx<T> d)
{
    const Cx<T> apc{a.re + c.re, a.im + c.im}, amc{a.re - c.re, a.im - c.im};
    const Cx<T> bpd{b.re + d.re, b.im + d.im};
    const Cx<T> jbmd{d.im - b.im, b.re - d.re}; // i (b - d)
    return {{apc.re + bpd.re, apc.im + bpd.im},
            {amc.re - jbmd.re, amc.im - jbmd.im},
            {apc.re - bpd.re, apc.im - bpd.im},
            {amc.re + jbmd.re, amc.im + jbmd.im}};
}

// The same, outputs 1..3 rotated by the twiddles.
template <class T> TL_INLINE Quad<T> Radix4(Cx<T> a, Cx<T> b, Cx<T> c, Cx<T> d, const Twiddles<T>& w)
{
    const Quad<T> y = Butterfly4(a, b, c, d);
    return {y.y0, Rotate(y.y1, w.c1, w.s1), Rotate(y.y2, w.c2, w.s2), Rotate(y.y3, w.c3, w.s3)};
}

// Forward 8-point DFT of a[0 .. 7], in place: the 4-point DFTs of the even
// and the odd elements, joined with the eighth roots of unity.
template <class T> TL_INLINE void Butterfly8(Cx<T>* a)
{
    const Quad<T> e = Butterfly4(a[0], a[2], a[4], a[6]);
    const Quad<T> o = Butterfly4(a[1], a[3], a[5], a[7]);
    const T h = Broadcast<T>(&kHalfSqrt2);
    // o1 (1 - i) / sqrt 2, o2 (-i), o3 (-1 - i) / sqrt 2.
    const Cx<T> o1{h * (o.y1.re + o.y1.im), h * (o.y1.im - o.y1.re)};
    const Cx<T> o2{o.y2.im, -o.y2.re};
    const Cx<T> o3{h * (o.y3.im - o.y3.re), -(h * (o.y3.re + o.y3.im))};
    a[0] = {e.y0.re + o.y0.re, e.y0.im + o.y0.im};
    a[4] = {e.y0.re - o.y0.re, e.y0.im - o.y0.im};
    a[1] = {e.y1.re + o1.re, e.y1.im + o1.im};
    a[5] = {e.y1.re - o1.re, e.y1.im - o1.im};
    a[2] = {e.y2.re + o2.re, e.y2.im + o2.im};
    a[6] = {e.y2.re - o2.re, e.y2.im - o2.im};
    a[3] = {e.y3.re + o3.re, e.y3.im + o3.im};
    a[7] = {e.y3.re - o3.re, e.y3.im - o3.im};
}

// Lanes 0, 2 of a and b: a0 b0 a2 b2; and lanes 1, 3: a1 b1 a3 b3.
TL_INLINE F64x4 EvenLanes(F64x4 a, F64x4 b)
{
    return __builtin_shufflevector(a, b, 0, 4, 2, 6);
}

TL_INLINE F64x4 OddLanes(F64x4 a, F64x4 b)
{
    return __builtin_shufflevector(a, b, 1, 5, 3, 7);
}

// The low halves of a and b, and the high halves.
TL_INLINE F64x4 LowHalves(F64x4 a, F64x4 b)
{
    return __builtin_shufflevector(a, b, 0, 1, 4, 5);
}

TL_INLINE F64x4 HighHalves(F64x4 a, F64x4 b)
{
    return __builtin_shufflevector(a, b, 2, 3, 6, 7);
}

// A buffer of the complex passes: real parts and imaginary parts in arrays of their own.
struct Planar {
    double* re;
    double* im;

    template <class T> TL_INLINE Cx<T> Get(int i) const { return {Load<T>(re + i), Load<T>(im + i)}; }

    template <class T> TL_INLINE void Put(int i, Cx<T> v) const
    {
        Store(re + i, v.re);
        Store(im + i, v.im);
    }
};

// A buffer between the passes: blocks of four real parts, each followed by
// the four imaginary parts, so that a vector's two halves share a page.
struct Blocked {
    double* p;

    template <class T> TL_INLINE Cx<T> Get(int i) const
    {
        const int at = i + (i & ~3);
        return {Load<T>(p + at), Load<T>(p + at + 4)};
    }

    template <class T> TL_INLINE void Put(int i, Cx<T> v) const
    {
        const int at = i + (i & ~3);
        Store(p + at, v.re);
        Store(p + at + 4, v.im);
    }
};

// The samples as complex values z_m = x[2m] + i x[2m+1]: what the forward's first pass reads.
struct Samples {
    const double* x;

    template <class T> TL_INLINE Cx<T> Get(int i) const
    {
        if constexpr (kLanes<T> == 1) {
            return {x[2 * i], x[2 * i + 1]};
        } else {
            const F64x4 v0 = Load<F64x4>(x + 2 * i), v1 = Load<F64x4>(x + 2 * i + 4);
            const F64x4 low = LowHalves(v0, v1), high = HighHalves(v0, v1);
            return {EvenLanes(low, high), OddLanes(low, high)};
        }
    }
};

// Samples from z with real and imaginary parts swapped back, x[2m] = Im z_m and
// x[2m+1] = Re z_m: what the inverse's last pass writes.
struct SwappedSamples {
    double* x;

    template <class T> TL_INLINE void Put(int i, Cx<T> v) const
    {
        if constexpr (kLanes<T> == 1) {
            x[2 * i] = v.im;
            x[2 * i + 1] = v.re;
        } else {
            const F64x4 even = EvenLanes(v.im, v.re), odd = OddLanes(v.im, v.re);
            Store(x + 2 * i, LowHalves(even, odd));
            Store(x + 2 * i + 4, HighHalves(even, odd));
        }
    }
};

// One radix-4 pass of stride s and m butterfly groups, kLanes<T> values of q
// at a time. Group 0 has no twiddles.
template <class T, class In, class Out>
TL_INLINE void PassOverQ(In in, Out out, int s, int m, const double* tr, const double* ti)
{
    const int quarter = s * m;
    for (int q = 0; q < s; q += kLanes<T>) {
        const Quad<T> y = Butterfly4(in.template Get<T>(q), in.template Get<T>(q + quarter),
                                     in.template Get<T>(q + 2 * quarter), in.template Get<T>(q + 3 * quarter));
        out.Put(q, y.y0);
        out.Put(q + s, y.y1);
        out.Put(q + 2 * s, y.y2);
        out.Put(q + 3 * s, y.y3);
    }
    for (int p = 1; p < m; ++p) {
        const Twiddles<T> w{Broadcast<T>(tr + p),     Broadcast<T>(ti + p),         Broadcast<T>(tr + m + p),
                            Broadcast<T>(ti + m + p), Broadcast<T>(tr + 2 * m + p), Broadcast<T>(ti + 2 * m + p)};
        const int from = s * p, to = 4 * s * p;
        for (int q = 0; q < s; q += kLanes<T>) {
            const Quad<T> y =
                Radix4(in.template Get<T>(from + q), in.template Get<T>(from + q + quarter),
                       in.template Get<T>(from + q + 2 * quarter), in.template Get<T>(from + q + 3 * quarter), w);
            out.Put(to + q, y.y0);
            out.Put(to + q + s, y.y1);
            out.Put(to + q + 2 * s, y.y2);
            out.Put(to + q + 3 * s, y.y3);
        }
    }
}

// Rows r0 .. r3 transposed: lane k of each row into row k.
TL_INLINE void Transpose(F64x4& r0, F64x4& r1, F64x4& r2, F64x4& r3)
{
    const F64x4 e01 = EvenLanes(r0, r1), o01 = OddLanes(r0, r1), e23 = EvenLanes(r2, r3), o23 = OddLanes(r2, r3);
    r0 = LowHalves(e01, e23);
    r1 = LowHalves(o01, o23);
    r2 = HighHalves(e01, e23);
    r3 = HighHalves(o01, o23);
}

// The first pass (stride 1), four butterflies p at a time; needs m % 4 == 0.
template <class In, class Out> TL_INLINE void FirstPassOverP(In in, Out out, int m, const double* tr, const double* ti)
{
    for (int p = 0; p < m; p += 4) {
        const Twiddles<F64x4> w{Load<F64x4>(tr + p),     Load<F64x4>(ti + p),         Load<F64x4>(tr + m + p),
                                Load<F64x4>(ti + m + p), Load<F64x4>(tr + 2 * m + p), Load<F64x4>(ti + 2 * m + p)};
        Quad<F64x4> y = Radix4(in.template Get<F64x4>(p), in.template Get<F64x4>(p + m),
                               in.template Get<F64x4>(p + 2 * m), in.template Get<F64x4>(p + 3 * m), w);
        Transpose(y.y0.re, y.y1.re, y.y2.re, y.y3.re);
        Transpose(y.y0.im, y.y1.im, y.y2.im, y.y3.im);
        out.Put(4 * p, y.y0);
        out.Put(4 * p + 4, y.y1);
        out.Put(4 * p + 8, y.y2);
        out.Put(4 * p + 12, y.y3);
    }
}

// The last pass when log2 n is odd: 8-point butterflies of stride s, which
// need no twiddles (or, for n = 2, a 2-point one).
template <class T, class In, class Out> TL_INLINE void Radix8Pass(In in, Out out, int s)
{
    for (int q = 0; q < s; q += kLanes<T>) {
        Cx<T> y[8];
#pragma GCC unroll 8
        for (int j = 0; j < 8; ++j)
            y[j] = in.template Get<T>(q + j * s);
        Butterfly8(y);
#pragma GCC unroll 8
        for (int r = 0; r < 8; ++r)
            out.Put(q + r * s, y[r]);
    }
}

template <class In, class Out> TL_INLINE void Radix2Pass(In in, Out out)
{
    const Cx<double> x = in.template Get<double>(0), y = in.template Get<double>(1);
    out.Put(0, Cx<double>{x.re + y.re, x.im + y.im});
    out.Put(1, Cx<double>{x.re - y.re, x.im - y.im});
}

// The largest complex length whose passes take the transform's own array as
// one of their two buffers: it and the scratch then fill the 32 KiB
// first-level data cache of current processors. Above it the passes keep to
// the scratch, whose arrays are offset so that equal indexes do not share
// cache sets.
constexpr int kLargestUsingTheArray = 1024;

// The number of passes of ComplexForward, for n >= 2: radix 4, the last one
// radix 8 if log2 n is odd (radix 2 for n = 2).
int PassCount(int n)
{
    const int bits = Log2Exact(n);
    return bits == 1 ? 1 : bits / 2;
}

// Pass number `pass` of ComplexForward.
template <class In, class Out> TL_INLINE void RunPass(const FftPlan& plan, int pass, In in, Out out)
{
    const int n = plan.n;
    int s = 1, offset = 0;
    for (int i = 0; i < pass; ++i, s *= 4)
        offset += 3 * (n / s / 4);
    const int length = n / s;
    if (length == 2) {
        Radix2Pass(in, out);
        return;
    }
    if (length == 8) {
        if (s >= 4)
            Radix8Pass<F64x4>(in, out, s);
        else
            Radix8Pass<double>(in, out, s);
        return;
    }
    const int m = length / 4;
    const double* tr = plan.twRe.data() + offset;
    const double* ti = plan.twIm.data() + offset;
    if (s == 1 && m >= 4) {
        FirstPassOverP(in, out, m, tr, ti);
        return;
    }
    if (s >= 4)
        PassOverQ<F64x4>(in, out, s, m, tr, ti);
    else
        PassOverQ<double>(in, out, s, m, tr, ti);
}

// Unnormalised forward DFT of length n >= 2 from in to out; the passes
// between go to first, second, first, and so on.
template <class In, class Out>
TL_INLINE void ComplexForward(const FftPlan& plan, In in, Blocked first, Blocked second, Out out)
{
    const int passes = PassCount(plan.n);
    if (passes == 1) {
        RunPass(plan, 0, in, out);
        return;
    }
    RunPass(plan, 0, in, first);
    for (int pass = 1; pass + 1 < passes; ++pass) {
        RunPass(plan, pass, first, second);
        std::swap(first, second);
    }
    RunPass(plan, passes - 1, first, out);
}

// What the split and the merge read of the plan, held apart so that the
// compiler need not load it again after every store.
struct SplitTable {
    int n;
    const double* cos;
    const double* sin;
};

// Bins k of the real spectrum from Z[k] = (ar, ai) and Z[n-k] = (br, bi).
template <class T> struct Split {
    TL_INLINE Split(T ar, T ai, T br, T bi, T c, T s, T g)
        : re(g * (ar + br + c * (ai + bi) + s * (br - ar))), im(g * (ai - bi + c * (br - ar) - s * (ai + bi)))
    {}
    T re, im;
};

// Bins k .. k + kLanes<T> - 1 from Z[k] and Z[n-k].
template <class T> TL_INLINE void SplitAt(SplitTable t, Planar z, double* x, int k, T g)
{
    const int n = t.n;
    const Split<T> b(Load<T>(z.re + k), Load<T>(z.im + k), LoadReversed<T>(z.re + n - k), LoadReversed<T>(z.im + n - k),
                     Load<T>(t.cos + k), Load<T>(t.sin + k), g);
    Store(x + k, b.re);
    Store(x + n + k, b.im);
}

// Z held in x itself (real parts in x[0 .. n-1], imaginary ones after): bins
// k .. k + kLanes<T> - 1 and their mirrors n-k-kLanes<T>+1 .. n-k, which take
// the same four vectors of Z and go where those were.
template <class T> TL_INLINE void SplitInPlaceAt(SplitTable t, double* x, int k, T g)
{
    const int n = t.n, j = n - k - (kLanes<T> - 1);
    const T ar = Load<T>(x + k), ai = Load<T>(x + n + k);
    const T br = LoadReversed<T>(x + n - k), bi = LoadReversed<T>(x + 2 * n - k);
    const Split<T> low(ar, ai, br, bi, Load<T>(t.cos + k), Load<T>(t.sin + k), g);
    const Split<T> high(Reverse(br), Reverse(bi), Reverse(ar), Reverse(ai), Load<T>(t.cos + j), Load<T>(t.sin + j), g);
    Store(x + k, low.re);
    Store(x + n + k, low.im);
    Store(x + j, high.re);
    Store(x + n + j, high.im);
}

// Z[k] of the half-length inverse from bins X[k] = (ar, ai) and X[n-k] =
// (br, bi); real and imaginary parts swapped, so that the forward passes invert.
template <class T> struct Merge {
    TL_INLINE Merge(T ar, T ai, T br, T bi, T c, T s, T h)
    {
        const T dr = ar - br, di = ai + bi;
        const T oR = dr * c - di * s, oI = dr * s + di * c;
        swappedIm = h * (ar + br - oI);
        swappedRe = h * (ai - bi + oR);
    }
    T swappedRe, swappedIm;
};

// Z[k .. k + kLanes<T> - 1] from the bins of x into z.
template <class T> TL_INLINE void MergeAt(SplitTable t, Planar z, const double* x, int k, T h)
{
    const int n = t.n;
    const Merge<T> v(Load<T>(x + k), Load<T>(x + n + k), LoadReversed<T>(x + n - k), LoadReversed<T>(x + 2 * n - k),
                     Load<T>(t.cos + k), Load<T>(t.sin + k), h);
    Store(z.re + k, v.swappedRe);
    Store(z.im + k, v.swappedIm);
}

// The same into x itself, Z's imaginary parts (swapped) where the bins' real
// parts were and its real parts after: Z at k .. k + kLanes<T> - 1 and at the
// mirrors n-k-kLanes<T>+1 .. n-k, which take the same four vectors of bins.
template <class T> TL_INLINE void MergeInPlaceAt(SplitTable t, double* x, int k, T h)
{
    const int n = t.n, j = n - k - (kLanes<T> - 1);
    const T ar = Load<T>(x + k), ai = Load<T>(x + n + k);
    const T br = LoadReversed<T>(x + n - k), bi = LoadReversed<T>(x + 2 * n - k);
    const Merge<T> low(ar, ai, br, bi, Load<T>(t.cos + k), Load<T>(t.sin + k), h);
    const Merge<T> high(Reverse(br), Reverse(bi), Reverse(ar), Reverse(ai), Load<T>(t.cos + j), Load<T>(t.sin + j), h);
    Store(x + n + k, low.swappedRe);
    Store(x + k, low.swappedIm);
    Store(x + n + j, high.swappedRe);
    Store(x + j, high.swappedIm);
}

TL_INLINE void RealForwardKernelBody(const FftPlan& plan, FftScratch scratch, double* x)
{
    const int n = plan.n;
    const double g = 1.0 / std::sqrt(2.0 * n);
    if (n == 1) {
        const double z0 = x[0] + x[1], zn = x[0] - x[1];
        x[0] = 2.0 * g * z0;
        x[1] = 2.0 * g * zn;
        return;
    }
    // Z ends in x itself where it can, for the split in place.
    const Planar a{scratch.aRe, scratch.aIm}, b{scratch.bRe, scratch.bIm}, inX{x, x + n};
    const bool even = PassCount(n) % 2 == 0;
    const Planar second = n <= kLargestUsingTheArray ? inX : b;
    const Planar z = even ? second : a;
    ComplexForward(plan, Samples{x}, Blocked{a.re}, Blocked{second.re}, z);
    const double z0 = z.re[0] + z.im[0], zn = z.re[0] - z.im[0];
    const SplitTable t{n, plan.splitCos.data(), plan.splitSin.data()};
    int k = 1;
    if (z.re == x) {
        for (; k + 3 < n - k - 3; k += 4)
            SplitInPlaceAt<F64x4>(t, x, k, Splat<F64x4>(g));
        for (; k < n - k; ++k)
            SplitInPlaceAt<double>(t, x, k, g);
        if (k == n - k)
            SplitAt<double>(t, z, x, k, g);
    } else {
        // Bins 1 .. 3 alone, so that the vectors are stored on whole lines.
        for (; k < 4 && k < n; ++k)
            SplitAt<double>(t, z, x, k, g);
        for (; k + 4 <= n; k += 4)
            SplitAt<F64x4>(t, z, x, k, Splat<F64x4>(g));
        for (; k < n; ++k)
            SplitAt<double>(t, z, x, k, g);
    }
    x[0] = 2.0 * g * z0;
    x[n] = 2.0 * g * zn;
}

TL_INLINE void RealInverseKernelBody(const FftPlan& plan, FftScratch scratch, double* x)
{
    const int n = plan.n;
    const double h = 0.5 / std::sqrt(2.0 * n);
    const double x0 = x[0], xn = x[n];
    if (n == 1) {
        x[0] = h * (x0 + xn);
        x[1] = h * (x0 - xn);
        return;
    }
    // Merged into x itself where the passes then end in the scratch, since the
    // last one writes the samples into x.
    const Planar a{scratch.aRe, scratch.aIm}, b{scratch.bRe, scratch.bIm}, inX{x + n, x};
    const bool withX = n <= kLargestUsingTheArray;
    const bool inPlace = withX && PassCount(n) % 2 == 0;
    const Planar merged = inPlace ? inX : a;
    const SplitTable t{n, plan.splitCos.data(), plan.splitSin.data()};
    int k = 1;
    if (inPlace) {
        for (; k + 3 < n - k - 3; k += 4)
            MergeInPlaceAt<F64x4>(t, x, k, Splat<F64x4>(h));
        for (; k < n - k; ++k)
            MergeInPlaceAt<double>(t, x, k, h);
        if (k == n - k)
            MergeAt<double>(t, merged, x, k, h);
    } else {
        // Bins 1 .. 3 alone, so that the vectors are stored on whole lines.
        for (; k < 4 && k < n; ++k)
            MergeAt<double>(t, merged, x, k, h);
        for (; k + 4 <= n; k += 4)
            MergeAt<F64x4>(t, merged, x, k, Splat<F64x4>(h));
        for (; k < n; ++k)
            MergeAt<double>(t, merged, x, k, h);
    }
    merged.im[0] = h * (x0 + xn);
    merged.re[0] = h * (x0 - xn);
    double* const first = !withX ? b.re : inPlace ? a.re : x;
    ComplexForward(plan, merged, Blocked{first}, Blocked{inPlace ? x : a.re}, SwappedSamples{x});
}

} // namespace

TL_SIMD_KERNEL(void, RealForwardKernel, (const FftPlan& plan, FftScratch scratch, double* x), (plan, scratch, x))
TL_SIMD_KERNEL(void, RealInverseKernel, (const FftPlan& plan, FftScratch scratch, double* x), (plan, scratch, x))
