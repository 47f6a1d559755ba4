#pragma once
// The progress convention of long loops: the bar runs from 0 to the number of
// units, one step per unit, and returns to 0 when the loop ends; Esc is polled
// after each unit. The loop counts its own units, so the bar's range never
// limits it.
class TProgressBar;

class TUnitProgress {
public:
    TUnitProgress(TProgressBar& Bar, int Units);
    TUnitProgress(const TUnitProgress&) = delete;
    TUnitProgress& operator=(const TUnitProgress&) = delete;
    ~TUnitProgress();

    // Back to position 0 for a second pass over the same units.
    void Restart();
    // One unit done.
    void Step();
    // One unit done; true when the user pressed Esc.
    bool StepAndPollEscape();

private:
    TProgressBar& m_bar;
};
