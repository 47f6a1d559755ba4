/*
 * Keeps a list of distinct paths, newest first and no longer than Capacity, and maps it to the
 * numbered keys File1 to File10 of one settings section. Restore and Write must agree on these
 * keys and on an empty value meaning no entry.
 */
#include "ui/RecentFiles.h"

#include "settings/TSettings.h"

#include <algorithm>

namespace {

const char* const kSection = "Recent Files";

std::string KeyOf(int index)
{
    return "File" + std::to_string(index + 1);
}

} // namespace

void TRecentFiles::Add(const std::string& path)
{
    // Removing first moves a known path instead of repeating it: adding c to a, b, c gives c, a,
    // b.
    Remove(path);
    m_files.insert(m_files.begin(), path);
    if (m_files.size() > Capacity)
        m_files.resize(Capacity);
}

void TRecentFiles::Remove(const std::string& path)
{
    m_files.erase(std::remove(m_files.begin(), m_files.end(), path), m_files.end());
}

void TRecentFiles::Restore(const TSettings& settings)
{
    m_files.clear();
    for (int i = 0; i < Capacity; ++i) {
        const std::string path = settings.ReadString(KeyOf(i), kSection, "");
        // Empty keys and repeats are skipped, so entries in File1 and File3 alone become the first
        // two of the list.
        if (!path.empty() && std::find(m_files.begin(), m_files.end(), path) == m_files.end())
            m_files.push_back(path);
    }
}

void TRecentFiles::Write(TSettings& settings) const
{
    for (int i = 0; i < Capacity; ++i) {
        // With three files held, File4 onwards are set to empty where they still hold a path;
        // otherwise Restore would bring removed entries back.
        const bool held = i < static_cast<int>(m_files.size());
        // A key beyond the list is emptied only where an earlier run wrote it.
        if (held || !settings.ReadString(KeyOf(i), kSection, "").empty())
            settings.WriteString(KeyOf(i), kSection, held ? m_files[i] : "");
    }
}
