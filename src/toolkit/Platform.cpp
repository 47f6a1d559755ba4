/*
 * Holds the one installed platform by a plain pointer and never deletes it, so its owner must keep
 * it alive while it is installed.
 */
#include "toolkit/Platform.h"
#include "core/Assert.h"

#include <chrono>

namespace {
TPlatform* g_platform = nullptr;
}

std::int64_t TPlatform::Milliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SetPlatform(TPlatform* platform)
{
    g_platform = platform;
}

TPlatform* Platform()
{
    TL_ASSERT(g_platform != nullptr);
    return g_platform;
}

bool HasPlatform()
{
    return g_platform != nullptr;
}
