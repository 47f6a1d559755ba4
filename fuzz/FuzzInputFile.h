#pragma once
// The fuzzer's input as a file, for readers that take a path: a name made by
// mkstemps in $TMPDIR (or /tmp), ending in the given suffix, removed when the
// object goes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

class TFuzzInputFile {
public:
    TFuzzInputFile(const std::uint8_t* data, std::size_t size, const std::string& suffix = "")
    {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/tonalux-fuzz-XXXXXX" + suffix;
        const int fd = mkstemps(pattern.data(), static_cast<int>(suffix.size()));
        if (fd < 0)
            __builtin_trap();
        m_path = pattern;
        for (std::size_t done = 0; done < size;) {
            const ssize_t n = write(fd, data + done, size - done);
            if (n <= 0)
                __builtin_trap();
            done += static_cast<std::size_t>(n);
        }
        close(fd);
    }
    TFuzzInputFile(const TFuzzInputFile&) = delete;
    TFuzzInputFile& operator=(const TFuzzInputFile&) = delete;
    ~TFuzzInputFile() { unlink(m_path.c_str()); }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
