/*
 * Reads the settings file whole and replaces it whole. A write resolves a link, creates the
 * folder, fills a temporary file in the same folder and renames it over the target, so the old
 * text stays in place until the new one is complete. Once the temporary file exists, a failure in
 * any step skips the later ones, removes that file and throws with the first error.
 */
#include "settings/IniFile.h"

#include "core/Errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void WriteFailed(const std::string& path, int error)
{
    throw Exception("Cannot write the settings file \"" + path + "\": " + std::strerror(error));
}

// The file a write must replace: the target of a link, else the path itself.
fs::path WriteTarget(const fs::path& path)
{
    std::error_code ec;
    // Renaming over a link would replace the link itself, so its target is written instead; if
    // that cannot be resolved, the path is used as given.
    if (fs::is_symlink(path, ec)) {
        const fs::path target = fs::weakly_canonical(path, ec);
        if (!ec)
            return target;
    }
    return path;
}

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the bytes, so the loop resumes at done; on failure errno
        // is left for the caller.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool ReadIniText(const std::string& path, std::string& text)
{
    text.clear();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, which can be set for a missing file too.
    if (status.type() == fs::file_type::not_found)
        return true;
    if (ec || !fs::is_regular_file(status))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    text = buffer.str();
    return true;
}

void WriteIniText(const std::string& path, const std::string& text)
{
    const fs::path target = WriteTarget(path);
    std::error_code ec;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec)
            WriteFailed(path, ec.value());
    }
    std::string temp = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        WriteFailed(path, errno);
    struct stat old {};
    bool ok = true;
    // mkstemp creates the file for its owner alone, so an existing file's mode is copied; the mask
    // drops the file type bits.
    if (::stat(target.c_str(), &old) == 0)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    ok = ok && WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved now because close and unlink may change errno; it counts only when ok is false.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        WriteFailed(path, error);
    }
}
