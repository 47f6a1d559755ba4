#pragma once
// The files opened last, newest first, kept in the settings file between
// runs (written by Exit with the window's place).
#include <string>
#include <vector>

class TSettings;

class TRecentFiles {
public:
    static constexpr int Capacity = 10;

    // Puts path first; an older entry of the same path goes, and so does the
    // oldest beyond the capacity.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::vector<std::string>& Files() const { return m_files; }

    void Restore(const TSettings& settings);
    void Write(TSettings& settings) const;

private:
    std::vector<std::string> m_files;
};
