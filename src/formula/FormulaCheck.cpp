/*
 * Walks the tokens of a formula once and returns the text of the first fault, or an empty string.
 * Two variables carry the state: the count of open parentheses, and whether an operand or an
 * operator must come next. Token offsets refer to the trimmed text, so they are shifted back
 * before being turned into a character position in the caller's text.
 */
#include "formula/FormulaCheck.h"

#include "formula/FormulaTokens.h"
#include "formula/TNodeReader.h"

#include <algorithm>
#include <string_view>

namespace {

// Characters, not bytes, before offset, counted from 1.
std::string Character(std::string_view text, std::size_t offset)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: after one
    // two-byte letter, offset 2 gives character 2.
    const std::size_t before = std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset),
                                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return " at character " + std::to_string(before + 1);
}

bool IsBinaryOperator(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

} // namespace

std::string FormulaProblem(const std::string& text, const std::vector<std::string>& names)
{
    const std::string_view trimmed = TrimFormula(text);
    if (trimmed.empty())
        return "The formula is empty.";
    // The trimmed view points into text, so the difference is the number of leading bytes removed;
    // in "  foo(1)" it is 2, and foo is reported at character 3.
    const std::size_t lead = static_cast<std::size_t>(trimmed.data() - text.data());
    auto at = [&](std::size_t offset) { return Character(text, lead + offset); };

    TFormulaTokens tokens(trimmed);
    int open = 0;
    bool operandNext = true;
    for (;;) {
        const TFormulaToken token = tokens.Next();
        if (token.Text.empty()) {
            if (open > 0)
                return "Missing )" + at(token.Start);
            return operandNext ? "Missing operand" + at(token.Start) : std::string();
        }
        const char first = token.Text[0];
        if (first == ')') {
            if (open == 0)
                return "Unexpected )" + at(token.Start);
            if (operandNext)
                return "Missing operand before )" + at(token.Start);
            --open;
        } else if (!operandNext) {
            // An opening parenthesis fails here too, so "2(3)" lacks an operator at character 2.
            if (!IsBinaryOperator(first))
                return "Missing operator" + at(token.Start);
            operandNext = true;
        } else if (first == '(') {
            ++open;
        } else if (first == '*' || first == '/' || first == '^') {
            return "Missing operand before " + std::string(1, first) + at(token.Start);
        } else if (first == '+' || first == '-' || IsNumericChar(static_cast<unsigned char>(first))) {
            // A sign still waits for its operand, which lets "2*-3" and "--2" pass; a number
            // completes one.
            operandNext = first == '+' || first == '-';
        } else if (token.Delimiter == '(') {
            // Its argument follows in the parentheses.
            if (!FunctionNamed(token.Text))
                return "Unknown function " + std::string(token.Text) + at(token.Start);
        } else if (FunctionNamed(token.Text)) {
            return "Missing ( after " + std::string(token.Text) + at(token.Start + token.Text.size());
        } else if (std::find(names.begin(), names.end(), token.Text) == names.end()) {
            return "Unknown variable " + std::string(token.Text) + at(token.Start);
        } else {
            operandNext = false;
        }
    }
}
