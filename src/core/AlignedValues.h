#pragma once
// Doubles that start on a cache line, so that no vector of them straddles two.
#include <cstddef>
#include <memory>

struct TAlignedDelete {
    void operator()(double* values) const;
};
using TAlignedValues = std::unique_ptr<double[], TAlignedDelete>;

// count zeros.
TAlignedValues NewZeroedValues(std::size_t count);
// count values left as they come, for storage written before it is read.
TAlignedValues NewUnsetValues(std::size_t count);
