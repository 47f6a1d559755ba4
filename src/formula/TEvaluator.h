#pragma once
// A formula of named variables, parsed once and evaluated many times. Every
// text gives some formula: unknown names are variables of value 0, unknown
// functions the constant 0, a missing operand is 0, and an empty text is 0.
#include "formula/FormulaProgram.h"

#include <map>
#include <string>
#include <vector>

class TEvaluator {
public:
    explicit TEvaluator(const std::string& text);
    TEvaluator(const TEvaluator&) = delete;
    TEvaluator& operator=(const TEvaluator&) = delete;

    void SetVariable(const std::string& name, double value);
    // The stored value of a variable (inserted as 0 if absent), for a caller
    // that sets it before every evaluation.
    double& Variable(const std::string& name);
    // Draws from the program-wide generator for every "rnd" it reaches.
    double Evaluate();
    // out[k] := Evaluate() with each column's variable at its value k, for
    // count <= BlockLength samples, faster than one at a time.
    static constexpr int BlockLength = TFormulaProgram::BlockLength;
    void EvaluateBlock(double* out, int count, std::span<const TVariableColumn> columns);

    // Case-sensitive names; the formula refers to the values in place.
    TVariables Variables;

private:
    static int Parse(const std::string& text, TVariables& variables, std::vector<TNode>& nodes);
    static void InsertNode(std::vector<TNode>& nodes, std::vector<int>& spine, int node);

    TFormulaProgram m_program;
};
