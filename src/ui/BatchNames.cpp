/*
 * Builds result names by string work on the source path; RealPath alone asks the file system.
 * BatchResultNames takes the name from MakeResultName, then adds the channel mark and after it the
 * picture mark, giving one, two or four names.
 */
#include "ui/BatchNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::string MakeResultName(const std::string& Source, const std::string& Extension)
{
    const std::size_t slash = Source.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = Source.substr(nameStart);
    // A leading dot starts a hidden name, not an extension.
    const std::size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot != 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    // Only the source's extension is lowered, so Extension must come in lower case: "A.WAV" with
    // "wav" gives "A_P.wav", "a.bmp" gives "a.wav".
    const bool same = hasExtension && Lowered(name.substr(dot + 1)) == Extension;
    return Source.substr(0, nameStart) + stem + (same ? "_P." : ".") + Extension;
}

std::string InsertBeforeExtension(const std::string& Name, const char* Mark)
{
    // Four characters are the dot and three letters: "a.wav" with "_L" gives "a_L.wav". A shorter
    // name gets the mark in front.
    const std::size_t at = Name.size() >= 4 ? Name.size() - 4 : 0;
    return Name.substr(0, at) + Mark + Name.substr(at);
}

std::vector<std::string> BatchResultNames(const std::string& Source, const std::string& Extension, bool TwoPasses,
                                          bool TwoResults)
{
    const std::string name = MakeResultName(Source, Extension);
    std::vector<std::string> passes;
    if (TwoPasses) {
        passes.push_back(InsertBeforeExtension(name, "_L"));
        passes.push_back(InsertBeforeExtension(name, "_R"));
    } else {
        passes.push_back(name);
    }
    if (!TwoResults)
        return passes;
    std::vector<std::string> names;
    for (const std::string& pass : passes) {
        names.push_back(InsertBeforeExtension(pass, "_A"));
        names.push_back(InsertBeforeExtension(pass, "_F"));
    }
    return names;
}

std::string InFolder(const std::string& Name, const std::string& Folder)
{
    std::string folder = Folder;
    // Stops at one character, so that the root "/" survives.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return folder + (folder == "/" ? "" : "/") + Name.substr(Name.rfind('/') + 1);
}

std::string RealPath(const std::string& Path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(Path, error);
    if (error)
        return Path;
    // The weak form accepts a path whose last parts do not exist yet, such as a result still to be
    // written.
    const std::filesystem::path real = std::filesystem::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : real).string();
}
