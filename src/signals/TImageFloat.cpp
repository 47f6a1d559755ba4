/*
 * Holds a picture as floats row after row, filled from a bitmap's intensities, changed in place
 * and written back as grey. SetSize sets both dimensions, the count and the storage together,
 * which keeps the index y * width + x valid. At does not check its arguments, while ReadColumn and
 * ReadRow assert theirs.
 */
#include "signals/TImageFloat.h"

#include "core/Block.h"
#include "signals/Intensity.h"
#include "toolkit/Bitmap.h"

#include <algorithm>

TImageFloat::TImageFloat(const TBitmap& bitmap)
{
    const QImage& image = bitmap.Image();
    SetSize(image.width(), image.height());
    for (int y = 0; y < m_iHeight; ++y) {
        // Each row is read as 32-bit pixels, so the bitmap must have that depth.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < m_iWidth; ++x)
            At(x, y) = static_cast<float>(ScanPixelIntensity(row[x]));
    }
}

int TImageFloat::ReadColumn(Block& block, int x, float* first, float* second) const
{
    TL_ASSERT(x >= 0 && x < m_iWidth);
    const int n = std::min(m_iHeight, block.GetSize());
    std::fill_n(block.Data(), block.GetSize(), 0.0);
    // Row n - 1 comes first and the top row last: n = 4 reads rows 3, 2, 1, 0. A block shorter
    // than the picture gets its upper n rows.
    for (int i = 0; i < n; ++i)
        block.Data()[i] = At(x, n - 1 - i);
    if (first && second) {
        std::fill_n(first, n, 0.0f);
        std::fill_n(second, n, 0.0f);
    }
    return n;
}

int TImageFloat::ReadRow(Block& block, int y) const
{
    TL_ASSERT(y >= 0 && y < m_iHeight);
    const int n = std::min(m_iWidth, block.GetSize());
    std::fill_n(block.Data(), block.GetSize(), 0.0);
    std::copy_n(&m_Values[static_cast<std::size_t>(y) * m_iWidth], n, block.Data());
    return n;
}

void TImageFloat::SetSize(int width, int height)
{
    // A negative size counts as 0, and one empty side empties both: 0 by 50 is stored as 0 by 0.
    const long count = static_cast<long>(std::max(width, 0)) * std::max(height, 0);
    m_iWidth = count ? width : 0;
    m_iHeight = count ? height : 0;
    m_iCount = static_cast<int>(count);
    m_Values.assign(static_cast<std::size_t>(count), 0.0f);
}

void TImageFloat::SubtractLevel(int level)
{
    // Level 64 takes 0.25 from each value, so 0.2 ends at 0.
    const float shift = static_cast<float>(level) / 256.0f;
    for (float& v : m_Values)
        v = std::max(v - shift, 0.0f);
}

bool TImageFloat::IsBlack() const
{
    return std::all_of(m_Values.begin(), m_Values.end(), [](float v) { return v == 0.0f; });
}

void TImageFloat::Normalize()
{
    float maximum = 0.0f;
    for (float v : m_Values)
        maximum = std::max(maximum, v);
    // A black picture stays as it is instead of being divided by zero.
    if (maximum == 0.0f)
        return;
    for (float& v : m_Values)
        v /= maximum;
}

void TImageFloat::ToBitmap(TBitmap& bitmap) const
{
    // Just the overlap is written; a larger bitmap keeps its other pixels.
    const int width = std::min(m_iWidth, bitmap.Width());
    const int height = std::min(m_iHeight, bitmap.Height());
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            // 0.5 gives 127. Values above 1 wrap instead of saturating: 1.1 gives 280, of which 24
            // remains.
            const std::uint32_t g = static_cast<std::uint32_t>(static_cast<int>(At(x, y) * 255.0f)) & 0xFF;
            row[x] = 0xFF000000u | (g << 16) | (g << 8) | g;
        }
    }
    bitmap.Changed();
}
