#pragma once
// What both phase choices of "Inverse Fourie" share: the synthesis window and
// the rows' random starting phases with their steady-tone advance.
#include "core/Block.h"

#include <vector>

// The periodic Hann window scaled by 1/sqrt(N), as the inverse transform of
// its two-bin spectrum.
void MakeSynthesisWindow(Block& window);

// A whole number of degrees per row from the program's generator, drawn once
// for all columns and both channels; kept as the cosine and the negated sine.
struct TRowPhases {
    explicit TRowPhases(int n);
    std::vector<double> cosine, minusSine;
};

// Over a hop of n samples bin i turns by 180*i degrees: odd rows by half a
// turn more with every column, counted over both channels. The factor of the
// odd rows of column c (j * width + column).
inline double OddRowTurn(int c)
{
    return c % 2 == 0 ? -1.0 : 1.0;
}
