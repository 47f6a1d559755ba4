#pragma once
// Progress on the window's bar, with Esc from the application's key queue.
#include "proc/frame/Progress.h"

class TProgressBar;

class TBarProgress final : public TProgress {
public:
    explicit TBarProgress(TProgressBar& Bar) : m_bar(Bar) {}
    TBarProgress(const TBarProgress&) = delete;
    TBarProgress& operator=(const TBarProgress&) = delete;

    void Begin(int Units) override;
    void Reach(int Done) override;
    void Step() override;
    bool EscapePressed() override;
    void End() override;

private:
    TProgressBar& m_bar;
};
