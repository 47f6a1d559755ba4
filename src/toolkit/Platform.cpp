#include "toolkit/Platform.h"
#include "core/Assert.h"

namespace {
TPlatform* g_platform = nullptr;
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
