/*
 * Cuts a formula text into tokens from left to right, without copying: each token is a view into
 * the text given. Next skips blanks, takes one character and extends it while the following ones
 * fit; "2*sin(x)" gives 2, *, sin, (, x and ). The character that stops a token is reported but
 * not consumed, so the next call starts from it.
 */
#include "formula/FormulaTokens.h"

namespace {

bool IsOperatorChar(unsigned char c)
{
    return c == '/' || c == '*' || c == '+' || c == '-' || c == '^' || c == '(' || c == ')';
}

bool IsBlank(unsigned char c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ';
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string_view TrimFormula(std::string_view text)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be cut off
    // as blanks.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

bool IsNumericChar(unsigned char c)
{
    return IsDigit(c) || c == '.' || c == ',';
}

TFormulaToken TFormulaTokens::Next()
{
    const auto* text = reinterpret_cast<const unsigned char*>(m_text.data());
    const std::size_t length = m_text.size();
    while (m_pos < length && IsBlank(text[m_pos]))
        ++m_pos;
    if (m_pos >= length)
        return {{}, 0, length};
    const std::size_t start = m_pos++;
    const unsigned char first = text[start];
    if (IsOperatorChar(first) || m_pos == length)
        return {m_text.substr(start, 1), 0, start};
    // Numbers take digits, points and commas; names anything but digits and blanks.
    const bool numeric = IsNumericChar(first);
    for (; m_pos < length; ++m_pos) {
        const unsigned char c = text[m_pos];
        // A digit ends a name, so "x1" is read as x and 1.
        const bool extends = !IsOperatorChar(c) && (numeric ? IsNumericChar(c) : !IsDigit(c) && !IsBlank(c));
        if (!extends)
            return {m_text.substr(start, m_pos - start), c, start};
    }
    return {m_text.substr(start), 0, start};
}
