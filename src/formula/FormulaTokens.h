#pragma once
// The tokens of a formula text: operator characters alone, numbers of digits,
// points and commas, names of anything else but digits and blanks.
#include <cstddef>
#include <string_view>

// The text without the characters up to the space at either end.
std::string_view TrimFormula(std::string_view text);

bool IsNumericChar(unsigned char c);

struct TFormulaToken {
    // Empty at the end of the text.
    std::string_view Text;
    // The character that ended the token, 0 at the end of the text or after an operator.
    unsigned char Delimiter = 0;
    // Where the token starts in the text read.
    std::size_t Start = 0;
};

class TFormulaTokens {
public:
    explicit TFormulaTokens(std::string_view text) : m_text(text) {}

    // The next token after any blanks.
    TFormulaToken Next();

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};
