#pragma once
// Reads a trimmed formula text node by node: tokens, parenthesis depth, and
// whether "+" and "-" follow a value (binary) or not (unary).
#include "formula/FormulaTokens.h"
#include "formula/TNode.h"

#include <optional>
#include <string_view>

// The function of this name, compared exactly; none for any other name.
std::optional<TNodeKind> FunctionNamed(std::string_view name);

class TNodeReader {
public:
    TNodeReader(std::string_view text, TVariables& variables);

    // The next node, false at the end of the text.
    bool NextNode(TNode& node);

private:
    TNode MakeVariable(std::string_view name);

    TVariables& Variables;
    TFormulaTokens Tokens;
    std::int64_t Depth = 0;
    bool AfterValue = false;
};
