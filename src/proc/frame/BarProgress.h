#pragma once
// Progress on the window's bar, with Esc from the application's key queue or
// a Stop. Once a run has taken half a second the bar shows the percent done
// and the time left.
#include "proc/frame/Progress.h"

#include <cstdint>
#include <string>

class TProgressBar;

class TBarProgress final : public TProgress {
public:
    explicit TBarProgress(TProgressBar& Bar) : m_bar(Bar) {}
    TBarProgress(const TBarProgress&) = delete;
    TBarProgress& operator=(const TBarProgress&) = delete;

    // A run of one or more loops: its time counts from here until EndRun; a
    // Stop from before is forgotten. Without a run each loop counts its own.
    void StartRun();
    void EndRun();
    // The run stops at the next poll, as by Esc.
    void RequestStop() { m_stopRequested = true; }
    // Seconds since StartRun, or of the last run once it ended.
    double RunSeconds() const;

    void Begin(int Units) override;
    void Reach(int Done) override;
    void Step() override;
    bool EscapePressed() override;
    void End() override;

private:
    // The percent and the time left on the bar, once the run is long enough.
    void ShowFigures();

    TProgressBar& m_bar;
    bool m_running = false;
    std::int64_t m_runStart = 0;
    std::int64_t m_runEnd = 0;
    std::int64_t m_loopStart = 0;
    bool m_stopRequested = false;
};

// "42 %, 12 s left"; the time left is rounded up and written in minutes from a minute on.
std::string ProgressFigures(int Percent, double SecondsLeft);
