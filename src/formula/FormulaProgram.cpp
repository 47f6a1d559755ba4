/*
 * Turns the node tree of a formula into a linear list of instructions and runs it on a value
 * stack. Compile walks the tree with its own task list and Emit sizes the stack as it goes, so Run
 * needs no bounds checks. RunBlock applies each instruction to a whole block of samples; when
 * TryRunBlock meets an infinite result, the random generator is set back and RunEachSample repeats
 * the block through Run, which raises the error at the right sample. The instructions point to the
 * variables, which must stay in place as long as the program is run.
 */
#include "formula/FormulaProgram.h"

#include "core/Assert.h"
#include "core/Errors.h"
#include "core/MathPolicy.h"
#include "core/Random.h"
#include "formula/FormulaKernels.h"

#include <algorithm>
#include <cmath>

namespace {

[[noreturn, gnu::noinline, gnu::cold]] void RaiseOverflow()
{
    throw EOverflow();
}

// Lets NaN through, since only an infinite result counts as overflow.
inline double Checked(double x)
{
    if (std::isinf(x)) [[unlikely]]
        RaiseOverflow();
    return x;
}

// r := the sign or function op of a, sample by sample.
const double* RunFunction(TNodeKind op, double* r, const double* a, int n)
{
    switch (op) {
    case TNodeKind::Minus:
        NegateBlock(r, a, n);
        break;
    case TNodeKind::Sign:
        SignBlock(r, a, n);
        break;
    case TNodeKind::Abs:
        AbsBlock(r, a, n);
        break;
    case TNodeKind::Sin:
        std::transform(a, a + n, r, MSin);
        break;
    case TNodeKind::Cos:
        std::transform(a, a + n, r, MCos);
        break;
    case TNodeKind::Sqrt:
        std::transform(a, a + n, r, MSqrt);
        break;
    default:
        TL_ASSERT(op == TNodeKind::Exp);
        std::transform(a, a + n, r, MExp);
    }
    return r;
}

} // namespace

void TFormulaProgram::Emit(const TInstruction& instruction, int stackChange)
{
    m_code.push_back(instruction);
    if (instruction.Op == TNodeKind::Rnd)
        ++m_draws;
    m_depth += stackChange;
    // The size of m_stack is the greatest depth so far. For 1+2*3 the depth goes 1, 2, 3, 2, 1, so
    // three places are kept.
    if (m_depth > static_cast<int>(m_stack.size()))
        m_stack.resize(m_depth);
}

