/*
 * Checks the result paths of a single conversion before it runs and throws TUsageError at the
 * first one that does not fit. The tab's result kind decides the extensions, and each path is
 * compared with the sources, then the second result with the first.
 */
#include "cli/OutputFiles.h"

#include "cli/CommandLine.h"
#include "cli/UsageError.h"
#include "proc/TabTable.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct TResultFormat {
    const char* Kind;
    std::vector<std::string> Extensions;
};

TResultFormat FormatOf(TSignalKind result)
{
    if (result == skWave)
        return {"a sound", {".wav"}};
    // Every kind other than skWave is treated as a picture.
    return {"a picture", {".bmp", ".png"}};
}

std::string LowerExtension(const std::string& path)
{
    // "Song.WAV" gives ".wav"; a name without an extension gives an empty string, which matches no
    // format and is refused.
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

void CheckExtension(const char* option, const std::string& path, const std::string& tab, const TResultFormat& format)
{
    const std::string extension = LowerExtension(path);
    std::string names;
    for (const std::string& allowed : format.Extensions) {
        if (extension == allowed)
            return;
        // The list for the error grows while nothing matches, so it is complete when the throw is
        // reached: ".bmp or .png".
        names += names.empty() ? allowed : " or " + allowed;
    }
    throw TUsageError(std::string(option) + " " + path + ": the \"" + tab + "\" tab makes " + format.Kind +
                      ", written to a file ending in " + names);
}

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    // This sees through links to one existing file, but fails when a path does not exist, as a new
    // result file does not; the normalized paths are then compared.
    if (std::filesystem::equivalent(a, b, error))
        return true;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

void CheckNotASource(const char* option, const std::string& path, const TCommandLine& command)
{
    for (const std::string& source : command.Sources)
        if (SameFile(path, source))
            throw TUsageError(std::string(option) + " " + path + " is one of the sources");
}

} // namespace

void CheckOutputFiles(const TCommandLine& command)
{
    // A batch names its results itself.
    if (command.Batch) return;
    const TResultFormat format = FormatOf(TabNamed(command.Tab).Result);
    CheckNotASource("--out", command.Out, command);
    CheckExtension("--out", command.Out, command.Tab, format);
    if (!command.Out2.empty()) {
        CheckNotASource("--out2", command.Out2, command);
        CheckExtension("--out2", command.Out2, command.Tab, format);
        if (SameFile(command.Out, command.Out2))
            throw TUsageError("--out2 " + command.Out2 + " is the file of --out");
    }
}
