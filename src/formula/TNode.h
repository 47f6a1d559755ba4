#pragma once
// One node of a parsed formula, kept in an arena and linked by index.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

enum class TNodeKind : std::uint8_t {
    Const,
    Var,
    Add,
    Sub,
    Mul,
    Div,
    Pow,
    Plus,
    Minus,
    Sin,
    Cos,
    Sqrt,
    Exp,
    Sign,
    Rnd,
    Abs,
};

// Base priorities; a node's priority adds the parenthesis depth.
constexpr std::int64_t LeafPriority = 100000;
constexpr std::int64_t FunctionPriority = 90;
constexpr std::int64_t SignPriority = 50;
constexpr std::int64_t PowerPriority = 30;
constexpr std::int64_t ProductPriority = 20;
constexpr std::int64_t SumPriority = 10;
constexpr std::int64_t ParenthesisStep = 1000;

constexpr int NoNode = -1;

// Variables by name, compared byte by byte; found without a copy of the name.
using TVariables = std::map<std::string, double, std::less<>>;

struct TNode {
    TNodeKind Kind = TNodeKind::Const;
    int Left = NoNode;
    // The single operand of signs and functions.
    int Right = NoNode;
    std::int64_t Priority = LeafPriority;
    double Value = 0.0;
    // The variable's place in the evaluator's table.
    const double* Variable = nullptr;
};

// Operators and functions; constants and variables are leaves.
inline bool IsOperator(TNodeKind kind)
{
    return kind != TNodeKind::Const && kind != TNodeKind::Var;
}

inline bool IsUnarySign(TNodeKind kind)
{
    return kind == TNodeKind::Plus || kind == TNodeKind::Minus;
}
