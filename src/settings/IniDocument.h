#pragma once
// The text of an INI file as lines, with lookups and edits that keep every
// other line (comments, blank lines, odd spacing) as the user left it.
// Section and key names compare without regard to ASCII case; only the
// first section of a name counts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniDocument {
public:
    IniDocument() = default;
    static IniDocument Parse(std::string_view text);

    // The value of a key, trimmed of surrounding blanks; none when missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    // Sets a key, creating the section and the key as needed.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Removes every key of a section, keeping its header and comments.
    void ClearSection(std::string_view section);
    bool HasSection(std::string_view section) const { return FindSection(section).has_value(); }

    std::string Text() const;

private:
    // Index of the first header of the section.
    std::optional<size_t> FindSection(std::string_view section) const;
    // One past the last line of the section whose header is at index header.
    size_t SectionEnd(size_t header) const;

    std::vector<std::string> m_lines;
    std::string m_eol = "\n";
    bool m_bom = false;
};
