#pragma once
// What a kernel reports its work through, so that a test, a bench or another
// program can run it without a window. The convention of long loops: the bar
// runs from 0 to the number of units, one step per unit, and returns to 0
// when the loop ends; Esc is polled after a unit. The loop counts its own
// units, so the bar's range never limits it.
class TProgress {
public:
    // A loop of Units units starts at 0.
    virtual void Begin(int Units) = 0;
    // Done units of the loop are done.
    virtual void Reach(int Done) = 0;
    // One more unit is done.
    virtual void Step() = 0;
    // True when the user pressed Esc since the last poll.
    virtual bool EscapePressed() = 0;
    // The loop ended, finished or stopped.
    virtual void End() = 0;

protected:
    ~TProgress() = default;
};

// Progress that nobody watches and nobody stops.
class TNoProgress final : public TProgress {
public:
    void Begin(int) override {}
    void Reach(int) override {}
    void Step() override {}
    bool EscapePressed() override { return false; }
    void End() override {}
};

// One loop over Units units: begun when made, ended when it goes.
class TUnitProgress {
public:
    TUnitProgress(TProgress& Progress, int Units) : m_progress(Progress), m_units(Units) { m_progress.Begin(Units); }
    TUnitProgress(const TUnitProgress&) = delete;
    TUnitProgress& operator=(const TUnitProgress&) = delete;
    ~TUnitProgress() { m_progress.End(); }

    // Back to 0 for a second pass over the same units.
    void Restart() { m_progress.Begin(m_units); }
    void Reach(int Done) { m_progress.Reach(Done); }
    void Step() { m_progress.Step(); }
    bool EscapePressed() { return m_progress.EscapePressed(); }
    // One unit done; true when the user pressed Esc.
    bool StepAndPollEscape()
    {
        m_progress.Step();
        return m_progress.EscapePressed();
    }

private:
    TProgress& m_progress;
    int m_units;
};
