#include "cli/CliPlatform.h"

#include "cli/Interrupt.h"
#include "cli/ProgressLine.h"
#include "toolkit/ModalResult.h"

#include <iostream>

TCliPlatform::TCliPlatform(bool answerYes, TProgressLine& progress) : m_answerYes(answerYes), m_progress(progress)
{
    SetEcho(&std::cerr);
}

int TCliPlatform::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    m_progress.Clear();
    const unsigned buttons = flags & MB_BUTTONMASK;
    if (m_answerYes && (buttons == MB_YESNO || buttons == MB_YESNOCANCEL))
        PushAnswer(IDYES);
    return THeadlessPlatform::MessageBox(text, caption, flags);
}

void TCliPlatform::ShowException(const std::string& title, const std::string& message)
{
    m_progress.Clear();
    THeadlessPlatform::ShowException(title, message);
}

bool TCliPlatform::PollEscape()
{
    return InterruptSignal() != 0 || THeadlessPlatform::PollEscape();
}
