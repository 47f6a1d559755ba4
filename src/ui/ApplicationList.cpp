/*
 * Keeps a list of program paths in a settings section under the keys "1", "2" and so on, and finds
 * programs to fill it. SeedApplications looks up each name with FindOnPath, drops paths that
 * StoredPathProblem objects to and writes the rest. Reading relies on the numbering having no
 * gaps, which WriteApplications provides by rewriting the whole section.
 */
#include "ui/ApplicationList.h"

#include "settings/TSettings.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What reading a key gives when it is missing; no stored path equals it.
const char* const kMissing = "?";
// A text key comes back cut to this many characters.
constexpr std::size_t kLongestValue = 259;

} // namespace

bool IsExecutableFile(const std::string& path)
{
    struct stat info {};
    // stat follows links, so a link to a program counts. Directories can carry the execute
    // permission too, hence the test for a regular file.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> ReadApplications(const TSettings& store)
{
    std::vector<std::string> entries;
    for (int i = 1;; ++i) {
        std::string entry = store.ReadString(std::to_string(i), kMissing);
        // The first missing number ends the list; entries after a gap would not be seen.
        if (entry == kMissing)
            return entries;
        entries.push_back(std::move(entry));
    }
}

void WriteApplications(TSettings& store, const std::vector<std::string>& entries)
{
    // Without clearing, a list cut from five entries to three would leave keys 4 and 5 to be read
    // back.
    store.ClearSection();
    for (std::size_t i = 0; i < entries.size(); ++i)
        store.WriteString(std::to_string(i + 1), entries[i]);
}

void SeedApplications(TSettings& store, const std::vector<std::string>& names)
{
    // An existing section is left as it is, so seeding never replaces a stored list.
    if (store.HasSection())
        return;
    std::vector<std::string> found;
    for (const std::string& name : names) {
        const std::string path = FindOnPath(name);
        if (!path.empty() && StoredPathProblem(path).empty())
            found.push_back(path);
    }
    WriteApplications(store, found);
}

std::string FindOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "";
    // For "/usr/bin:/bin" start goes 0, 9, 14 and passes the size of 13, which ends the loop. An
    // unset PATH gives one empty element, which is skipped, and the result is "".
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        // An empty element would be the current folder: not searched.
        if (!folder.empty() && folder.front() == '/' && IsExecutableFile(folder + "/" + name))
            return folder + "/" + name;
        start = end + 1;
    }
    return "";
}

// Returns a sentence to show, or "" when the path can be stored; an empty path also gives "".
std::string StoredPathProblem(const std::string& path)
{
    if (path.size() > kLongestValue)
        return "The program path is longer than " + std::to_string(kLongestValue) + " characters.";
    // The cast matters where char is signed: the bytes of non-ASCII letters would be negative
    // there and count as control characters.
    if (std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return "The program path holds control characters.";
    if (path.find("??") != std::string::npos)
        return "The program path holds \"??\".";
    if (!path.empty() && (path.front() == ' ' || path.back() == ' '))
        return "The program path begins or ends with a blank.";
    return "";
}
