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
