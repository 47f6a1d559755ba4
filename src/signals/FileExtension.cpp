#include "signals/FileExtension.h"

#include <algorithm>
#include <cctype>

bool HasExtension(const std::string& path, const std::string& extension)
{
    return path.size() >= extension.size() &&
        std::equal(extension.begin(), extension.end(), path.end() - static_cast<long>(extension.size()),
                   [](char e, char c) { return std::toupper(static_cast<unsigned char>(c)) == e; });
}
