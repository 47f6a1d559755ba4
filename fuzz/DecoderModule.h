#pragma once
// For targets that start and end the program input after input: libFuzzer
// keeps coverage counters inside the decoder module, so once loaded it must
// stay mapped, whatever the program's end frees.
#include "signals/TJpegLoader.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>

inline void KeepDecoderModuleLoaded()
{
    LoadJpegLibrary();
    std::string path;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            if (!std::strstr(info->dlpi_name, kDecoderModuleName))
                return 0;
            *static_cast<std::string*>(found) = info->dlpi_name;
            return 1;
        },
        &path);
    if (path.empty() || !dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE))
        __builtin_trap();
    FreeJpegLibrary();
}
