/*
 * Takes a file's stamp from one lstat call; an empty path, a failed call or anything but a regular
 * file, such as a directory, gives nullopt.
 */
#include "toolkit/FileStamp.h"

#include <sys/stat.h>

std::optional<TFileStamp> StampOf(const std::string& path)
{
    struct stat info {};
    if (path.empty() || ::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return TFileStamp{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
                      static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
                      info.st_mtim.tv_nsec};
}
