// Stockham radix-4 passes on separate real and imaginary arrays, written once
// for scalars and for vectors of four doubles; each kernel has AVX2 code and
// code for the base instruction set, chosen at run time.
#include "core/FftKernels.h"

#include "core/Block.h"
#include "core/Simd.h"

#include <cmath>

namespace {

using namespace simd;

// The kLanes<T> elements ending at p, last first.
template <class T>
TL_INLINE T LoadReversed(const double* p)
{
    return Reverse(Load<T>(p - (kLanes<T> - 1)));
}

template <class T>
struct Cx {
    T re, im;
};

template <class T>
TL_INLINE Cx<T> Rotate(Cx<T> x, T c, T s)
{
    return {c * x.re - s * x.im, c * x.im + s * x.re};
}

// Twiddles W^p, W^2p, W^3p of one butterfly.
template <class T>
struct Twiddles {
    T c1, s1, c2, s2, c3, s3;
};

template <class T>
struct Quad {
    Cx<T> y0, y1, y2, y3;
};

// Forward 4-point DFT of a, b, c, d, outputs 1..3 rotated by the twiddles.
template <class T>
TL_INLINE Quad<T> Radix4(Cx<T> a, Cx<T> b, Cx<T> c, Cx<T> d, const Twiddles<T>& w)
{
    const Cx<T> apc{a.re + c.re, a.im + c.im}, amc{a.re - c.re, a.im - c.im};
    const Cx<T> bpd{b.re + d.re, b.im + d.im};
    const Cx<T> jbmd{d.im - b.im, b.re - d.re}; // i (b - d)
    return {{apc.re + bpd.re, apc.im + bpd.im},
            Rotate<T>({amc.re - jbmd.re, amc.im - jbmd.im}, w.c1, w.s1),
            Rotate<T>({apc.re - bpd.re, apc.im - bpd.im}, w.c2, w.s2),
            Rotate<T>({amc.re + jbmd.re, amc.im + jbmd.im}, w.c3, w.s3)};
}

struct Arrays {
    const double* inRe;
    const double* inIm;
    double* outRe;
    double* outIm;
};

template <class T>
TL_INLINE Cx<T> LoadCx(const double* re, const double* im, int i)
{
    return {Load<T>(re + i), Load<T>(im + i)};
}

template <class T>
TL_INLINE void StoreCx(double* re, double* im, int i, Cx<T> v)
{
    Store(re + i, v.re);
    Store(im + i, v.im);
}

// One radix-4 pass of stride s and m butterfly groups, kLanes<T> values of q at a time.
template <class T>
TL_INLINE void PassOverQ(const Arrays& a, int s, int m, const double* tr, const double* ti)
{
    for (int p = 0; p < m; ++p) {
        const Twiddles<T> w{Splat<T>(tr[p]),         Splat<T>(ti[p]),         Splat<T>(tr[m + p]),
                            Splat<T>(ti[m + p]),     Splat<T>(tr[2 * m + p]), Splat<T>(ti[2 * m + p])};
        const double* xr = a.inRe + s * p;
        const double* xi = a.inIm + s * p;
        double* yr = a.outRe + 4 * s * p;
        double* yi = a.outIm + 4 * s * p;
        const int quarter = s * m;
        for (int q = 0; q < s; q += kLanes<T>) {
            const Quad<T> y = Radix4(LoadCx<T>(xr, xi, q), LoadCx<T>(xr, xi, q + quarter),
                                     LoadCx<T>(xr, xi, q + 2 * quarter), LoadCx<T>(xr, xi, q + 3 * quarter), w);
            StoreCx(yr, yi, q, y.y0);
            StoreCx(yr, yi, q + s, y.y1);
            StoreCx(yr, yi, q + 2 * s, y.y2);
            StoreCx(yr, yi, q + 3 * s, y.y3);
        }
    }
}

// Lane k of the four rows to out[4k .. 4k+3].
TL_INLINE void StoreTransposed(double* out, F64x4 r0, F64x4 r1, F64x4 r2, F64x4 r3)
{
    Store(out, F64x4{r0[0], r1[0], r2[0], r3[0]});
    Store(out + 4, F64x4{r0[1], r1[1], r2[1], r3[1]});
    Store(out + 8, F64x4{r0[2], r1[2], r2[2], r3[2]});
    Store(out + 12, F64x4{r0[3], r1[3], r2[3], r3[3]});
}

// The first pass (stride 1), four butterflies p at a time; needs m % 4 == 0.
TL_INLINE void FirstPassOverP(const Arrays& a, int m, const double* tr, const double* ti)
{
    for (int p = 0; p < m; p += 4) {
        const Twiddles<F64x4> w{Load<F64x4>(tr + p),         Load<F64x4>(ti + p),         Load<F64x4>(tr + m + p),
                             Load<F64x4>(ti + m + p),     Load<F64x4>(tr + 2 * m + p), Load<F64x4>(ti + 2 * m + p)};
        const Quad<F64x4> y = Radix4(LoadCx<F64x4>(a.inRe, a.inIm, p), LoadCx<F64x4>(a.inRe, a.inIm, p + m),
                                  LoadCx<F64x4>(a.inRe, a.inIm, p + 2 * m), LoadCx<F64x4>(a.inRe, a.inIm, p + 3 * m), w);
        StoreTransposed(a.outRe + 4 * p, y.y0.re, y.y1.re, y.y2.re, y.y3.re);
        StoreTransposed(a.outIm + 4 * p, y.y0.im, y.y1.im, y.y2.im, y.y3.im);
    }
}

// Last pass of length 2 when log2 n is odd.
template <class T>
TL_INLINE void Radix2Pass(const Arrays& a, int s)
{
    for (int q = 0; q < s; q += kLanes<T>) {
        const Cx<T> x = LoadCx<T>(a.inRe, a.inIm, q), y = LoadCx<T>(a.inRe, a.inIm, q + s);
        Store(a.outRe + q, x.re + y.re);
        Store(a.outIm + q, x.im + y.im);
        Store(a.outRe + q + s, x.re - y.re);
        Store(a.outIm + q + s, x.im - y.im);
    }
}

// The largest complex length whose passes take the transform's own array as
// one of their two buffers: it and the scratch then fill the 32 KiB
// first-level data cache of current processors. Above it the passes keep to
// the scratch, whose arrays are offset so that equal indexes do not share
// cache sets.
constexpr int kLargestUsingTheArray = 1024;

// The number of passes of ComplexForward.
int PassCount(int n)
{
    return (Log2Exact(n) + 1) / 2;
}

// Unnormalised forward DFT of in, the passes going back and forth between
// in and out; returns the one that holds it.
TL_INLINE Cx<double*> ComplexForward(const FftPlan& plan, Cx<double*> in, Cx<double*> out)
{
    const double* tr = plan.twRe.data();
    const double* ti = plan.twIm.data();
    int s = 1;
    for (int len = plan.n; len >= 4; len /= 4, s *= 4) {
        const int m = len / 4;
        const Arrays a{in.re, in.im, out.re, out.im};
        if (s >= 4)
            PassOverQ<F64x4>(a, s, m, tr, ti);
        else if (m >= 4)
            FirstPassOverP(a, m, tr, ti);
        else
            PassOverQ<double>(a, s, m, tr, ti);
        tr += 3 * m;
        ti += 3 * m;
        std::swap(in, out);
    }
    if (s < plan.n) {
        const Arrays a{in.re, in.im, out.re, out.im};
        if (s >= 4)
            Radix2Pass<F64x4>(a, s);
        else
            Radix2Pass<double>(a, s);
        std::swap(in, out);
    }
    return in;
}

// Bins k of the real spectrum from Z[k] = (ar, ai) and Z[n-k] = (br, bi).
template <class T>
struct Split {
    TL_INLINE Split(T ar, T ai, T br, T bi, T c, T s, T g)
        : re(g * (ar + br + c * (ai + bi) + s * (br - ar))), im(g * (ai - bi + c * (br - ar) - s * (ai + bi)))
    {
    }
    T re, im;
};

// Bins k .. k + kLanes<T> - 1 from Z[k] and Z[n-k].
template <class T>
TL_INLINE void SplitAt(const FftPlan& plan, const Cx<double*>& z, double* x, int k, T g)
{
    const int n = plan.n;
    const Split<T> b(Load<T>(z.re + k), Load<T>(z.im + k), LoadReversed<T>(z.re + n - k), LoadReversed<T>(z.im + n - k),
                     Load<T>(plan.splitCos.data() + k), Load<T>(plan.splitSin.data() + k), g);
    Store(x + k, b.re);
    Store(x + n + k, b.im);
}

// Z held in x itself (real parts in x[0 .. n-1], imaginary ones after): bins
// k .. k + kLanes<T> - 1 and their mirrors n-k-kLanes<T>+1 .. n-k, which take
// the same four vectors of Z and go where those were.
template <class T>
TL_INLINE void SplitInPlaceAt(const FftPlan& plan, double* x, int k, T g)
{
    const int n = plan.n, j = n - k - (kLanes<T> - 1);
    const T ar = Load<T>(x + k), ai = Load<T>(x + n + k);
    const T br = LoadReversed<T>(x + n - k), bi = LoadReversed<T>(x + 2 * n - k);
    const Split<T> low(ar, ai, br, bi, Load<T>(plan.splitCos.data() + k), Load<T>(plan.splitSin.data() + k), g);
    const Split<T> high(Reverse(br), Reverse(bi), Reverse(ar), Reverse(ai), Load<T>(plan.splitCos.data() + j),
                        Load<T>(plan.splitSin.data() + j), g);
    Store(x + k, low.re);
    Store(x + n + k, low.im);
    Store(x + j, high.re);
    Store(x + n + j, high.im);
}

// Z[k] of the half-length inverse from bins X[k] = (ar, ai) and X[n-k] =
// (br, bi); real and imaginary parts swapped, so that the forward passes invert.
template <class T>
struct Merge {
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
template <class T>
TL_INLINE void MergeAt(const FftPlan& plan, const Cx<double*>& z, const double* x, int k, T h)
{
    const int n = plan.n;
    const Merge<T> v(Load<T>(x + k), Load<T>(x + n + k), LoadReversed<T>(x + n - k), LoadReversed<T>(x + 2 * n - k),
                     Load<T>(plan.splitCos.data() + k), Load<T>(plan.splitSin.data() + k), h);
    Store(z.re + k, v.swappedRe);
    Store(z.im + k, v.swappedIm);
}

// The same into x itself, Z's imaginary parts (swapped) where the bins' real
// parts were and its real parts after: Z at k .. k + kLanes<T> - 1 and at the
// mirrors n-k-kLanes<T>+1 .. n-k, which take the same four vectors of bins.
template <class T>
TL_INLINE void MergeInPlaceAt(const FftPlan& plan, double* x, int k, T h)
{
    const int n = plan.n, j = n - k - (kLanes<T> - 1);
    const T ar = Load<T>(x + k), ai = Load<T>(x + n + k);
    const T br = LoadReversed<T>(x + n - k), bi = LoadReversed<T>(x + 2 * n - k);
    const Merge<T> low(ar, ai, br, bi, Load<T>(plan.splitCos.data() + k), Load<T>(plan.splitSin.data() + k), h);
    const Merge<T> high(Reverse(br), Reverse(bi), Reverse(ar), Reverse(ai), Load<T>(plan.splitCos.data() + j),
                        Load<T>(plan.splitSin.data() + j), h);
    Store(x + n + k, low.swappedRe);
    Store(x + k, low.swappedIm);
    Store(x + n + j, high.swappedRe);
    Store(x + j, high.swappedIm);
}

TL_INLINE void RealForwardKernelBody(const FftPlan& plan, FftScratch scratch, double* x)
{
    const int n = plan.n;
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        const F64x4 v0 = Load<F64x4>(x + 2 * k), v1 = Load<F64x4>(x + 2 * k + 4);
        Store(scratch.aRe + k, F64x4{v0[0], v0[2], v1[0], v1[2]});
        Store(scratch.aIm + k, F64x4{v0[1], v0[3], v1[1], v1[3]});
    }
    for (; k < n; ++k) {
        scratch.aRe[k] = x[2 * k];
        scratch.aIm[k] = x[2 * k + 1];
    }
    // Ending in x, the passes leave Z where the bins go.
    const Cx<double*> other = n <= kLargestUsingTheArray ? Cx<double*>{x, x + n} : Cx<double*>{scratch.bRe, scratch.bIm};
    const Cx<double*> z = ComplexForward(plan, {scratch.aRe, scratch.aIm}, other);
    const double g = 1.0 / std::sqrt(2.0 * n);
    const double z0 = z.re[0] + z.im[0], zn = z.re[0] - z.im[0];
    k = 1;
    if (z.re == x) {
        for (; k + 3 < n - k - 3; k += 4)
            SplitInPlaceAt<F64x4>(plan, x, k, Splat<F64x4>(g));
        for (; k < n - k; ++k)
            SplitInPlaceAt<double>(plan, x, k, g);
        if (k == n - k)
            SplitAt<double>(plan, z, x, k, g);
    } else {
        for (; k + 4 <= n; k += 4)
            SplitAt<F64x4>(plan, z, x, k, Splat<F64x4>(g));
        for (; k < n; ++k)
            SplitAt<double>(plan, z, x, k, g);
    }
    x[0] = 2.0 * g * z0;
    x[n] = 2.0 * g * zn;
}

TL_INLINE void RealInverseKernelBody(const FftPlan& plan, FftScratch scratch, double* x)
{
    const int n = plan.n;
    const double h = 0.5 / std::sqrt(2.0 * n);
    // Where the passes go between x and the scratch, merged into x itself or
    // into the scratch, whichever makes them end in the scratch.
    const Cx<double*> a{scratch.aRe, scratch.aIm}, inX{x + n, x};
    const bool withX = n <= kLargestUsingTheArray;
    const bool inPlace = withX && PassCount(n) % 2 == 1;
    const Cx<double*> merged = inPlace ? inX : a;
    const double x0 = x[0], xn = x[n];
    int k = 1;
    if (inPlace) {
        for (; k + 3 < n - k - 3; k += 4)
            MergeInPlaceAt<F64x4>(plan, x, k, Splat<F64x4>(h));
        for (; k < n - k; ++k)
            MergeInPlaceAt<double>(plan, x, k, h);
        if (k == n - k)
            MergeAt<double>(plan, merged, x, k, h);
    } else {
        for (; k + 4 <= n; k += 4)
            MergeAt<F64x4>(plan, merged, x, k, Splat<F64x4>(h));
        for (; k < n; ++k)
            MergeAt<double>(plan, merged, x, k, h);
    }
    merged.im[0] = h * (x0 + xn);
    merged.re[0] = h * (x0 - xn);
    // The result has real and imaginary parts swapped back.
    const Cx<double*> z =
        ComplexForward(plan, merged, !withX ? Cx<double*>{scratch.bRe, scratch.bIm} : inPlace ? a : inX);
    int m = 0;
    for (; m + 4 <= n; m += 4) {
        const F64x4 re = Load<F64x4>(z.im + m), im = Load<F64x4>(z.re + m);
        Store(x + 2 * m, F64x4{re[0], im[0], re[1], im[1]});
        Store(x + 2 * m + 4, F64x4{re[2], im[2], re[3], im[3]});
    }
    for (; m < n; ++m) {
        x[2 * m] = z.im[m];
        x[2 * m + 1] = z.re[m];
    }
}

} // namespace

TL_SIMD_KERNEL(void, RealForwardKernel, (const FftPlan& plan, FftScratch scratch, double* x),
               (plan, scratch, x))
TL_SIMD_KERNEL(void, RealInverseKernel, (const FftPlan& plan, FftScratch scratch, double* x),
               (plan, scratch, x))
