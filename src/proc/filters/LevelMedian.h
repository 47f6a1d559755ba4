#pragma once
// The median of a rectangular window over a picture of byte levels, found in
// a histogram of the 256 levels that slides along each row. Positions outside
// the picture count as level 0. The k-th smallest level is the level of the
// k-th smallest value whenever levels rise with the values, so the result is
// the one a sort of the window's values gives.
#include <cstdint>
#include <vector>

class TLevelMedian {
public:
    // levels: width * height bytes, row by row from the top. X and Y odd, >= 1.
    TLevelMedian(const std::uint8_t* levels, int width, int height, int X, int Y);

    // The medians of row y, width bytes into out.
    void Row(int y, std::uint8_t* out) const;

private:
    const std::uint8_t* m_levels;
    int m_width;
    int m_height;
    int m_hx;
    int m_hy;
    std::int64_t m_rank; // index of the median in the sorted window
};
