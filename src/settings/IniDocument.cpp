/*
 * Holds an INI text as separate lines and works out what each one means whenever it is asked.
 * Parse strips the byte order mark and line ends, and Text puts them back. Lookups and edits find
 * a section's header, then scan to the next header, classifying lines on the way. No index is
 * kept, so an edit to the lines leaves nothing else to update.
 */
#include "settings/IniDocument.h"

#include <algorithm>

namespace {

constexpr std::string_view kBlanks = " \t\v\f\r";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s)
{
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // For " a b " the first kept index is 1 and the last is 3, which makes a count of 3.
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Folds only A to Z, so the result does not depend on the locale and the bytes of UTF-8 letters
// must match exactly.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// The views point into the line that was classified, so they must not be used after that line
// changes.
struct LineView {
    enum Kind { Other, Header, Key } kind = Other;
    std::string_view name;
    std::string_view value;
};

// "[name]" with anything after the bracket ignored; "key=value"; comments
// (";" or "#") and everything else are kept but mean nothing.
LineView Classify(std::string_view line)
{
    const std::string_view text = Trim(line);
    if (text.empty() || text[0] == ';' || text[0] == '#')
        return {};
    if (text[0] == '[') {
        // "[a] x" is a header named "a". A bracket that is never closed makes no header, so it
        // does not end the section before it.
        const size_t close = text.find(']');
        if (close == std::string_view::npos)
            return {};
        return {LineView::Header, Trim(text.substr(1, close - 1)), {}};
    }
    // The first equals sign divides the line, so "k=a=b" has the value "a=b".
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return {};
    const std::string_view key = Trim(text.substr(0, eq));
    if (key.empty())
        return {};
    return {LineView::Key, key, Trim(text.substr(eq + 1))};
}

} // namespace

IniDocument IniDocument::Parse(std::string_view text)
{
    IniDocument doc;
    if (text.substr(0, kBom.size()) == kBom) {
        doc.m_bom = true;
        text.remove_prefix(kBom.size());
    }
    const size_t firstBreak = text.find('\n');
    // The first line break decides for the whole document; Text then ends every line that way,
    // even where the input mixed both kinds.
    if (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r')
        doc.m_eol = "\r\n";
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        doc.m_lines.emplace_back(line);
        // A break at the very end adds no empty line, so "a\n" and "a" both parse to one line.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    }
    return doc;
}

std::optional<size_t> IniDocument::FindSection(std::string_view section) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const LineView v = Classify(m_lines[i]);
        if (v.kind == LineView::Header && SameName(v.name, section))
            return i;
    }
    return std::nullopt;
}

size_t IniDocument::SectionEnd(size_t header) const
{
    size_t i = header + 1;
    while (i < m_lines.size() && Classify(m_lines[i]).kind != LineView::Header)
        ++i;
    return i;
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const
{
    const auto header = FindSection(section);
    if (!header)
        return std::nullopt;
    const size_t end = SectionEnd(*header);
    for (size_t i = *header + 1; i < end; ++i) {
        const LineView v = Classify(m_lines[i]);
        // The first of several equal keys wins, as it does in Set. A key with nothing after the
        // equals sign gives an empty string, not a missing value.
        if (v.kind == LineView::Key && SameName(v.name, key))
            return std::string(v.value);
    }
    return std::nullopt;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    std::string line = std::string(key) + "=" + std::string(value);
    const auto header = FindSection(section);
    if (!header) {
        // Sets a new section apart with an empty line, unless the document is empty or already
        // ends in a blank one.
        if (!m_lines.empty() && !Trim(m_lines.back()).empty())
            m_lines.emplace_back();
        m_lines.push_back("[" + std::string(section) + "]");
        m_lines.push_back(std::move(line));
        return;
    }
    const size_t end = SectionEnd(*header);
    // Moves to just behind each key passed, so a new key follows the last existing one and stays
    // ahead of any trailing comments and blank lines. In a section without keys it goes directly
    // under the header.
    size_t insertAt = *header + 1;
    for (size_t i = insertAt; i < end; ++i) {
        const LineView v = Classify(m_lines[i]);
        if (v.kind != LineView::Key)
            continue;
        if (SameName(v.name, key)) {
            // Keeps the key as the file spells it, but drops any blanks around the equals sign.
            // The new string is complete before it replaces the line that v.name points into.
            m_lines[i] = std::string(v.name) + "=" + std::string(value);
            return;
        }
        insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + static_cast<long>(insertAt), std::move(line));
}

void IniDocument::ClearSection(std::string_view section)
{
    const auto header = FindSection(section);
    if (!header)
        return;
    const auto first = m_lines.begin() + static_cast<long>(*header + 1);
    const auto last = m_lines.begin() + static_cast<long>(SectionEnd(*header));
    // The lines that stay keep their order. Both ends were found beforehand, as erasing shifts the
    // sections that follow.
    m_lines.erase(std::remove_if(first, last, [](const std::string& l) { return Classify(l).kind == LineView::Key; }),
                  last);
}

std::string IniDocument::Text() const
{
    std::string text = m_bom ? std::string(kBom) : std::string();
    // Every line gets an ending, the last one included, even if the parsed text had none there.
    for (const std::string& line : m_lines)
        text += line + m_eol;
    return text;
}
