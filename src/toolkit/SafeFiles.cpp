#include "toolkit/SafeFiles.h"

#include "toolkit/Application.h"
#include "toolkit/PendingFiles.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string_view>
#include <fcntl.h>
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
    const std::string_view extension =
        dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot);
    suffixLength = static_cast<int>(extension.size());
    return path.substr(0, nameStart) + "." + std::string(name) + ".XXXXXX" + std::string(extension);
}

// A new file at pattern, its "XXXXXX" replaced by a name not taken. The path
// is in the table of pending files before the file exists, so that a signal
// can never leave it behind. The descriptor, or -1; slot gets the table's slot.
int CreatePendingFile(std::string& pattern, int suffixLength, int& slot)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    const std::size_t at = pattern.size() - static_cast<std::size_t>(suffixLength) - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t i = 0; i < 6; ++i)
            pattern[at + i] = kLetters[device() % (sizeof kLetters - 1)];
        slot = AddPendingFile(pattern.c_str());
        const int fd = open(pattern.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
        DropPendingFile(slot);
        if (errno != EEXIST)
            break;
    }
    slot = -1;
    return -1;
}

// The file that the chain of links at path leads to; path itself when it is
// no link. A link's relative target counts from the link's folder.
std::string LinkTarget(const std::string& path)
{
    std::filesystem::path current = path;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(current, error))
            break;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error)
            break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

// Read-only by its mode bits: without any write bit (for root too), or
// without the one that applies to this user.
bool IsReadOnly(const std::string& path, const struct stat& info)
{
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// The new file takes the permissions and, where allowed, the owner of the
// file it replaces; a new file those that a file made now would get.
void TakePermissions(int fd, const struct stat* replaced)
{
    if (replaced) {
        if (fchown(fd, replaced->st_uid, replaced->st_gid) != 0) {
            // Only root may give a file away: the new file stays ours.
        }
        fchmod(fd, replaced->st_mode & 0777);
        return;
    }
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
}

} // namespace

bool WriteThroughTemporary(const std::string& path, const std::function<bool(const std::string& temporary)>& write)
{
    const std::string target = LinkTarget(path);
    struct stat replaced {};
    const bool replacing = ::stat(target.c_str(), &replaced) == 0;
    if (replacing && IsReadOnly(target, replaced)) {
        Application->ShowError(path + " is read-only");
        return false;
    }
    int suffixLength = 0;
    std::string temporary = TemporaryPattern(target, suffixLength);
    int pending = -1;
    const int fd = CreatePendingFile(temporary, suffixLength, pending);
    if (fd < 0) {
        Application->ShowError("Can not create " + path);
        return false;
    }
    TakePermissions(fd, replacing ? &replaced : nullptr);
    close(fd);
    bool written = false;
    try {
        written = write(temporary);
    } catch (const std::exception&) {
        written = false;
    }
    written = written && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!written)
        std::remove(temporary.c_str());
    DropPendingFile(pending);
    if (!written)
        Application->ShowError("Can not create " + path);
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
