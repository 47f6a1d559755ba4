/*
 * Holds a fixed number of curve points, replaces them from an array or a file and calls the
 * listener once the new points are in place. A file is read into a block of its own, rescaled
 * there and only then resampled onto the points, so a rejected file leaves the curve as it was and
 * the listener uncalled.
 */
#include "proc/kernels/MorphCoeffs.h"

#include "core/Assert.h"
#include "core/BlockUtils.h"
#include "signals/SaveFormats.h"
#include "toolkit/SafeFiles.h"

#include <algorithm>
#include <cmath>

MorphCoeffs::MorphCoeffs(int n, double initial) : Block(n), m_iPoints(n)
{
    Fill(initial);
}

double MorphCoeffs::ValueAt(double x) const
{
    // Written as a negation so that NaN also becomes 0 and never reaches the conversion to an
    // index.
    if (!(x >= 0.0))
        x = 0.0;
    else if (x > 1.0)
        x = 1.0;
    const int last = m_iPoints - 1;
    const int k = static_cast<int>(std::floor(last * x));
    // With 5 points and x = 0.3, last * x = 1.2 gives k = 1 and f = 0.2: 0.8 of point 1 plus 0.2
    // of point 2. At x = 1, or with a single point, k equals last and point k + 1 is not read.
    if (k < last) {
        const float f = static_cast<float>(last * (x - static_cast<double>(k) / last));
        return m_pData[k] * (1.0 - f) + m_pData[k + 1] * static_cast<double>(f);
    }
    return m_pData[last];
}

double MorphCoeffs::OffsetOf(int k) const
{
    return m_iPoints > 1 ? static_cast<double>(k) / (m_iPoints - 1) : 0.0;
}

void MorphCoeffs::SetValues(const std::vector<double>& values)
{
    TL_ASSERT(static_cast<int>(values.size()) == m_iPoints);
    std::copy(values.begin(), values.end(), m_pData);
    Changed();
}

void MorphCoeffs::LoadFromFile(const std::string& path)
{
    Block values;
    if (!values.ReadFromFile(path) || values.GetSize() == 0)
        return;
    // Plain values, whatever the header says they are.
    values.m_eDomain = dmTime;
    const double* first = values.Data();
    const double* end = first + values.GetSize();
    if (!std::all_of(first, end, [](double v) { return std::isfinite(v); }))
        return;
    const auto [lo, hi] = std::minmax_element(first, end);
    const double m = *lo;
    const double range = *hi - m;
    // A constant file has no range to stretch; a range that overflows, or is so small that its
    // reciprocal does, would spoil the scaling.
    if (!(range > 0.0) || !std::isfinite(range) || !std::isfinite(1.0 / range))
        return;
    const double scale = 1.0 / range;
    for (int i = 0; i < values.GetSize(); ++i)
        values[i] = std::clamp((values[i] - m) * scale, 0.0, 1.0);
    Resample(values);
    Changed();
}

void MorphCoeffs::Resample(const Block& values)
{
    const int L = values.GetSize();
    const int n = m_iPoints;
    // Longer files are thinned without averaging: 8 values onto 4 points take values 0, 2, 4 and
    // 6. Shorter ones are spread out: 3 values onto 6 points land on 0, 2 and 4, and the gaps are
    // filled afterwards.
    if (L > n) {
        const long double step = static_cast<long double>(L) / n;
        for (int k = 0; k < n; ++k)
            m_pData[k] = values[std::min(static_cast<int>(std::floor(k * step)), L - 1)];
    } else if (L == n) {
        std::copy(values.Data(), values.Data() + n, m_pData);
    } else {
        Fill(0.0);
        const long double step = static_cast<long double>(n) / L;
        for (int j = 0; j < L; ++j)
            m_pData[std::min(static_cast<int>(std::floor(j * step)), n - 1)] = values[j];
        // Zero points, the file's minimum among them, are gaps.
        FillZeroGapsSmooth(*this, false);
    }
}

bool MorphCoeffs::SaveToFile(const std::string& path) const
{
    // The format check comes first, so a refused format writes no file at all.
    return CheckSaveFormat(path, kCurveFiles) &&
        WriteThroughTemporary(path, [this](const std::string& temporary) { return WriteToFile(temporary); });
}

void MorphCoeffs::Changed() const
{
    if (m_onChange)
        m_onChange();
}