void TFormulaProgram::Compile(const std::vector<TNode>& nodes, int root)
{
    // Emptying m_blocks also makes TryRunBlock size its buffers anew for this program.
    m_code.clear();
    m_stack.clear();
    m_blocks.clear();
    m_drawBlock.clear();
    m_depth = 0;
    m_draws = 0;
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
        // Tested before the node is looked up, since NoNode is -1 and no valid index. The 0 pushed
        // gives the operation above the operand it will pop.
        if (task.Node == NoNode) {
            Emit({TNodeKind::Const, 0.0, nullptr}, 1);
            continue;
        }
        const TNode& node = nodes[task.Node];
        if (task.EmitOp) {
            // Relies on Add to Pow standing together in TNodeKind. A binary operation replaces two
            // values with one, hence -1; a sign or function replaces its operand.
            const bool binary = node.Kind >= TNodeKind::Add && node.Kind <= TNodeKind::Pow;
            Emit({node.Kind, 0.0, nullptr}, binary ? -1 : 0);
            continue;
        }
        switch (node.Kind) {
        case TNodeKind::Const:
            Emit({TNodeKind::Const, node.Value, nullptr}, 1);
            break;
        case TNodeKind::Var:
            Emit({TNodeKind::Var, 0.0, node.Variable}, 1);
            break;
        case TNodeKind::Add:
        case TNodeKind::Sub:
        case TNodeKind::Mul:
            // The last task pushed is done first, so this emits left, right, operation. The order
            // decides which "rnd" gets which draw.
            tasks.push_back({task.Node, true});
            tasks.push_back({node.Right, false});
            tasks.push_back({node.Left, false});
            break;
        case TNodeKind::Div:
        case TNodeKind::Pow:
            // The right operand comes out first here: 8/2 becomes 2, 8, Div.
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
            // A divisor of 0 or NaN gives 1e30 without raising. For 8/2 the stack holds 2 and then
            // 8, so sp[0] / sp[-1] is 4.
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
            sp[-1] = sp[-1] > 0.0 ? 1.0 : sp[-1] == 0.0 ? 0.0 : -1.0;
            break;
        case TNodeKind::Rnd:
            // The product is taken before the division, and this must match ScaleByDrawsBlock, or
            // the two ways of running would differ.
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

void TFormulaProgram::RunBlock(double* out, int count, std::span<const TVariableColumn> columns)
{
    if (m_code.empty()) {
        std::fill(out, out + count, 0.0);
        return;
    }
    // A stack this deep would take megabytes of blocks.
    constexpr std::size_t DeepestBlockStack = 1024;
    // At 1024 levels the blocks take 1024 * 256 * 8 bytes, which is 2 MiB.
    if (m_stack.size() > DeepestBlockStack) {
        RunEachSample(out, count, columns);
        return;
    }
    // TryRunBlock takes all the draws of the block at the start, so the state before them is kept
    // for the second pass to draw the same numbers. A failed try has written nothing to out.
    const std::uint64_t state = GetRandomState();
    if (!TryRunBlock(out, count, columns)) {
        // Sample by sample again, to stop where Run stops.
        SetRandomState(state);
        RunEachSample(out, count, columns);
    }
}

void TFormulaProgram::RunEachSample(double* out, int count, std::span<const TVariableColumn> columns)
{
    // Writes into the variables themselves and leaves them at the last sample run, whereas
    // TryRunBlock only reads them. An overflow in Run leaves out filled up to the sample before.
    for (int k = 0; k < count; ++k) {
        for (const TVariableColumn& column : columns)
            *column.Variable = column.Values[k];
        out[k] = Run();
    }
}

bool TFormulaProgram::TryRunBlock(double* out, int count, std::span<const TVariableColumn> columns)
{
    constexpr int L = BlockLength;
    // The buffers are sized on the first block after Compile and kept for later ones. Each level
    // has room for BlockLength values, so count must not exceed that.
    if (m_blocks.empty()) {
        m_blocks.resize(m_stack.size() * L);
        m_drawBlock.resize(static_cast<std::size_t>(m_draws) * L);
    }
    // Sample k draws m_draws values, one per "rnd" in program order.
    for (int n = 0; n < count * m_draws; ++n)
        m_drawBlock[n] = Random31() % 32676;
    // Counts the "rnd" instructions passed and is the offset within a sample's draws, with m_draws
    // as the stride: with two of them, the second draw of sample 3 is at 3 * 2 + 1 = 7.
    int drawsTaken = 0;
    // The operands on the stack: a variable's column where it has one, else
    // the block of their level.
    std::vector<const double*>& operands = m_operands;
    operands.clear();
    auto level = [&](std::size_t n) { return m_blocks.data() + n * L; };
    auto pushFilled = [&](double value) {
        double* block = level(operands.size());
        std::fill(block, block + count, value);
        operands.push_back(block);
    };
    for (const TInstruction& in : m_code) {
        // Wraps around on an empty stack, but then the instruction is a push, which does not use
        // it.
        const std::size_t top = operands.size() - 1;
        switch (in.Op) {
        case TNodeKind::Const:
            pushFilled(in.Value);
            break;
        case TNodeKind::Var: {
            // The caller's array is used in place and not written to, since results go to the
            // blocks of m_blocks.
            const auto column = std::find_if(columns.begin(), columns.end(),
                                             [&](const TVariableColumn& c) { return c.Variable == in.Variable; });
            if (column != columns.end())
                operands.push_back(column->Values);
            else
                pushFilled(*in.Variable);
            break;
        }
        case TNodeKind::Add:
        case TNodeKind::Sub:
        case TNodeKind::Mul:
        case TNodeKind::Div: {
            // The lower operand is the left one, for "/" the divisor.
            const double* lower = operands[top - 1];
            const double* upper = operands[top];
            // The result goes to the lower operand's level, which may be the array lower itself;
            // the kernels allow that.
            double* r = level(top - 1);
            const bool ok = in.Op == TNodeKind::Add ? AddBlock(r, lower, upper, count)
                : in.Op == TNodeKind::Sub           ? SubtractBlock(r, lower, upper, count)
                : in.Op == TNodeKind::Mul           ? MultiplyBlock(r, lower, upper, count)
                                                    : DivideBlock(r, upper, lower, count);
            if (!ok)
                return false;
            operands.pop_back();
            operands.back() = r;
            break;
        }
        case TNodeKind::Pow: {
            const double* exponent = operands[top - 1];
            const double* base = operands[top];
            double* r = level(top - 1);
            for (int k = 0; k < count; ++k)
                r[k] = MPow(base[k], exponent[k]);
            operands.pop_back();
            operands.back() = r;
            break;
        }
        case TNodeKind::Rnd: {
            double* r = level(top);
            if (!ScaleByDrawsBlock(r, operands[top], m_drawBlock.data() + drawsTaken, m_draws, count))
                return false;
            ++drawsTaken;
            operands.back() = r;
            break;
        }
        case TNodeKind::Plus:
            break;
        default:
            operands.back() = RunFunction(in.Op, level(top), operands[top], count);
        }
    }
    std::copy(operands.back(), operands.back() + count, out);
    return true;
}
