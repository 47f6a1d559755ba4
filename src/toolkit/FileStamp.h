#pragma once
// What tells whether a file was written since it was last looked at: its
// place, size and modification time, read without following links.
#include <optional>
#include <string>

struct TFileStamp {
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
    long long Size = 0;
    long long Seconds = 0;
    long Nanoseconds = 0;

    bool operator==(const TFileStamp&) const = default;
};

// None when path is not a regular file (a link counts as none).
std::optional<TFileStamp> StampOf(const std::string& path);
