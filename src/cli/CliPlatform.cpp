/*
 * Answers the program's message boxes without a user. Message boxes and exceptions share Print,
 * which clears the progress line before it writes.
 */
#include "cli/CliPlatform.h"

#include "cli/Interrupt.h"
#include "cli/ProgressLine.h"
#include "toolkit/ModalResult.h"

#include <iostream>

TCliPlatform::TCliPlatform(bool answerYes, TProgressLine& progress) : m_answerYes(answerYes), m_progress(progress) {}

void TCliPlatform::Print(const std::string& title, const std::string& text)
{
    m_progress.Clear();
    std::cerr << title << ": " << text << "\n" << std::flush;
}

int TCliPlatform::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    Print(caption, text);
    const unsigned buttons = flags & MB_BUTTONMASK;
    // Only the two button sets that offer a Yes follow --yes; other boxes get UnattendedAnswer's
    // reply even then.
    if (m_answerYes && (buttons == MB_YESNO || buttons == MB_YESNOCANCEL))
        return IDYES;
    return UnattendedAnswer(flags);
}

void TCliPlatform::ShowException(const std::string& title, const std::string& message)
{
    Print(title, message);
}

bool TCliPlatform::PollEscape()
{
    return InterruptSignal() != 0;
}
