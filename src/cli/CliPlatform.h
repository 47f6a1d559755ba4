#pragma once
// The headless platform as the tool runs it: every message box goes to
// standard error as "Title: text", questions get the answer of --yes, and a
// progress line on the terminal is cleared before a message.
#include "toolkit/HeadlessPlatform.h"

class TProgressLine;

class TCliPlatform : public THeadlessPlatform {
public:
    TCliPlatform(bool answerYes, TProgressLine& progress);

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ShowException(const std::string& title, const std::string& message) override;
    // An interrupt is Esc to the running conversion.
    bool PollEscape() override;

private:
    bool m_answerYes;
    TProgressLine& m_progress;
};
