#pragma once
// A delay line of 100000 cells whose length may change while it runs:
// positions 0..Len, so a value comes round again Len + 1 steps later.
#include <memory>

class Block;

class TVarDelay {
public:
    static constexpr int Cells = 100000;
    static constexpr int LongestLength = Cells - 1;

    // The burst fills the first cells, as many as there are; the others are 0.
    TVarDelay(const Block& burst, int Len);

    // cell := (cell + feedback) / 2 at the current position, which then moves on.
    double Pass(double feedback);
    // Limited to LongestLength; takes effect at the next pass.
    void SetLength(int Len);
    int Length() const { return m_len; }

private:
    std::unique_ptr<double[]> m_cells;
    int m_pos = 0;
    int m_len = 0;
};
