/*
 * Hands boxes, the main loop and input polling to the object Platform() returns, adding the flags,
 * the title and the catch that stops a handler's exception.
 */
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/ModalResult.h"
#include "toolkit/Platform.h"

namespace {
TApplication g_application;
}

TApplication* const Application = &g_application;

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    return Platform()->MessageBox(text, caption, flags);
}

void TApplication::ShowError(const std::string& text)
{
    MessageBox(text, "Error", MB_OK | MB_ICONERROR);
}

bool TApplication::AskYesNo(const std::string& text, const std::string& caption)
{
    // Any result other than IDYES counts as no.
    return MessageBox(text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The typed catch comes first because only it has a message to show; other thrown values get a
// fixed text. An empty handler throws std::bad_function_call, so it too is shown and gives false.
bool TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        Platform()->ShowException(m_title, "Unknown error");
    }
    return false;
}

void TApplication::ShowException(const std::exception& e)
{
    Platform()->ShowException(m_title, e.what());
}

void TApplication::Run(TForm& mainForm)
{
    mainForm.Show();
    Platform()->RunMainLoop(mainForm);
}

void TApplication::Beep()
{
    Platform()->Beep();
}

bool TApplication::PollEscape()
{
    return Platform()->PollEscape();
}

void TApplication::ProcessMessages()
{
    Platform()->ProcessMessages();
}

void ShowMessage(const std::string& text)
{
    Application->MessageBox(text, Application->Title(), MB_OK);
}
