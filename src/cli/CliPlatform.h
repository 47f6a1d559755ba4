#pragma once
// The tool's platform: every message box goes to standard error as
// "Title: text", questions get the answer of --yes, a progress line on the
// terminal is cleared before a message, a file dialog is cancelled, and an
// interrupt is Esc to the running conversion.
#include "toolkit/HeadlessPlatform.h"

class TProgressLine;

class TCliPlatform : public THeadlessPlatform {
public:
    TCliPlatform(bool answerYes, TProgressLine& progress);

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ShowException(const std::string& title, const std::string& message) override;
    bool PollEscape() override;

private:
    void Print(const std::string& title, const std::string& text);

    bool m_answerYes;
    TProgressLine& m_progress;
};
