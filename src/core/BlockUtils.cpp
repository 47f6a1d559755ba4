/*
 * Works in place on arrays of doubles: fills runs of zeros between known values, takes maxima,
 * turns magnitude and phase into real and imaginary halves, and convolves directly. Both gap
 * fillers first list the non-zero indexes, then write only between them, so the known values stay
 * as they are. Convolution sums from a copy of the input while it overwrites the block.
 */
#include "core/BlockUtils.h"

#include "core/DotProduct.h"
#include "core/MathPolicy.h"

#include <algorithm>
#include <vector>

namespace {

// Set points (non-zero elements) in index order.
std::vector<int> SetPoints(const Block& block)
{
    std::vector<int> points;
    for (int i = 0; i < block.m_iSize; ++i)
        if (block.m_pData[i] != 0.0)
            points.push_back(i);
    return points;
}

// Smoothstep from (a, c) to (b, e) over the indexes strictly between, clipped to the block.
void SmoothGap(Block& block, int a, double c, int b, double e)
{
    const int first = std::max(a + 1, 0);
    const int last = std::min(b - 1, block.m_iSize - 1);
    for (int j = first; j <= last; ++j) {
        // t is measured from the unclipped a, so a gap cut off by the block's edge keeps its
        // shape. With a = 0, b = 4, j = 1, t is 0.25 and the weight 0.15625.
        const double t = double(j - a) / (b - a);
        block.m_pData[j] = c + (e - c) * (3.0 * t * t - 2.0 * t * t * t);
    }
}

} // namespace

void FillZeroGaps(Block& block)
{
    // With fewer than two points nothing changes; 2, 0, 0, 8 has slope 2 and becomes 2, 4, 6, 8.
    const std::vector<int> points = SetPoints(block);
    for (std::size_t p = 1; p < points.size(); ++p) {
        const int a = points[p - 1], b = points[p];
        const double va = block.m_pData[a];
        const double slope = (block.m_pData[b] - va) / (b - a);
        for (int k = 1; k < b - a; ++k)
            block.m_pData[a + k] = va + k * slope;
    }
}

void FillZeroGapsSmooth(Block& block, bool bCyclic)
{
    const std::vector<int> points = SetPoints(block);
    if (points.empty())
        return;
    double* x = block.m_pData;
    for (std::size_t p = 1; p < points.size(); ++p)
        SmoothGap(block, points[p - 1], x[points[p - 1]], points[p], x[points[p]]);
    if (bCyclic) {
        const int n = block.m_iSize;
        const int first = points.front(), last = points.back();
        const double vFirst = x[first], vLast = x[last];
        // The gap across the period's end is one curve drawn twice, a period apart, each call
        // clipped to its part. For n = 8 with points 2 and 6, this call fills 0 and 1, the next 7.
        // A single point spreads its value everywhere.
        SmoothGap(block, last - n, vLast, first, vFirst);
        SmoothGap(block, last, vLast, first + n, vFirst);
    }
}

void MaxWith(Block& block, const Block& bOper)
{
    TL_ASSERT(bOper.m_iSize >= block.m_iSize);
    for (int i = 0; i < block.m_iSize; ++i)
        block.m_pData[i] = std::max(block.m_pData[i], bOper.m_pData[i]);
}

void PolarToComplex(Block& result, const Block& magnitude, const Block& bPhase)
{
    const int nk = magnitude.GetSize();
    TL_ASSERT(bPhase.GetSize() == nk);
    if (result.GetSize() != 2 * nk)
        result.Resize(2 * nk);
    for (int i = 0; i < nk; ++i) {
        const double phi = bPhase.m_pData[i] * 0.017453292519943295;
        const double m = magnitude.m_pData[i];
        result.m_pData[i] = MCos(phi) * m;
        result.m_pData[nk + i] = -MSin(phi) * m;
    }
}

void Convolve(Block& block, const Block& kernel, ConvolveCallback callback, void* userValue, int nCalls)
{
    const int L = block.m_iSize;
    const int K = kernel.m_iSize;
    // L = 10 and nCalls = 3 give period 3, so calls at 0, 3, 6 and 9. More calls than elements
    // would give 0, which the modulo below cannot take.
    int period = nCalls != 0 ? L / nCalls : 1;
    if (period == 0)
        period = 1;
    const std::vector<double> x0(block.m_pData, block.m_pData + L);
    // h[c - j] is reversed[K - 1 - c + j], so each sum runs forwards through both arrays.
    std::vector<double> reversed(K);
    std::reverse_copy(kernel.m_pData, kernel.m_pData + K, reversed.begin());
    const int c = K / 2;
    for (int i = 0; i < L; ++i) {
        if (callback && i % period == 0 && !callback(userValue))
            return;
        // j runs over -c..c inside the block; kernel elements beyond K-1 count as 0.
        const int jFirst = std::max({-c, -i, c - K + 1});
        const int jLast = std::min(c, L - 1 - i);
        // Only an empty kernel leaves no terms: c is 0 and jFirst 1.
        block.m_pData[i] = jLast < jFirst
            ? 0.0
            : DotProduct(reversed.data() + K - 1 - c + jFirst, x0.data() + i + jFirst, jLast - jFirst + 1);
    }
}
