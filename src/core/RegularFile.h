#pragma once
// A file opened for reading that is known to be a regular file. The check is
// made on the opened descriptor, and opening never waits: a FIFO or a device
// would block or never end.
#include <cstddef>
#include <cstdint>
#include <string>

enum class TOpenFault { None, NotFound, NotRegular, Unreadable };

// "file not found", "not a regular file", "can not be read"; empty for None.
std::string OpenFaultText(TOpenFault fault);

class TRegularFile {
public:
    explicit TRegularFile(const std::string& path);
    TRegularFile(const TRegularFile&) = delete;
    TRegularFile& operator=(const TRegularFile&) = delete;
    ~TRegularFile();

    TOpenFault Fault() const { return m_fault; }
    bool IsOpen() const { return m_fd >= 0; }
    // The size when opened.
    std::int64_t Size() const { return m_size; }
    // Up to n bytes from offset into buffer; the number read (short only at
    // the end of the file or on a read error).
    std::size_t ReadAt(std::int64_t offset, void* buffer, std::size_t n) const;
    int Descriptor() const { return m_fd; }

private:
    int m_fd = -1;
    std::int64_t m_size = 0;
    TOpenFault m_fault = TOpenFault::None;
};
