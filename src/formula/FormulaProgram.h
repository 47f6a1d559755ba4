#pragma once
// A parsed formula as a flat postfix program, run on a stack sized when it is
// compiled: evaluating it allocates nothing and recurses nowhere.
#include "formula/TNode.h"

#include <vector>

class TFormulaProgram {
public:
    // The program of the tree below root (NoNode: the empty formula, value 0).
    // Only what evaluation reaches is compiled; a missing operand is 0.
    // Operands are evaluated left first, except for "/" and "^": right first.
    void Compile(const std::vector<TNode>& nodes, int root);

    // Sums, differences, products and quotients beyond the double range raise
    // EOverflow; the functions answer by the math policy.
    double Run();

private:
    // Constants and variables push their value; Minus negates; Plus is not emitted.
    struct TInstruction {
        TNodeKind Op;
        double Value;
        const double* Variable;
    };

    void Emit(const TInstruction& instruction, int stackChange);

    std::vector<TInstruction> m_code;
    std::vector<double> m_stack;
    int m_depth = 0;
};
