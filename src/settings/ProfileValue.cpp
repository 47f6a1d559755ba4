#include "settings/ProfileValue.h"

#include "settings/IniDocument.h"

#include <climits>

namespace {

// Byte length of the character at the start of text: a lead byte and the
// continuation bytes that follow it; a stray byte is one character.
size_t CharLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t expected = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        expected = 4;
    else if (lead >= 0xE0)
        expected = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC0)
        expected = 2;
    size_t n = 1;
    while (n < expected && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

std::string CutToChars(const std::string& text, size_t maxChars)
{
    size_t bytes = 0;
    // Cuts between characters, not inside one: "aéb" with maxChars 2 takes 1 + 2 = 3 bytes and
    // gives "aé".
    for (size_t chars = 0; chars < maxChars && bytes < text.size(); ++chars)
        bytes += CharLength(std::string_view(text).substr(bytes));
    return text.substr(0, bytes);
}

} // namespace

std::optional<std::string> FetchProfileValue(const IniDocument& doc, std::string_view section, std::string_view key,
                                             size_t bufferSize)
{
    const std::string fetched = CutToChars(doc.Find(section, key).value_or("???"), bufferSize - 1);
    if (fetched.find("??") != std::string::npos)
        return std::nullopt;
    return fetched;
}

std::string FetchProfileText(const IniDocument& doc, std::string_view section, std::string_view key,
                             const std::string& def)
{
    return FetchProfileValue(doc, section, key, kTextBuffer).value_or(def);
}

int FetchProfileInt(const IniDocument& doc, std::string_view section, std::string_view key, int def)
{
    const auto value = FetchProfileValue(doc, section, key, kIntBuffer);
    return value ? LeadingInt(*value) : def;
}

int LeadingInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping at each digit keeps value from overflowing on long input. The bound is INT_MAX
        // + 1 so that "-2147483648" still fits; "9999999999" stops at 2147483648 and is returned
        // as 2147483647.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::optional<int> WholeInt(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const long long value = std::stoll(std::string(text));
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

std::string OneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    return line;
}
