#include "formula/TEvaluator.h"

#include "formula/TNodeReader.h"

TEvaluator::TEvaluator(const std::string& text)
{
    std::vector<TNode> nodes;
    const int root = Parse(text, Variables, nodes);
    m_program.Compile(nodes, root);
}

void TEvaluator::SetVariable(const std::string& name, double value)
{
    Variable(name) = value;
}

double& TEvaluator::Variable(const std::string& name)
{
    return Variables.try_emplace(name, 0.0).first->second;
}

double TEvaluator::Evaluate()
{
    return m_program.Run();
}

void TEvaluator::EvaluateBlock(double* out, int count, std::span<const TVariableColumn> columns)
{
    m_program.RunBlock(out, count, columns);
}

int TEvaluator::Parse(const std::string& text, TVariables& variables, std::vector<TNode>& nodes)
{
    TNodeReader reader(TrimFormula(text), variables);
    // The right spine of the tree, root first: where the next node may go.
    std::vector<int> spine;
    TNode node;
    while (reader.NextNode(node)) {
        nodes.push_back(node);
        InsertNode(nodes, spine, static_cast<int>(nodes.size()) - 1);
    }
    return spine.empty() ? NoNode : spine.front();
}

void TEvaluator::InsertNode(std::vector<TNode>& nodes, std::vector<int>& spine, int node)
{
    // The node takes the place of the highest spine node that binds at least
    // as tightly, which becomes its left operand; a unary sign goes below signs
    // of its own priority. Priorities never decrease down the spine, so those
    // nodes are its lower end.
    const std::int64_t priority = nodes[node].Priority;
    const bool unary = IsUnarySign(nodes[node].Kind);
    int displaced = NoNode;
    while (!spine.empty() &&
           (unary ? nodes[spine.back()].Priority > priority : nodes[spine.back()].Priority >= priority)) {
        displaced = spine.back();
        spine.pop_back();
    }
    nodes[node].Left = displaced;
    if (!spine.empty())
        nodes[spine.back()].Right = node;
    spine.push_back(node);
}
