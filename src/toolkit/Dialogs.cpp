/*
 * Runs the platform's open or save dialog and completes what it leaves behind: chosen names gain
 * an extension, a lone file name is copied into the list, and its folder is remembered for the
 * next run. The extension comes from the filter text, which is split afresh into description and
 * pattern pairs on each request, with DefaultExt as the fallback.
 */
#include "toolkit/Dialogs.h"
#include "toolkit/Platform.h"
#include "toolkit/SafeFiles.h"
#include <filesystem>

bool TFileDialog::Execute()
{
    Files.clear();
    // The string may be shared with other dialogs, so a choice made in one of them overrides this
    // dialog's own InitialDir.
    if (!Folder->empty())
        InitialDir = *Folder;
    if (!Platform()->ExecuteFileDialog(*this))
        return false;
    // A file to open that exists by the name given is taken as it is.
    const auto complete = [this](const std::string& name) {
        return m_kind == dkOpen && PathExists(name) ? name : WithDefaultExt(name);
    };
    FileName = complete(FileName);
    for (std::string& file : Files)
        file = complete(file);
    if (Files.empty() && !FileName.empty())
        Files.push_back(FileName);
    // A bare name has no parent path; the remembered folder then stays as it was.
    const std::string folder = std::filesystem::path(FileName).parent_path().string();
    if (!folder.empty())
        *Folder = folder;
    return true;
}

namespace {
std::vector<std::string> Split(const std::string& text, char separator)
{
    // Empty pieces are kept, so that descriptions and patterns stay paired: "a||b" gives three
    // parts, and an empty text gives one empty part.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}
} // namespace

std::vector<TFilterEntry> TFileDialog::FilterEntries() const
{
    std::vector<TFilterEntry> entries;
    if (Filter.empty())
        return entries;
    std::vector<std::string> parts = Split(Filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        TFilterEntry entry{parts[i], {}};
        for (std::string& pattern : Split(parts[i + 1], ';'))
            if (!pattern.empty())
                entry.Patterns.push_back(pattern);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string TFileDialog::DefaultExtFor(int filterIndex) const
{
    const std::vector<TFilterEntry> entries = FilterEntries();
    if (filterIndex >= 1 && static_cast<std::size_t>(filterIndex) <= entries.size()) {
        const std::vector<std::string>& patterns = entries[static_cast<std::size_t>(filterIndex) - 1].Patterns;
        // Only a plain pattern names an extension: "*.bmp" gives "bmp", while "*.*" has a wildcard
        // after the dot and falls through to DefaultExt.
        if (!patterns.empty() && patterns.front().rfind("*.", 0) == 0 &&
            patterns.front().find_first_of("*?", 2) == std::string::npos)
            return patterns.front().substr(2);
    }
    // Both ".txt" and "txt" come out as "txt", because WithDefaultExt adds the dot itself.
    return DefaultExt.empty() || DefaultExt.front() != '.' ? DefaultExt : DefaultExt.substr(1);
}

std::string TFileDialog::WithDefaultExt(const std::string& fileName) const
{
    if (fileName.empty())
        return fileName;
    if (std::filesystem::path(fileName).has_extension())
        return fileName;
    const std::string ext = DefaultExtFor(FilterIndex);
    return ext.empty() ? fileName : fileName + "." + ext;
}
