/*
 * Pairs aligned array new with aligned array delete, so both sides must keep using the same
 * 64-byte constant.
 */
#include "core/AlignedValues.h"

#include <new>

namespace {

constexpr std::align_val_t CacheLine{64};

} // namespace

void TAlignedDelete::operator()(double* values) const
{
    ::operator delete[](values, CacheLine);
}

TAlignedValues NewZeroedValues(std::size_t count)
{
    // The trailing () zeroes the elements; a count of 0 gives null.
    return TAlignedValues(count > 0 ? new (CacheLine) double[count]() : nullptr);
}

TAlignedValues NewUnsetValues(std::size_t count)
{
    return TAlignedValues(count > 0 ? new (CacheLine) double[count] : nullptr);
}
