/*
 * Reports a failed check with the path cut to its last component, and flushes before abort ends
 * the process.
 */
#include "core/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void AssertionFailed(const char* expression, const char* file, int line)
{
    const char* slash = std::strrchr(file, '/');
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expression, slash ? slash + 1 : file, line);
    std::fflush(stderr);
    std::abort();
}
