// The names a batch plans for its sources, on arbitrary lists of source files
// made in a private folder: every name lies beside its source and ends in the
// result's extension, and when the plan finds no clash, each name that is not
// already there can be created, once, without touching a source.
#include "ui/BatchNames.h"
#include "ui/BatchPlan.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A small alphabet, so that names meet: cases, dots, folders and the marks.
constexpr char kAlphabet[] = "aA./_PLRwavbmp";

// A private folder, removed with everything in it when the object goes.
struct TScratchFolder {
    TScratchFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tonalux-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            __builtin_trap();
        Path = pattern;
    }
    ~TScratchFolder()
    {
        std::error_code error;
        fs::remove_all(Path, error);
    }
    fs::path Path;
};

// The sources named by the lines of text below folder/d/e, each made as an
// empty file; names that would leave the folder or cannot be made are dropped.
std::vector<std::string> MakeSources(const fs::path& folder, const std::string& text)
{
    const fs::path base = folder / "d" / "e";
    fs::create_directories(base);
    std::vector<std::string> sources;
    std::size_t start = 0;
    while (start < text.size() && sources.size() < 12) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string name;
        for (std::size_t i = start; i < end && name.size() < 24; ++i)
            name += kAlphabet[static_cast<unsigned char>(text[i]) % (sizeof kAlphabet - 1)];
        start = end + 1;
        const std::string source = base.string() + "/" + name;
        const fs::path normal = fs::path(source).lexically_normal();
        const std::string inside = normal.lexically_relative(folder).string();
        if (inside.empty() || inside.rfind("..", 0) == 0)
            continue;
        std::error_code error;
        fs::create_directories(normal.parent_path(), error);
        if (error)
            continue;
        const int fd = open(source.c_str(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0)
            continue;
        close(fd);
        sources.push_back(source);
    }
    return sources;
}

std::string Folder(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string extension = data[0] & 1 ? "wav" : "bmp";
    const bool twoPasses = data[0] & 2;
    const bool twoResults = data[0] & 4;
    const TScratchFolder folder;
    std::vector<TBatchEntry> plan;
    for (const std::string& source : MakeSources(folder.Path, std::string(data + 1, data + size))) {
        TBatchEntry entry;
        entry.Source = source;
        entry.TwoPasses = twoPasses;
        entry.Names = BatchResultNames(source, extension, twoPasses, twoResults);
        for (const std::string& name : entry.Names)
            if (Folder(name) != Folder(source) || !EndsWith(name, "." + extension))
                __builtin_trap();
        plan.push_back(entry);
    }
    if (!RunClashes(plan).empty())
        return 0;
    const std::vector<std::string> existing = ExistingResults(plan);
    const std::set<std::string> there(existing.begin(), existing.end());
    for (const TBatchEntry& entry : plan)
        for (const std::string& name : entry.Names) {
            if (there.count(name))
                continue;
            const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0)
                __builtin_trap();
            close(fd);
        }
    return 0;
}
