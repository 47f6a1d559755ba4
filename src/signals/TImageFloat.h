#pragma once
// A grey-level copy of a picture as floats (intensities), rows from the top.
#include <vector>

class Block;
class TBitmap;

class TImageFloat {
public:
    TImageFloat() = default;
    // Intensity of every pixel.
    explicit TImageFloat(const TBitmap& bitmap);
    TImageFloat(const TImageFloat& other) = default;
    TImageFloat& operator=(const TImageFloat& other) = default;
    virtual ~TImageFloat() = default;

    virtual int GetWidth() const { return m_iWidth; }
    virtual int GetHeight() const { return m_iHeight; }
    // Column x, bottom row first, n = min(height, block size) values; both
    // arrays, when given, get n zeros (no colour). Returns n.
    virtual int ReadColumn(Block& block, int x, float* first = nullptr, float* second = nullptr) const;
    // Row y from the left. Returns the values read.
    virtual int ReadRow(Block& block, int y) const;

    // width * height zeros (nothing, both sizes 0, when the product is 0).
    void SetSize(int width, int height);
    // v := max(v - level / 256, 0).
    void SubtractLevel(int level);
    // True when every value is 0.
    bool IsBlack() const;
    // Divides by the largest value unless it is 0.
    void Normalize();
    // Grey (g, g, g) with g the lowest 8 bits of trunc(value * 255).
    void ToBitmap(TBitmap& bitmap) const;

    float* Data() { return m_Values.data(); }
    const float* Data() const { return m_Values.data(); }
    int GetCount() const { return m_iCount; }
    float& At(int x, int y) { return m_Values[static_cast<std::size_t>(y) * m_iWidth + x]; }
    float At(int x, int y) const { return m_Values[static_cast<std::size_t>(y) * m_iWidth + x]; }

private:
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iCount = 0;
    std::vector<float> m_Values;
};
