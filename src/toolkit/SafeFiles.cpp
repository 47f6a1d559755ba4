/*
 * Creates files under unique names and puts them in place by renaming. WriteThroughTemporary makes
 * the temporary beside the target, hence on the same file system as a rule, where rename replaces
 * the old file in one step. MoveToNewFile reserves its target name with an empty file and renames
 * the source over it. Failures are reported by the return value, after the file made here has been
 * removed.
 */
#include "toolkit/SafeFiles.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "folder/.name.XXXXXX.ext": hidden, in the same folder, same extension.
std::string TemporaryPattern(const std::string& path, int& suffixLength)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string_view name = std::string_view(path).substr(nameStart);
    const std::size_t dot = name.rfind('.');
    // A dot at the start marks a hidden file, not an extension. "a/b.wav" gives
    // "a/.b.wav.XXXXXX.wav" with suffix length 4, while ".rc" has length 0.
    const std::string_view extension = dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot);
    suffixLength = static_cast<int>(extension.size());
    return path.substr(0, nameStart) + "." + std::string(name) + ".XXXXXX" + std::string(extension);
}

} // namespace

bool WriteThroughTemporary(const std::string& path, const std::function<bool(const std::string& temporary)>& write)
{
    int suffixLength = 0;
    std::string temporary = TemporaryPattern(path, suffixLength);
    // mkstemps replaces the Xs in the string and creates the file, failing rather than opening an
    // existing one. The suffix length tells it where the Xs end.
    const int fd = mkstemps(temporary.data(), suffixLength);
    if (fd < 0)
        return false;
    // The permissions a new file would get, not mkstemps' private ones.
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, so it is put back at once.
    umask(mask);
    // A mask of 022 gives mode 0644.
    fchmod(fd, 0666 & ~mask);
    close(fd);
    bool written = false;
    try {
        written = write(temporary);
    } catch (const std::exception&) {
        written = false;
    }
    // The rename is tried only after a successful write; if it fails, the temporary is removed
    // like after a failed write.
    written = written && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written)
        std::remove(temporary.c_str());
    return written;
}

std::string MoveToNewFile(const std::string& path, const std::string& folder, const std::string& stem)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    std::string target = folder + "/" + stem + "-XXXXXX" + extension;
    const int fd = mkstemps(target.data(), static_cast<int>(extension.size()));
    if (fd < 0)
        return {};
    // Only the name is needed from here; the empty file keeps it taken.
    close(fd);
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        // Another file system: a copy, then the original goes.
        std::error_code error;
        // Overwriting must be allowed because the reserved empty file is already there.
        std::filesystem::copy_file(path, target, std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            std::remove(target.c_str());
            return {};
        }
        std::remove(path.c_str());
    }
    return target;
}

bool PathExists(const std::string& path)
{
    struct stat info {};
    // lstat looks at a link itself and not at its target, which is why a dangling one counts.
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}
