/*
 * Flattens a tree of formula nodes into stack instructions and runs them. Compile walks the tree
 * with its own task list and emits operands before their operator, while Emit follows the stack
 * depth so that the stack has its peak size before the first run. Run then moves a raw pointer
 * without bounds checks, so it depends on Compile having counted each push and pop correctly.
 * Variables are read through pointers during the run, so a changed value counts without compiling
 * again.
 */
#include "formula/FormulaProgram.h"

#include "core/Errors.h"
#include "core/MathPolicy.h"
#include "core/Random.h"

#include <cmath>

namespace {

[[noreturn, gnu::noinline, gnu::cold]] void RaiseOverflow()
{
    throw EOverflow();
}

// Only infinities raise; a NaN passes through as an ordinary value.
inline double Checked(double x)
{
    if (std::isinf(x)) [[unlikely]]
        RaiseOverflow();
    return x;
}

} // namespace

void TFormulaProgram::Emit(const TInstruction& instruction, int stackChange)
{
    m_code.push_back(instruction);
    m_depth += stackChange;
    // The stack keeps the highest depth reached: a+b*c passes through depths 1, 2, 3, 2, 1 and
    // needs three places.
    if (m_depth > static_cast<int>(m_stack.size()))
        m_stack.resize(m_depth);
}

void TFormulaProgram::Compile(const std::vector<TNode>& nodes, int root)
{
    m_code.clear();
    m_stack.clear();
    m_depth = 0;
    if (root == NoNode)
        return;
    // Work still to do, last first: a node to visit, or an operation to emit
    // once its operands are on the stack.
    struct TTask {
        int Node;
        bool EmitOp;
    };
    std::vector<TTask> tasks{{root, false}};
    while (!tasks.empty()) {
        const TTask task = tasks.back();
        tasks.pop_back();
        // A missing operand must still push a value, or its operator would reach below the stack.
        if (task.Node == NoNode) {
            Emit({TNodeKind::Const, 0.0, nullptr}, 1);
            continue;
        }
        const TNode& node = nodes[task.Node];
        if (task.EmitOp) {
            // Relies on TNodeKind listing the two-operand kinds from Add to Pow without a gap; a
            // kind inserted between them would be counted as a pop.
            const bool binary = node.Kind >= TNodeKind::Add && node.Kind <= TNodeKind::Pow;
            Emit({node.Kind, 0.0, nullptr}, binary ? -1 : 0);
            continue;
        }
        switch (node.Kind) {
        // Children of a constant are not visited, so the argument hanging below an unknown
        // function costs nothing.
        case TNodeKind::Const:
            Emit({TNodeKind::Const, node.Value, nullptr}, 1);
            break;
        case TNodeKind::Var:
            Emit({TNodeKind::Var, 0.0, node.Variable}, 1);
            break;
        case TNodeKind::Add:
        case TNodeKind::Sub:
        case TNodeKind::Mul:
            tasks.push_back({task.Node, true});
            tasks.push_back({node.Right, false});
            tasks.push_back({node.Left, false});
            break;
        case TNodeKind::Div:
        case TNodeKind::Pow:
            // The task pushed last is taken first, so the right operand is compiled first: 6/2
            // leaves 2 on the stack with 6 above it.
            tasks.push_back({task.Node, true});
            tasks.push_back({node.Left, false});
            tasks.push_back({node.Right, false});
            break;
        case TNodeKind::Plus:
            tasks.push_back({node.Right, false});
            break;
        default:
            tasks.push_back({task.Node, true});
            tasks.push_back({node.Right, false});
        }
    }
}

double TFormulaProgram::Run()
{
    if (m_code.empty())
        return 0.0;
    // sp points past the top; "/" and "^" find their right operand below the left one.
    double* sp = m_stack.data();
    for (const TInstruction& in : m_code) {
        switch (in.Op) {
        case TNodeKind::Const:
            *sp++ = in.Value;
            break;
        case TNodeKind::Var:
            *sp++ = *in.Variable;
            break;
        case TNodeKind::Add:
            --sp;
            sp[-1] = Checked(sp[-1] + sp[0]);
            break;
        case TNodeKind::Sub:
            --sp;
            sp[-1] = Checked(sp[-1] - sp[0]);
            break;
        case TNodeKind::Mul:
            --sp;
            sp[-1] = Checked(sp[-1] * sp[0]);
            break;
        case TNodeKind::Div:
            --sp;
            // For 6/2, sp[-1] is 2 and sp[0] is 6. A divisor of zero or NaN gives 1e30 instead of
            // raising.
            sp[-1] = sp[-1] == 0.0 || std::isnan(sp[-1]) ? 1e30 : Checked(sp[0] / sp[-1]);
            break;
        case TNodeKind::Pow:
            --sp;
            sp[-1] = MPow(sp[0], sp[-1]);
            break;
        case TNodeKind::Minus:
            sp[-1] = -sp[-1];
            break;
        case TNodeKind::Sin:
            sp[-1] = MSin(sp[-1]);
            break;
        case TNodeKind::Cos:
            sp[-1] = MCos(sp[-1]);
            break;
        case TNodeKind::Sqrt:
            sp[-1] = MSqrt(sp[-1]);
            break;
        case TNodeKind::Exp:
            sp[-1] = MExp(sp[-1]);
            break;
        case TNodeKind::Sign:
            // NaN fails both comparisons and gives -1.
            sp[-1] = sp[-1] > 0.0 ? 1.0 : sp[-1] == 0.0 ? 0.0 : -1.0;
            break;
        case TNodeKind::Rnd:
            // The product is taken in double before the division; dividing the two integers first
            // would truncate the fraction.
            sp[-1] = Checked(sp[-1] * (Random31() % 32676) / 32676);
            break;
        case TNodeKind::Abs:
            sp[-1] = std::fabs(sp[-1]);
            break;
        case TNodeKind::Plus:
            break;
        }
    }
    return sp[-1];
}
