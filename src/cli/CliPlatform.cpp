#include "cli/CliPlatform.h"

#include "cli/Interrupt.h"
#include "cli/ProgressLine.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ModalResult.h"

#include <iostream>

TCliPlatform::TCliPlatform(bool answerYes, TProgressLine& progress) : m_answerYes(answerYes), m_progress(progress) {}

void TCliPlatform::AnswerFileDialogs(const std::vector<std::string>& files)
{
    m_dialogFiles.insert(m_dialogFiles.end(), files.begin(), files.end());
}

void TCliPlatform::Print(const std::string& title, const std::string& text)
{
    m_progress.Clear();
    std::cerr << title << ": " << text << "\n" << std::flush;
}

int TCliPlatform::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    Print(caption, text);
    if (caption == "Error")
        ++m_errorsShown;
    const unsigned buttons = flags & MB_BUTTONMASK;
    if (m_answerYes && (buttons == MB_YESNO || buttons == MB_YESNOCANCEL))
        return IDYES;
    return UnattendedAnswer(flags);
}

void TCliPlatform::ShowException(const std::string& title, const std::string& message)
{
    Print(title, message);
    ++m_errorsShown;
}

bool TCliPlatform::ExecuteFileDialog(TFileDialog& dialog)
{
    ++m_dialogsAsked;
    m_lastDialogTitle = dialog.Title;
    if (m_dialogFiles.empty())
        return false;
    dialog.FileName = m_dialogFiles.front();
    dialog.Files = {dialog.FileName};
    m_dialogFiles.pop_front();
    return true;
}

bool TCliPlatform::PollEscape()
{
    return InterruptSignal() != 0;
}
