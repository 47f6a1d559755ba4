/*
 * Keeps window states on an undo and a redo stack, newest at the back. Open and Close bracket a
 * change and push the state before it; Undo and Redo take the last step of one stack and leave the
 * current state on the other. Both ways end in Trim, which enforces the byte limit.
 */
#include "ui/UndoHistory.h"

#include <unordered_set>
#include <utility>

template <typename Visit> void TUndoHistory::EachSignal(Visit visit) const
{
    for (const std::deque<TStep>* steps : {&m_undo, &m_redo})
        for (const TStep& step : *steps)
            for (const std::shared_ptr<const TSignalBase>& signal : {step.State.Source, step.State.Result})
                if (signal)
                    visit(signal);
}

void TUndoHistory::SetLimit(std::size_t Bytes)
{
    m_limit = Bytes;
    Trim();
}

void TUndoHistory::Open(const std::function<TUndoState()>& Capture)
{
    // Without memory for steps nothing is captured.
    if (m_depth++ == 0 && m_limit > 0)
        m_before = Capture();
}

void TUndoHistory::Close(const std::function<bool(const TUndoState& Before)>& Changed, const std::string& What)
{
    if (--m_depth > 0)
        return;
    std::optional<TUndoState> before = std::exchange(m_before, std::nullopt);
    if (!before || !Changed(*before))
        return;
    // A new change starts from the present state, so the undone steps no longer follow from it.
    m_redo.clear();
    m_undo.push_back({std::move(*before), What});
    Trim();
}

TUndoState TUndoHistory::Undo(TUndoState Current)
{
    return MoveLastStep(m_undo, m_redo, std::move(Current));
}

TUndoState TUndoHistory::Redo(TUndoState Current)
{
    return MoveLastStep(m_redo, m_undo, std::move(Current));
}

// From must hold a step, so CanUndo or CanRedo has to be true before the call.
TUndoState TUndoHistory::MoveLastStep(std::deque<TStep>& From, std::deque<TStep>& To, TUndoState Current)
{
    TStep step = std::move(From.back());
    From.pop_back();
    To.push_back({std::move(Current), step.What});
    // The step being restored is already off both stacks, so trimming cannot drop it.
    Trim();
    return std::move(step.State);
}

std::shared_ptr<const TSignalBase> TUndoHistory::Freeze(const TSignalBase* Signal) const
{
    if (!Signal)
        return nullptr;
    std::shared_ptr<const TSignalBase> same;
    EachSignal([&](const std::shared_ptr<const TSignalBase>& kept) {
        if (!same && kept->SameGeneration(*Signal))
            same = kept;
    });
    return same ? same : std::shared_ptr<const TSignalBase>(Signal->Copy(nullptr, nullptr));
}

std::size_t TUndoHistory::Bytes() const
{
    std::unordered_set<const TSignalBase*> counted;
    std::size_t bytes = 0;
    EachSignal([&](const std::shared_ptr<const TSignalBase>& signal) {
        // EachSignal visits a shared copy once per state, but its bytes count once.
        if (counted.insert(signal.get()).second)
            bytes += signal->DataBytes();
    });
    return bytes;
}

void TUndoHistory::Trim()
{
    // Counted anew after each drop, since a signal that another step still shares frees nothing.
    while (Bytes() > m_limit && !m_undo.empty())
        m_undo.pop_front();
    while (Bytes() > m_limit && !m_redo.empty())
        m_redo.pop_front();
}
