#pragma once
// One step of the main window for the time of a scope: the state before it is
// kept for Undo when the window's signals differ from it at the scope's end.
// Steps within a step are part of it.
#include <string>

class TForm1;

class TWindowStep {
public:
    TWindowStep(TForm1& Form, std::string What);
    TWindowStep(const TWindowStep&) = delete;
    TWindowStep& operator=(const TWindowStep&) = delete;
    ~TWindowStep();

    // The name the status line gives the step.
    void Rename(std::string What) { m_what = std::move(What); }

private:
    TForm1& m_form;
    std::string m_what;
};
