#pragma once
// Blocks for tests, made from a list of values.
#include "core/Block.h"

#include <algorithm>
#include <vector>

inline Block MakeBlock(const std::vector<double>& values)
{
    Block b(static_cast<int>(values.size()));
    std::copy(values.begin(), values.end(), b.Data());
    return b;
}

// Pseudo-random values in [-1, 1) from a fixed seed.
inline std::vector<double> NoiseValues(int n, unsigned seed)
{
    std::vector<double> v(n);
    for (double& x : v) {
        seed = seed * 1103515245u + 12345u;
        x = (seed >> 8) / double(1 << 23) - 1.0;
    }
    return v;
}
