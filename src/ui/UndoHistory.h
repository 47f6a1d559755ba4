#pragma once
// The steps the main window can undo and redo: the state before each step,
// and, once undone, the state it undid. Signals are kept as frozen copies,
// one copy for the states that hold a signal unchanged since it was copied;
// the copies together stay within a number of bytes, the oldest steps going first.
#include "signals/TSignalBase.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// 1 GiB.
constexpr std::size_t kDefaultUndoBytes = std::size_t{1} << 30;

// What a step changes of the main window: its source and result, and what the
// window shows of them.
struct TUndoState {
    std::shared_ptr<const TSignalBase> Source;
    std::shared_ptr<const TSignalBase> Result;
    std::string SourceName;
    std::string ResultNote;
    std::string DoneNote;
    // The tab the result was prepared or made for, and the tab on show.
    std::string ResultTab;
    std::string Tab;
    bool ConvertEnabled = false;
    // Whether the source's second page was on show.
    bool SecondSourcePage = false;
};

class TUndoHistory {
public:
    explicit TUndoHistory(std::size_t Limit = kDefaultUndoBytes) : m_limit(Limit) {}

    std::size_t Limit() const { return m_limit; }
    void SetLimit(std::size_t Bytes);

    // Steps nest: the outermost one captures the state before it, and keeps it
    // when Changed says the window differs from it at its end. What names the step.
    void Open(const std::function<TUndoState()>& Capture);
    void Close(const std::function<bool(const TUndoState& Before)>& Changed, const std::string& What);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // What Undo and Redo would undo and redo; empty when nothing.
    std::string UndoName() const { return CanUndo() ? m_undo.back().What : std::string(); }
    std::string RedoName() const { return CanRedo() ? m_redo.back().What : std::string(); }
    // The state to restore; Current is kept to go back to.
    TUndoState Undo(TUndoState Current);
    TUndoState Redo(TUndoState Current);

    // A frozen copy of signal, shared with a kept state whose copy has the
    // signal's generation; null for null.
    std::shared_ptr<const TSignalBase> Freeze(const TSignalBase* Signal) const;
    // The bytes of the distinct frozen signals.
    std::size_t Bytes() const;

private:
    struct TStep {
        TUndoState State;
        std::string What;
    };
    // Drops the oldest undo steps, then the farthest redo steps, while over the limit.
    void Trim();
    // The last step of From goes back, Current taking its place on To.
    TUndoState MoveLastStep(std::deque<TStep>& From, std::deque<TStep>& To, TUndoState Current);
    template <typename Visit> void EachSignal(Visit visit) const;

    std::size_t m_limit;
    std::deque<TStep> m_undo;
    std::deque<TStep> m_redo;
    int m_depth = 0;
    std::optional<TUndoState> m_before;
};
