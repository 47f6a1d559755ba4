#pragma once
// Copies values that will not be read again soon: the stores go past the
// caches, which spares the reads of the lines they fill, and the caches keep
// what is in use.
#include <cstddef>

// count values from from to to; they are seen by every thread that
// synchronises with this one after it returns.
void StreamCopy(const double* from, std::size_t count, double* to);
