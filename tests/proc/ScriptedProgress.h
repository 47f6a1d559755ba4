#pragma once
// Progress for a kernel run without a window: it counts what the kernel
// reports and presses Esc at the poll after a given number of steps.
#include "proc/frame/Progress.h"

class TScriptedProgress final : public TProgress {
public:
    // Esc after escAfter steps; 0 for never.
    explicit TScriptedProgress(int escAfter = 0) : m_escAfter(escAfter) {}

    void Begin(int units) override
    {
        Units = units;
        Done = 0;
    }
    void Reach(int done) override { Done = done; }
    void Step() override
    {
        ++Done;
        ++Steps;
    }
    bool EscapePressed() override { return m_escAfter > 0 && Steps >= m_escAfter; }
    void End() override { Ended = true; }

    int Units = 0;
    int Done = 0;
    int Steps = 0;
    bool Ended = false;

private:
    int m_escAfter;
};
