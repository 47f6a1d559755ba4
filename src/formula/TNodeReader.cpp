/*
 * Turns the token stream into nodes one at a time, with priorities that carry the grouping.
 * Parentheses yield no node; they only raise or lower Depth, which is added to the priority of the
 * nodes that follow. AfterValue remembers whether the last node was a constant or variable, and so
 * tells a binary plus or minus from a sign.
 */
#include "formula/TNodeReader.h"

#include "core/Numbers.h"

#include <utility>

namespace {

TNode MakeNode(TNodeKind kind, std::int64_t priority)
{
    TNode node;
    node.Kind = kind;
    node.Priority = priority;
    return node;
}

} // namespace

TNodeReader::TNodeReader(std::string_view text, TVariables& variables) : Variables(variables), Tokens(text) {}

std::optional<TNodeKind> FunctionNamed(std::string_view name)
{
    static const std::pair<std::string_view, TNodeKind> functions[] = {
        {"sin", TNodeKind::Sin},   {"cos", TNodeKind::Cos}, {"sqrt", TNodeKind::Sqrt}, {"exp", TNodeKind::Exp},
        {"sign", TNodeKind::Sign}, {"rnd", TNodeKind::Rnd}, {"abs", TNodeKind::Abs},
    };
    for (const auto& [functionName, kind] : functions)
        if (name == functionName)
            return kind;
    return std::nullopt;
}

TNode TNodeReader::MakeVariable(std::string_view name)
{
    TNode node = MakeNode(TNodeKind::Var, LeafPriority);
    auto found = Variables.find(name);
    if (found == Variables.end())
        found = Variables.emplace(std::string(name), 0.0).first;
    // std::map does not move its elements on insertion, so the address stays valid as further
    // variables are added.
    node.Variable = &found->second;
    return node;
}

bool TNodeReader::NextNode(TNode& node)
{
    TFormulaToken token;
    for (;;) {
        token = Tokens.Next();
        if (token.Text.empty())
            return false;
        const char first = token.Text[0];
        if (first == '(')
            Depth += ParenthesisStep;
        else if (first == ')')
            Depth -= ParenthesisStep;
        else
            break;
    }
    switch (token.Text[0]) {
    case '*':
        node = MakeNode(TNodeKind::Mul, ProductPriority);
        break;
    case '/':
        node = MakeNode(TNodeKind::Div, ProductPriority);
        break;
    case '^':
        node = MakeNode(TNodeKind::Pow, PowerPriority);
        break;
    case '+':
        // Parentheses leave AfterValue alone: "(2)-3" subtracts, and in "2*(-3)" the minus is a
        // sign.
        node = AfterValue ? MakeNode(TNodeKind::Add, SumPriority) : MakeNode(TNodeKind::Plus, SignPriority);
        break;
    case '-':
        node = AfterValue ? MakeNode(TNodeKind::Sub, SumPriority) : MakeNode(TNodeKind::Minus, SignPriority);
        break;
    default:
        if (IsNumericChar(static_cast<unsigned char>(token.Text[0]))) {
            node = MakeNode(TNodeKind::Const, LeafPriority);
            node.Value = ReadFloat(std::string(token.Text));
        } else if (token.Delimiter == '(') {
            // An unknown function is the constant 0; its argument hangs below it unused.
            const std::optional<TNodeKind> function = FunctionNamed(token.Text);
            node = function ? MakeNode(*function, FunctionPriority) : MakeNode(TNodeKind::Const, LeafPriority);
        } else {
            // A function name with a blank before its parenthesis also arrives here, because its
            // delimiter is the blank.
            node = MakeVariable(token.Text);
        }
    }
    // In "(1+2)*3" the sum gets 10 + 1000 = 1010 and the product 20, so the sum binds tighter.
    node.Priority += Depth;
    AfterValue = !IsOperator(node.Kind);
    return true;
}
