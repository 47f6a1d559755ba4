#pragma once
// Reads a trimmed formula text node by node: tokens, parenthesis depth, and
// whether "+" and "-" follow a value (binary) or not (unary).
#include "formula/TNode.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

class TNodeReader {
public:
    TNodeReader(std::string_view text, TVariables& variables);

    // The next node, false at the end of the text.
    bool NextNode(TNode& node);

private:
    struct TToken {
        std::string_view Text;
        // The character that ended the token, 0 at the end of the text or after an operator.
        unsigned char Delimiter = 0;
    };

    TToken NextToken();
    TNode MakeFunction(std::string_view name) const;
    TNode MakeVariable(std::string_view name);

    TVariables& Variables;
    std::string_view Text;
    std::size_t Pos = 0;
    std::int64_t Depth = 0;
    bool AfterValue = false;
};
