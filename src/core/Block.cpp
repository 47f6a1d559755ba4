/*
 * Manages an owned array of doubles and does arithmetic on it, mostly in place and returning the
 * block so that calls can be chained. Storage is replaced through Resize or a move, and both keep
 * the size, the pointer and the header consistent. Functions that take a range pass it through
 * NormalizeRange before they touch an element. The domain marker matters to the default range and
 * to the product of two blocks; the other loops run over the plain elements.
 */
#include "core/Block.h"

#include "core/AlignedValues.h"
#include "core/DecibelsKernel.h"
#include "core/MathPolicy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

double* NewValues(int n)
{
    // Ownership leaves the smart pointer for the raw m_pData, so the array must be freed with
    // DeleteValues, which uses the matching aligned delete. For n = 0 the result is null.
    return NewZeroedValues(static_cast<std::size_t>(std::max(n, 0))).release();
}

void DeleteValues(double* values)
{
    TAlignedDelete()(values);
}

} // namespace

int Log2Exact(int N)
{
    // The limit of 30 keeps the shift within an int. N = 8 gives 3; N = 6 stops at 8 and fails the
    // assertion, as does N = 0.
    int M = 0;
    while (M < 30 && (1 << M) < N)
        ++M;
    TL_ASSERT((1 << M) == N);
    return M;
}

Block::Block() = default;

Block::Block(int n)
{
    Resize(n);
}

Block::Block(const Block& other)
{
    // Resize also puts the header at its defaults, so step, domain and label are not carried over.
    Resize(other.m_iSize);
    if (m_iSize > 0)
        std::memcpy(m_pData, other.m_pData, sizeof(double) * m_iSize);
}

Block& Block::operator=(const Block& other)
{
    // Without this test, Resize would free the very elements about to be copied.
    if (this != &other) {
        Resize(other.m_iSize);
        if (m_iSize > 0)
            std::memcpy(m_pData, other.m_pData, sizeof(double) * m_iSize);
    }
    return *this;
}

Block::Block(Block&& other) noexcept
{
    *this = std::move(other);
}

Block& Block::operator=(Block&& other) noexcept
{
    if (this != &other) {
        // The move constructor comes here too; its m_pData is still null from the member
        // initialiser, so nothing is freed.
        DeleteValues(m_pData);
        m_iSize = std::exchange(other.m_iSize, 0);
        m_pData = std::exchange(other.m_pData, nullptr);
        m_dStart = other.m_dStart;
        m_dStep = other.m_dStep;
        m_eDomain = other.m_eDomain;
        m_cReserved = other.m_cReserved;
        m_bDoCheckRange = other.m_bDoCheckRange;
        std::memcpy(m_szYLabel, other.m_szYLabel, sizeof m_szYLabel);
        // The source already has size 0 and a null pointer; this brings the rest of its header in
        // line with an empty block.
        other.ResetHeader();
    }
    return *this;
}

Block::~Block()
{
    DeleteValues(m_pData);
}

void Block::Resize(int n)
{
    TL_ASSERT(n >= 0);
    // Pointers obtained from Data() before this call are no longer valid, even when the size stays
    // the same.
    DeleteValues(m_pData);
    m_pData = NewValues(n);
    m_iSize = n;
    ResetHeader();
}

