/*
 * Opens a path, checks the descriptor rather than the path, and keeps it only for a regular file.
 * Otherwise m_fd stays -1 and m_fault tells why, so callers look at the fault instead of catching
 * an exception.
 */
#include "core/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string OpenFaultText(TOpenFault fault)
{
    switch (fault) {
    case TOpenFault::NotFound:
        return "file not found";
    case TOpenFault::NotRegular:
        return "not a regular file";
    case TOpenFault::Unreadable:
        return "can not be read";
    case TOpenFault::None:
        break;
    }
    return {};
}

TRegularFile::TRegularFile(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO without a writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a part of the path before the last is not a directory, so the file
        // can not exist there either.
        m_fault = errno == ENOENT || errno == ENOTDIR ? TOpenFault::NotFound : TOpenFault::Unreadable;
        return;
    }
    struct stat st {};
    const bool stated = ::fstat(fd, &st) == 0;
    if (!stated || !S_ISREG(st.st_mode)) {
        m_fault = stated ? TOpenFault::NotRegular : TOpenFault::Unreadable;
        ::close(fd);
        return;
    }
    // Reads of a regular file never wait; the flag only matters to those that look.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_size = st.st_size;
}

TRegularFile::~TRegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::size_t TRegularFile::ReadAt(std::int64_t offset, void* buffer, std::size_t n) const
{
    std::size_t done = 0;
    while (m_fd >= 0 && done < n) {
        // pread takes its offset as an argument and leaves the descriptor's own position alone, so
        // reads do not disturb each other. If 6 of 10 bytes arrive, the next pass asks for 4 at
        // offset + 6.
        const ssize_t got =
            ::pread(m_fd, static_cast<char*>(buffer) + done, n - done, offset + static_cast<std::int64_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}
