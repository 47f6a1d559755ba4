#pragma once
// A parsed formula as a flat postfix program, run on a stack sized when it is
// compiled: evaluating it allocates nothing and recurses nowhere.
#include "formula/TNode.h"

#include <span>
#include <vector>

// A variable that takes one value per sample in a block: Values[k] for sample k.
struct TVariableColumn {
    double* Variable;
    const double* Values;
};

class TFormulaProgram {
public:
    // The program of the tree below root (NoNode: the empty formula, value 0).
    // Only what evaluation reaches is compiled; a missing operand is 0.
    // Operands are evaluated left first, except for "/" and "^": right first.
    void Compile(const std::vector<TNode>& nodes, int root);

    // Sums, differences, products and quotients beyond the double range raise
    // EOverflow; the functions answer by the math policy.
    double Run();

    // The most samples RunBlock takes at once.
    static constexpr int BlockLength = 256;
    // out[k] for count samples, each as Run gives it with the columns'
    // variables at their sample's values: the same values, draws and errors,
    // the same partial output before an error. Each operation runs over the
    // whole block.
    void RunBlock(double* out, int count, std::span<const TVariableColumn> columns);

private:
    // Constants and variables push their value; Minus negates; Plus is not emitted.
    struct TInstruction {
        TNodeKind Op;
        double Value;
        const double* Variable;
    };

    void Emit(const TInstruction& instruction, int stackChange);
    // False at the first infinite sum, difference, product or quotient.
    bool TryRunBlock(double* out, int count, std::span<const TVariableColumn> columns);
    void RunEachSample(double* out, int count, std::span<const TVariableColumn> columns);

    std::vector<TInstruction> m_code;
    std::vector<double> m_stack;
    int m_depth = 0;
    int m_draws = 0;
    // RunBlock's stack, one block per level, and one block of draws per "rnd".
    std::vector<double> m_blocks;
    std::vector<double> m_drawBlock;
    std::vector<const double*> m_operands;
};
