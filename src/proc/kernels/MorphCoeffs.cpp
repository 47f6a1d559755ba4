#include "proc/kernels/MorphCoeffs.h"

#include "core/BlockUtils.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "signals/PlotBlock.h"
#include "signals/SaveFormats.h"
#include "toolkit/Grids.h"
#include "toolkit/Image.h"
#include "toolkit/SafeFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string TwoDecimals(double value)
{
    return FloatToStrF(value, ffFixed, 4, 2);
}

// Pixel p of a control extent mapped onto a bitmap extent, inside it.
int ToBitmapPixel(int p, int controlExtent, int bitmapExtent)
{
    if (controlExtent > 0 && bitmapExtent > 0 && controlExtent != bitmapExtent)
        p = static_cast<int>(static_cast<long long>(p) * bitmapExtent / controlExtent);
    return std::clamp(p, 0, std::max(bitmapExtent - 1, 0));
}

} // namespace

MorphCoeffs::MorphCoeffs(int n, double initial, TImage* image, TStringGrid* grid)
    : Block(n), m_iPoints(n), m_pImage(image), m_pGrid(grid)
{
    Fill(initial);
    ToGrid();
    m_pGrid->SetCell(0, 0, "Offset");
    m_pGrid->SetCell(1, 0, "Coeff");
    Draw();
}

void MorphCoeffs::ToGrid()
{
    m_pGrid->SetRowCount(m_iPoints + 1);
    for (int k = 0; k < m_iPoints; ++k) {
        const double offset = m_iPoints > 1 ? static_cast<double>(k) / (m_iPoints - 1) : 0.0;
        m_pGrid->SetCell(0, k + 1, TwoDecimals(offset));
        m_pGrid->SetCell(1, k + 1, TwoDecimals(m_pData[k]));
    }
}

void MorphCoeffs::FromGrid()
{
    bool replaced = false;
    for (int k = 0; k < m_iPoints; ++k) {
        double value;
        try {
            value = ReadFloat(m_pGrid->Cells(1, k + 1));
        } catch (const Exception&) {
            value = 0.5;
            replaced = true;
        }
        if (!(value >= 0.0)) {
            value = 0.0;
            replaced = true;
        } else if (value > 1.0) {
            value = 1.0;
            replaced = true;
        }
        m_pData[k] = value;
    }
    if (replaced)
        ToGrid();
}

double MorphCoeffs::ValueAt(double x) const
{
    if (!(x >= 0.0))
        x = 0.0;
    else if (x > 1.0)
        x = 1.0;
    const int last = m_iPoints - 1;
    const int k = static_cast<int>(std::floor(last * x));
    if (k < last) {
        const float f = static_cast<float>(last * (x - static_cast<double>(k) / last));
        return m_pData[k] * (1.0 - f) + m_pData[k + 1] * static_cast<double>(f);
    }
    return m_pData[last];
}

void MorphCoeffs::SetFromMouse(int x, int y)
{
    const TBitmap& bitmap = m_pImage->Picture();
    const int W = bitmap.Empty() ? m_pImage->Width() : bitmap.Width();
    const int H = bitmap.Empty() ? m_pImage->Height() : bitmap.Height();
    x = ToBitmapPixel(x, m_pImage->Width(), W);
    y = ToBitmapPixel(y, m_pImage->Height(), H);
    const float s = static_cast<float>(static_cast<double>(W) / m_iPoints);
    const int c = s > 0.0f ? std::clamp(static_cast<int>(x / s), 0, m_iPoints - 1) : 0;
    const double value = H > 1 ? 1.0 - static_cast<double>(y) / (H - 1) : 1.0;
    m_pGrid->SetCell(1, c + 1, TwoDecimals(value));
    FromGrid();
    Draw();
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
    if (!(range > 0.0) || !std::isfinite(range) || !std::isfinite(1.0 / range))
        return;
    const double scale = 1.0 / range;
    for (int i = 0; i < values.GetSize(); ++i)
        values[i] = std::clamp((values[i] - m) * scale, 0.0, 1.0);
    Resample(values);
    ToGrid();
    Draw();
}

void MorphCoeffs::Resample(const Block& values)
{
    const int L = values.GetSize();
    const int n = m_iPoints;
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
    return CheckSaveFormat(path, kCurveFiles) &&
        WriteThroughTemporary(path, [this](const std::string& temporary) { return WriteToFile(temporary); });
}

void MorphCoeffs::Draw()
{
    PlotBlock(*this, m_pImage, 0.0, 1.0, 0, 0);
}
