#include "core/BloFft.h"

#include "core/MathPolicy.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// Twiddles and scratch for one complex length n, built once and kept.
struct FftPlan {
    explicit FftPlan(int n);

    int n;
    // Per radix-4 pass, contiguous: W^p, W^2p, W^3p of the pass's length, p < length/4.
    std::vector<double> twRe, twIm;
    // Split step: cos(pi k / n), sin(pi k / n).
    std::vector<double> splitCos, splitSin;
    // Ping-pong buffers of the complex core.
    std::vector<double> aRe, aIm, bRe, bIm;
};

FftPlan::FftPlan(int length)
    : n(length), splitCos(length), splitSin(length), aRe(length), aIm(length), bRe(length), bIm(length)
{
    const double pi = std::numbers::pi;
    for (int len = n; len >= 4; len /= 4) {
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

// Plans by log2 of the complex length.
std::unique_ptr<FftPlan> g_plans[31];

FftPlan& PlanFor(int n)
{
    std::unique_ptr<FftPlan>& plan = g_plans[Log2Exact(n)];
    if (!plan)
        plan = std::make_unique<FftPlan>(n);
    return *plan;
}

// Unnormalised forward DFT of plan.aRe/aIm (Stockham radix 4, one radix-2 pass
// when log2 n is odd). Returns the buffers that hold the result.
std::pair<double*, double*> ComplexForward(FftPlan& plan)
{
    double* inRe = plan.aRe.data();
    double* inIm = plan.aIm.data();
    double* outRe = plan.bRe.data();
    double* outIm = plan.bIm.data();
    const double* twRe = plan.twRe.data();
    const double* twIm = plan.twIm.data();
    int s = 1;
    for (int len = plan.n; len >= 4; len /= 4, s *= 4) {
        const int m = len / 4;
        const double *w1r = twRe, *w2r = twRe + m, *w3r = twRe + 2 * m;
        const double *w1i = twIm, *w2i = twIm + m, *w3i = twIm + 2 * m;
        for (int p = 0; p < m; ++p) {
            const double c1 = w1r[p], s1 = w1i[p], c2 = w2r[p], s2 = w2i[p], c3 = w3r[p], s3 = w3i[p];
            const double* ar = inRe + s * p;
            const double* ai = inIm + s * p;
            double* yr = outRe + 4 * s * p;
            double* yi = outIm + 4 * s * p;
            for (int q = 0; q < s; ++q) {
                const double aR = ar[q], aI = ai[q];
                const double bR = ar[q + s * m], bI = ai[q + s * m];
                const double cR = ar[q + 2 * s * m], cI = ai[q + 2 * s * m];
                const double dR = ar[q + 3 * s * m], dI = ai[q + 3 * s * m];
                const double apcR = aR + cR, apcI = aI + cI, amcR = aR - cR, amcI = aI - cI;
                const double bpdR = bR + dR, bpdI = bI + dI;
                // j (b - d)
                const double jbmdR = dI - bI, jbmdI = bR - dR;
                yr[q] = apcR + bpdR;
                yi[q] = apcI + bpdI;
                const double x1R = amcR - jbmdR, x1I = amcI - jbmdI;
                yr[q + s] = c1 * x1R - s1 * x1I;
                yi[q + s] = c1 * x1I + s1 * x1R;
                const double x2R = apcR - bpdR, x2I = apcI - bpdI;
                yr[q + 2 * s] = c2 * x2R - s2 * x2I;
                yi[q + 2 * s] = c2 * x2I + s2 * x2R;
                const double x3R = amcR + jbmdR, x3I = amcI + jbmdI;
                yr[q + 3 * s] = c3 * x3R - s3 * x3I;
                yi[q + 3 * s] = c3 * x3I + s3 * x3R;
            }
        }
        twRe += 3 * m;
        twIm += 3 * m;
        std::swap(inRe, outRe);
        std::swap(inIm, outIm);
        if (len == 4)
            return {inRe, inIm};
    }
    if (s < plan.n) { // a last radix-2 pass of length 2
        for (int q = 0; q < s; ++q) {
            const double aR = inRe[q], aI = inIm[q], bR = inRe[q + s], bI = inIm[q + s];
            outRe[q] = aR + bR;
            outIm[q] = aI + bI;
            outRe[q + s] = aR - bR;
            outIm[q + s] = aI - bI;
        }
        return {outRe, outIm};
    }
    return {inRe, inIm};
}

// 1 / (N * step), checked before the block is touched.
double ReciprocalStep(const Block& block)
{
    return MDiv(1.0, block.m_iSize * block.m_dStep);
}

} // namespace

void ReleaseFftTables()
{
    for (auto& plan : g_plans)
        plan.reset();
}

void FftForward(Block& block)
{
    const int N = block.m_iSize;
    Log2Exact(N);
    const double step = ReciprocalStep(block);
    double* x = block.m_pData;
    if (N == 1) {
        x[0] *= 2.0;
    } else {
        const int n = N / 2;
        FftPlan& plan = PlanFor(n);
        double* zr = plan.aRe.data();
        double* zi = plan.aIm.data();
        for (int k = 0; k < n; ++k) {
            zr[k] = x[2 * k];
            zi[k] = x[2 * k + 1];
        }
        const auto [Zr, Zi] = ComplexForward(plan);
        const double g = 1.0 / std::sqrt(double(N));
        const double* c = plan.splitCos.data();
        const double* s = plan.splitSin.data();
        for (int k = 1; k < n; ++k) {
            const double ar = Zr[k], ai = Zi[k], br = Zr[n - k], bi = Zi[n - k];
            x[k] = g * (ar + br + c[k] * (ai + bi) + s[k] * (br - ar));
            x[n + k] = g * (ai - bi + c[k] * (br - ar) - s[k] * (ai + bi));
        }
        x[0] = 2.0 * g * (Zr[0] + Zi[0]);
        x[n] = 2.0 * g * (Zr[0] - Zi[0]);
    }
    block.m_dStep = step;
    block.m_eDomain = dmComp;
}

void FftInverse(Block& block)
{
    const int N = block.m_iSize;
    Log2Exact(N);
    const double step = ReciprocalStep(block);
    double* x = block.m_pData;
    if (N == 1) {
        x[0] *= 0.5;
    } else {
        const int n = N / 2;
        FftPlan& plan = PlanFor(n);
        // The spectrum of the even samples plus i times that of the odd ones,
        // stored with real and imaginary parts swapped so that the forward
        // core computes the inverse.
        double* zi = plan.aRe.data();
        double* zr = plan.aIm.data();
        const double h = 0.5 / std::sqrt(double(N));
        const double* c = plan.splitCos.data();
        const double* s = plan.splitSin.data();
        zr[0] = h * (x[0] + x[n]);
        zi[0] = h * (x[0] - x[n]);
        for (int k = 1; k < n; ++k) {
            const double ar = x[k], ai = x[n + k], br = x[n - k], bi = x[N - k];
            const double dr = ar - br, di = ai + bi;
            const double oR = dr * c[k] - di * s[k];
            const double oI = dr * s[k] + di * c[k];
            zr[k] = h * (ar + br - oI);
            zi[k] = h * (ai - bi + oR);
        }
        const auto [outIm, outRe] = ComplexForward(plan);
        for (int m = 0; m < n; ++m) {
            x[2 * m] = outRe[m];
            x[2 * m + 1] = outIm[m];
        }
    }
    block.m_dStep = step;
    block.m_eDomain = dmTime;
}

void PowerSpectrum(Block& block)
{
    const int n = block.m_iSize / 2;
    double* x = block.m_pData;
    for (int k = 0; k < n; ++k)
        x[k] = x[k] * x[k] + x[n + k] * x[n + k];
    for (int k = n; k < block.m_iSize; ++k)
        x[k] = 0.0;
    block.m_eDomain = dmPower;
}

void Spectrum(Block& block, bool bHann, bool bDecibels)
{
    FftForward(block);
    if (bHann)
        block.HannSmooth();
    PowerSpectrum(block);
    if (bDecibels)
        block.ToDecibels();
}
