#include "core/FastConvolve.h"

#include "core/BloFft.h"
#include "core/Norms.h"
#include "core/ThreadPool.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double Eps = std::numeric_limits<double>::epsilon();
// Kernels up to this size are summed directly: cheaper than a transform.
constexpr int DirectKernelLimit = 64;
// Transforms longer than this leave the caches without saving work.
constexpr int LargestTransform = 1 << 16;
// A result whose peak is not this many times the rounding bound may be
// rounding noise; it is summed directly instead.
constexpr double TrustedPeakRatio = 1 << 18;

int Log2(std::int64_t n)
{
    int m = 0;
    while ((std::int64_t{1} << m) < n)
        ++m;
    return m;
}

// The transform length with the least work for L outputs of a kernel of K.
int TransformLength(int L, int K)
{
    const int shortest = 1 << Log2(2 * K);
    const int longest =
        std::clamp(1 << std::min(Log2(std::int64_t{L} + K - 1), 30), shortest, std::max(shortest, LargestTransform));
    int best = shortest;
    double bestCost = 0.0;
    for (int N = shortest; N <= longest; N *= 2) {
        const int step = N - K + 1;
        const double cost = double((L + step - 1) / step) * N * Log2(N);
        if (N == shortest || cost < bestCost) {
            best = N;
            bestCost = cost;
        }
    }
    return best;
}

// The kernel's spectrum over N points, scaled so that the inverse transform of
// its product with a segment's spectrum is the circular convolution.
struct TKernelSpectrum {
    TKernelSpectrum(const Block& kernel, int N) : spectrum(N)
    {
        const int K = kernel.m_iSize;
        std::copy(kernel.m_pData, kernel.m_pData + K, spectrum.m_pData);
        double sumSquares = 0.0;
        for (int m = 0; m < K; ++m) {
            l1 += std::fabs(kernel.m_pData[m]);
            sumSquares += kernel.m_pData[m] * kernel.m_pData[m];
        }
        l2 = std::sqrt(sumSquares);
        FftForward(spectrum);
        spectrum *= std::sqrt(double(N)) / 2.0;
        // The largest magnitude, in the unscaled transform's units.
        const int n = N / 2;
        const double* s = spectrum.m_pData;
        double largest = std::max(std::fabs(s[0]), std::fabs(s[n]));
        for (int k = 1; k < n; ++k)
            largest = std::max(largest, std::hypot(s[k], s[n + k]));
        peak = largest;
    }

    Block spectrum;
    double l1 = 0.0;
    double l2 = 0.0;
    double peak = 0.0;
};

// x := x * h, both packed spectra of N = 2n elements.
void MultiplySpectra(double* x, const double* h, int n)
{
    x[0] *= h[0];
    x[n] *= h[n];
    for (int k = 1; k < n; ++k) {
        const double re = x[k] * h[k] - x[n + k] * h[n + k];
        const double im = x[k] * h[n + k] + x[n + k] * h[k];
        x[k] = re;
        x[n + k] = im;
    }
}

// Stops Convolve at index Stop when it calls at every index.
struct TStopAt {
    int Stop;
    int Index = 0;
    static bool Next(void* user)
    {
        auto* self = static_cast<TStopAt*>(user);
        return self->Index++ < self->Stop;
    }
};

} // namespace

void FastConvolve(Block& block, const Block& kernel, ConvolveCallback callback, void* userValue, int nCalls)
{
    const int L = block.m_iSize;
    const int K = kernel.m_iSize;
    if (K <= DirectKernelLimit) {
        Convolve(block, kernel, callback, userValue, nCalls);
        return;
    }
    int period = nCalls != 0 ? L / nCalls : 1;
    if (period == 0)
        period = 1;
    const int c = K / 2;
    const int N = TransformLength(L, K);
    const int n = N / 2;
    const int step = N - K + 1;
    const TKernelSpectrum h(kernel, N);
    const std::vector<double> x0(block.m_pData, block.m_pData + L);
    const int segments = (L + step - 1) / step;
    TThreadPool& pool = ThreadPool();
    std::vector<Block> scratch(pool.Threads(), Block(N));
    // Per segment: the peak of its outputs and the bound of their rounding.
    std::vector<double> peaks(segments), bounds(segments);

    // Segment s: outputs a = s * step .. a + step - 1, the valid part of the
    // circular convolution of the N inputs from a + c - K + 1 on.
    const auto convolveSegment = [&](int s, int worker) {
        Block& segment = scratch[worker];
        const int a = s * step, b = std::min(a + step, L);
        const int first = a + c - K + 1;
        // Inputs outside the block are 0.
        const int from = std::max(first, 0), to = std::min(first + N, L);
        double* x = segment.m_pData;
        std::fill(x, x + (from - first), 0.0);
        std::copy(x0.data() + from, x0.data() + to, x + (from - first));
        std::fill(x + (to - first), x + N, 0.0);
        const TNorms norms = NormsOf(x0.data() + from, to - from);
        segment.m_dStep = 1.0;
        FftForward(segment);
        MultiplySpectra(segment.m_pData, h.spectrum.m_pData, n);
        FftInverse(segment);
        const double* valid = segment.m_pData + K - 1;
        std::copy(valid, valid + (b - a), block.m_pData + a);
        peaks[s] = PeakMagnitude(valid, b - a);
        // Rounding of the two transforms and the product, and of a direct sum.
        const double transforms = 10.0 * Eps * Log2(N) * (2.0 * h.peak * std::sqrt(norms.sumSquares) + h.l2 * norms.l1);
        bounds[s] = transforms + K * Eps * h.l1 * norms.largest;
    };

    // The callbacks of the segments done, in order; after a stop the outputs
    // from there on get their inputs back.
    int done = 0;
    int stoppedIn = segments;
    const auto callBack = [&](int firstSegment, int endSegment) {
        for (int s = firstSegment; s < endSegment; ++s) {
            const int a = s * step, b = std::min(a + step, L);
            for (int i = (a + period - 1) / period * period; i < b; i += period)
                if (callback && !callback(userValue)) {
                    const int chunkEnd = std::min(endSegment * step, L);
                    std::copy(x0.data() + i, x0.data() + chunkEnd, block.m_pData + i);
                    peaks[s] = PeakMagnitude(block.m_pData + a, i - a);
                    done = i;
                    stoppedIn = s + 1;
                    return false;
                }
            done = b;
        }
        return true;
    };
    pool.ParallelForInChunks(segments, pool.Threads(), convolveSegment, callBack);

    double peak = 0.0, bound = 0.0;
    for (int s = 0; s < std::min(stoppedIn, segments); ++s) {
        peak = std::max(peak, peaks[s]);
        bound = std::max(bound, bounds[s]);
    }
    if (done > 0 && bound > 0.0 && peak <= TrustedPeakRatio * bound) {
        std::copy(x0.begin(), x0.end(), block.m_pData);
        TStopAt stopAt{done};
        Convolve(block, kernel, TStopAt::Next, &stopAt, L);
    }
}
