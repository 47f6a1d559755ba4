#pragma once
// The tool's platform: every message box goes to standard error as
// "Title: text", questions get the answer of --yes, a progress line on the
// terminal is cleared before a message, and an interrupt is Esc to the
// running conversion.
#include "toolkit/HeadlessPlatform.h"

class TProgressLine;

class TCliPlatform : public THeadlessPlatform {
public:
    TCliPlatform(bool answerYes, TProgressLine& progress);

    // The files that the next open dialogs get, one each; a dialog asked for
    // after them is cancelled.
    void AnswerFileDialogs(const std::vector<std::string>& files);
    int DialogsAsked() const { return m_dialogsAsked; }
    const std::string& LastDialogTitle() const { return m_lastDialogTitle; }
    // Boxes titled "Error" and exception boxes shown so far.
    int ErrorsShown() const { return m_errorsShown; }

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ShowException(const std::string& title, const std::string& message) override;
    bool ExecuteFileDialog(TFileDialog& dialog) override;
    bool PollEscape() override;

private:
    void Print(const std::string& title, const std::string& text);

    bool m_answerYes;
    TProgressLine& m_progress;
    std::deque<std::string> m_dialogFiles;
    int m_dialogsAsked = 0;
    std::string m_lastDialogTitle;
    int m_errorsShown = 0;
};