void Block::ResetHeader()
{
    m_dStart = 0.0;
    m_dStep = 1.0;
    m_eDomain = dmTime;
    m_cReserved = 0;
    m_bDoCheckRange = true;
    std::memset(m_szYLabel, 0, sizeof m_szYLabel);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"
void Block::NormalizeRange(int& iKd, int& iKf) const
{
    // With 8 elements the default end is 7, or (8 - 1) / 2 = 3 for dmPower. On an empty block the
    // default range fails the first assertion, so Fill, Mean and MinMax need at least one element.
    if (iKf < 0)
        iKf = m_eDomain == dmPower ? (m_iSize - 1) / 2 : m_iSize - 1;
    // The assertions report their text as written.
    // clang-format off
    TL_ASSERT(iKd<m_iSize && iKf<m_iSize || iKd<iKf);
    // clang-format on
    // The check above lets some ranges beyond the block through; none may touch memory outside it.
    TL_ASSERT(iKd >= 0 && iKf < m_iSize);
}
#pragma GCC diagnostic pop

void Block::CheckSameSize(const Block& bOper) const
{
    // clang-format off
    TL_ASSERT(m_iSize==bOper.m_iSize);
    // clang-format on
}

Block& Block::Fill(double value, int iKd, int iKf)
{
    NormalizeRange(iKd, iKf);
    for (int i = iKd; i <= iKf; ++i)
        m_pData[i] = value;
    return *this;
}

Block& Block::Copy(const Block& source, int iKd, int iKf, int iKn)
{
    NormalizeRange(iKd, iKf);
    // clang-format off
    TL_ASSERT(iKf-iKd+iKn<m_iSize && iKn>=0 && iKd<=iKf);
    // clang-format on
    TL_ASSERT(iKf < source.m_iSize);
    // memmove allows the source to be this same block with overlapping ranges. Elements 2..5
    // copied to iKn = 0 land in 0..3.
    std::memmove(m_pData + iKn, source.m_pData + iKd, sizeof(double) * (iKf - iKd + 1));
    return *this;
}

Block& Block::operator+=(const Block& bOper)
{
    CheckSameSize(bOper);
    for (int i = 0; i < m_iSize; ++i)
        m_pData[i] += bOper.m_pData[i];
    return *this;
}

Block& Block::operator-=(const Block& bOper)
{
    CheckSameSize(bOper);
    for (int i = 0; i < m_iSize; ++i)
        m_pData[i] -= bOper.m_pData[i];
    return *this;
}

Block& Block::operator*=(const Block& bOper)
{
    CheckSameSize(bOper);
    // In the packed layout the real parts fill the first half and the imaginary parts the second,
    // so element i pairs with element n + i.
    if (m_eDomain == dmComp && bOper.m_eDomain == dmComp) {
        const int n = m_iSize / 2;
        double* re = m_pData;
        double* im = m_pData + n;
        const double* oRe = bOper.m_pData;
        const double* oIm = bOper.m_pData + n;
        for (int i = 0; i < n; ++i) {
            // All four values are read before either is written, so a block can be multiplied by
            // itself.
            const double a = re[i], b = im[i], c = oRe[i], d = oIm[i];
            re[i] = a * c - b * d;
            im[i] = a * d + b * c;
        }
    } else {
        for (int i = 0; i < m_iSize; ++i)
            m_pData[i] *= bOper.m_pData[i];
    }
    return *this;
}

Block& Block::operator/=(const Block& bOper)
{
    CheckSameSize(bOper);
    for (int i = 0; i < m_iSize; ++i) {
        const double divisor = bOper.m_pData[i];
        // The zero test comes first so that MDiv is not given a zero divisor.
        m_pData[i] = divisor == 0.0 ? 0.0 : MDiv(m_pData[i], divisor);
    }
    return *this;
}

Block& Block::operator+=(double x)
{
    for (int i = 0; i < m_iSize; ++i)
        m_pData[i] += x;
    return *this;
}

Block& Block::operator*=(double x)
{
    for (int i = 0; i < m_iSize; ++i)
        m_pData[i] *= x;
    return *this;
}

Block& Block::RemoveMean()
{
    // Mean uses its default range, so for dmPower the mean of the first half is subtracted from
    // all elements.
    return *this += -Mean();
}

Block& Block::SignedSqrt()
{
    for (int i = 0; i < m_iSize; ++i) {
        const double x = m_pData[i];
        // The sign is kept: 9 becomes 3 and -9 becomes -3.
        m_pData[i] = x >= 0.0 ? std::sqrt(x) : -std::sqrt(-x);
    }
    return *this;
}

Block& Block::ToDecibels()
{
    DecibelsKernel(m_pData, m_iSize);
    return *this;
}

Block& Block::FromDecibels()
{
    // The decibels are those of a power: 20 becomes 10^2 = 100.
    for (int i = 0; i < m_iSize; ++i)
        m_pData[i] = MPow(10.0, 0.1 * m_pData[i]);
    return *this;
}

void Block::Blend(const Block& next, Block& out, float x) const
{
    TL_ASSERT(next.m_iSize >= m_iSize && out.m_iSize >= m_iSize);
    const double a = x;
    const double b = 1.0f - x;
    // Index i is read from both inputs before out[i] is written, so out may be either of them.
    for (int i = 0; i < m_iSize; ++i)
        out.m_pData[i] = next.m_pData[i] * a + m_pData[i] * b;
}

BlockExtremes Block::MinMax(int iKd, int iKf) const
{
    NormalizeRange(iKd, iKf);
    // Both extremes start at the first element of the range. The comparisons below are strict, so
    // the lowest index wins among equal values.
    BlockExtremes e{m_pData[iKd], m_pData[iKd], iKd, iKd};
    for (int i = iKd + 1; i <= iKf; ++i) {
        const double x = m_pData[i];
        if (x < e.dMin) {
            e.dMin = x;
            e.iMin = i;
        } else if (x > e.dMax) {
            e.dMax = x;
            e.iMax = i;
        }
    }
    return e;
}

double Block::Mean(int iKd, int iKf) const
{
    NormalizeRange(iKd, iKf);
    double sum = 0.0;
    for (int i = iKd; i <= iKf; ++i)
        sum += m_pData[i];
    return MDiv(sum, iKf - iKd + 1);
}

double Block::StdDev(int iKd, int iKf) const
{
    NormalizeRange(iKd, iKf);
    // The range is already explicit here, so Mean normalises it again without changing it.
    const double mean = Mean(iKd, iKf);
    double sum = 0.0;
    for (int i = iKd; i <= iKf; ++i) {
        const double d = m_pData[i] - mean;
        sum += d * d;
    }
    // For 2, 4, 6 the mean is 4 and the squares sum to 8; 8 / 2 = 4 gives a deviation of 2.
    return std::sqrt(MDiv(sum, iKf - iKd));
}

Block& Block::Differentiate()
{
    // Runs downwards so that the left neighbour still has its original value: 3, 5, 9 becomes 0,
    // 2, 4.
    for (int i = m_iSize - 1; i > 0; --i)
        m_pData[i] -= m_pData[i - 1];
    if (m_iSize > 0)
        m_pData[0] = 0.0;
    return *this;
}
