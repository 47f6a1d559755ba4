/*
 * Splits a formula text into tokens and turns each into a node whose priority already contains its
 * parenthesis depth. Parentheses yield no nodes: NextNode consumes them and only moves Depth, so
 * the tree builder needs to compare nothing but priorities. The position, the depth and the
 * AfterValue flag carry over from one call to the next, so one reader serves one pass over one
 * text. The text is only viewed, not copied, and must outlive the reader.
 */
#include "formula/TNodeReader.h"

#include "core/Numbers.h"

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

bool IsNumeric(unsigned char c)
{
    return IsDigit(c) || c == '.' || c == ',';
}

TNode MakeNode(TNodeKind kind, std::int64_t priority)
{
    TNode node;
    node.Kind = kind;
    node.Priority = priority;
    return node;
}

} // namespace

TNodeReader::TNodeReader(std::string_view text, TVariables& variables)
    : Variables(variables), Text(text)
{
}

TNodeReader::TToken TNodeReader::NextToken()
{
    const auto* text = reinterpret_cast<const unsigned char*>(Text.data());
    const std::size_t length = Text.size();
    while (Pos < length && IsBlank(text[Pos]))
        ++Pos;
    if (Pos >= length)
        return {};
    const std::size_t start = Pos++;
    const unsigned char first = text[start];
    // An operator is a token of one character, so "--" is read as two signs.
    if (IsOperatorChar(first) || Pos == length)
        return {Text.substr(start, 1), 0};
    // Numbers take digits, points and commas; names anything but digits and blanks.
    const bool numeric = IsNumeric(first);
    // The ending character is reported but not consumed; the next call starts at it. "1e5"
    // therefore gives the number 1, the name "e" and the number 5.
    for (; Pos < length; ++Pos) {
        const unsigned char c = text[Pos];
        const bool extends = !IsOperatorChar(c) && (numeric ? IsNumeric(c) : !IsDigit(c) && !IsBlank(c));
        if (!extends)
            return {Text.substr(start, Pos - start), c};
    }
    return {Text.substr(start), 0};
}

TNode TNodeReader::MakeFunction(std::string_view name) const
{
    static const std::pair<std::string_view, TNodeKind> functions[] = {
        {"sin", TNodeKind::Sin},   {"cos", TNodeKind::Cos}, {"sqrt", TNodeKind::Sqrt}, {"exp", TNodeKind::Exp},
        {"sign", TNodeKind::Sign}, {"rnd", TNodeKind::Rnd}, {"abs", TNodeKind::Abs},
    };
    // The comparison is exact, so "Sin(" counts as unknown.
    for (const auto& [functionName, kind] : functions)
        if (name == functionName)
            return MakeNode(kind, FunctionPriority);
    // An unknown function is the constant 0; its argument hangs below it unused.
    return MakeNode(TNodeKind::Const, LeafPriority);
}

TNode TNodeReader::MakeVariable(std::string_view name)
{
    TNode node = MakeNode(TNodeKind::Var, LeafPriority);
    auto found = Variables.find(name);
    if (found == Variables.end())
        found = Variables.emplace(std::string(name), 0.0).first;
    // Inserting into a std::map does not move its other elements, so this pointer stays valid
    // while later names are added; erasing the variable would leave it dangling.
    node.Variable = &found->second;
    return node;
}

bool TNodeReader::NextNode(TNode& node)
{
    TToken token;
    for (;;) {
        token = NextToken();
        if (token.Text.empty())
            return false;
        const char first = token.Text[0];
        // In "(1+2)*3" the sum gets 10 + 1000 = 1010 and the product 20, so the sum binds tighter.
        // Unbalanced parentheses are accepted, and Depth may become negative.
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
        // Signs rank above "^", so "-2^2" is (-2)^2 = 4.
        node = AfterValue ? MakeNode(TNodeKind::Add, SumPriority) : MakeNode(TNodeKind::Plus, SignPriority);
        break;
    case '-':
        node = AfterValue ? MakeNode(TNodeKind::Sub, SumPriority) : MakeNode(TNodeKind::Minus, SignPriority);
        break;
    default:
        if (IsNumeric(static_cast<unsigned char>(token.Text[0]))) {
            node = MakeNode(TNodeKind::Const, LeafPriority);
            // Only a parenthesis directly after the name makes a function; in "sin (x)" the blank
            // ends the token and "sin" is a variable.
            node.Value = ReadFloat(std::string(token.Text));
        } else if (token.Delimiter == '(') {
            node = MakeFunction(token.Text);
        } else {
            node = MakeVariable(token.Text);
        }
    }
    node.Priority += Depth;
    // Parentheses leave this flag alone: the minus in "(1)-2" still follows a value, the one in
    // "2*(-3)" does not.
    AfterValue = !IsOperator(node.Kind);
    return true;
}
