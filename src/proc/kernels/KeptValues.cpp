/*
 * One byte limit shared by the whole program, starting at 67108864.
 */
#include "proc/kernels/KeptValues.h"

namespace {

std::size_t g_keptValuesLimit = std::size_t(64) << 20;

} // namespace

std::size_t KeptValuesLimit()
{
    return g_keptValuesLimit;
}

void SetKeptValuesLimit(std::size_t bytes)
{
    g_keptValuesLimit = bytes;
}
