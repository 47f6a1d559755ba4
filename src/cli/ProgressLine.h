#pragma once
// A one-line progress figure on a terminal that follows a progress bar.
#include "toolkit/ControlView.h"

#include <ostream>

class TProgressBar;

class TProgressLine : public TControlView {
public:
    // Writes to out; with shown false it writes nothing at all.
    TProgressLine(std::ostream& out, bool shown);
    ~TProgressLine() override;

    // Follows bar until Detach (or until the bar goes).
    void Attach(TProgressBar& bar);
    // Stops following and clears the line.
    void Detach();
    // Clears the line, so that other output starts at its beginning.
    void Clear();

    void StateChanged(TControl* control) override;
    void Repaint(TControl*) override {}
    void ControlDestroyed(TControl* control) override;

private:
    std::ostream& m_out;
    bool m_shown;
    TProgressBar* m_bar = nullptr;
    // The percentage on the line, or -1 when the line is clear.
    int m_percent = -1;
};
