/*
 * Answers the toolkit's platform calls without a screen or a user: file dialogs count as
 * cancelled, window and timer calls do nothing, and a modal form is told to close instead of
 * waiting. Posted work sits in a locked queue until ProcessMessages or RunModal passes it to
 * Application. The clipboard is a picture held in memory, while temporary folders and processes
 * come from the Posix services.
 */
#include "toolkit/HeadlessPlatform.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/HeadlessAudioDevice.h"
#include "toolkit/ModalResult.h"
#include "toolkit/PosixServices.h"
#include <algorithm>

// Declines wherever the buttons allow it: OK alone gives OK, OK with Cancel gives Cancel, and
// other sets give No.
int THeadlessPlatform::UnattendedAnswer(unsigned flags)
{
    switch (flags & MB_BUTTONMASK) {
    case MB_OK:
        return IDOK;
    case MB_OKCANCEL:
        return IDCANCEL;
    default:
        return IDNO;
    }
}

int THeadlessPlatform::MessageBox(const std::string&, const std::string&, unsigned flags)
{
    return UnattendedAnswer(flags);
}

void THeadlessPlatform::ShowException(const std::string&, const std::string&) {}

bool THeadlessPlatform::ExecuteFileDialog(TFileDialog&)
{
    return false;
}

int THeadlessPlatform::PopupMenu(const std::vector<std::string>&)
{
    return 0;
}

bool THeadlessPlatform::ClipboardHasBitmap()
{
    return m_clipboard.has_value();
}

bool THeadlessPlatform::ClipboardGetBitmap(QImage& image)
{
    if (!m_clipboard)
        return false;
    image = *m_clipboard;
    return true;
}

void THeadlessPlatform::ClipboardSetBitmap(const QImage& image)
{
    // A null picture empties the clipboard. Other pictures are copied deeply, so later drawing on
    // the caller's image does not show up here.
    if (image.isNull())
        m_clipboard.reset();
    else
        m_clipboard = image.copy();
}

void THeadlessPlatform::Beep() {}

bool THeadlessPlatform::PollEscape()
{
    return false;
}

void THeadlessPlatform::Post(std::function<void()> fn)
{
    std::lock_guard<std::mutex> lock(m_postedMutex);
    m_posted.push_back(std::move(fn));
}

void THeadlessPlatform::RunPosted()
{
    for (;;) {
        std::function<void()> fn;
        {
            // The lock covers only the taking, so the function may itself call Post without a
            // deadlock. What it posts runs in this same loop, which ends once the queue is empty.
            std::lock_guard<std::mutex> lock(m_postedMutex);
            if (m_posted.empty())
                return;
            fn = std::move(m_posted.front());
            m_posted.pop_front();
        }
        Application->Dispatch(fn);
    }
}

void THeadlessPlatform::ProcessMessages()
{
    RunPosted();
}

void THeadlessPlatform::StartTimer(TTimer&) {}

void THeadlessPlatform::StopTimer(TTimer&) {}

void THeadlessPlatform::ShowForm(TForm&) {}

void THeadlessPlatform::HideForm(TForm&) {}

void THeadlessPlatform::BringToFront(TForm&) {}

bool THeadlessPlatform::Ended(TForm& form) const
{
    return std::find(m_ended.begin(), m_ended.end(), &form) != m_ended.end();
}

// Posted work may already have closed the form, and EndModal's note then prevents a second Close.
// If the form refuses to close, this still returns, and ShowModal hides it with result 0.
void THeadlessPlatform::RunModal(TForm& form)
{
    RunPosted();
    // Nobody answers: what is still open is closed with the close box.
    if (!Ended(form))
        Application->Dispatch([&] { form.Close(); });
    // Without this, the next modal run of the same form would count as ended before it began.
    m_ended.erase(std::remove(m_ended.begin(), m_ended.end(), &form), m_ended.end());
}

void THeadlessPlatform::EndModal(TForm& form)
{
    if (!Ended(form))
        m_ended.push_back(&form);
}

void THeadlessPlatform::RunMainLoop(TForm&) {}

bool THeadlessPlatform::OpenURL(const std::string&)
{
    return false;
}

std::string THeadlessPlatform::TempFolder()
{
    return PrivateTempFolder();
}

std::unique_ptr<TProcess> THeadlessPlatform::Launch(const std::vector<std::string>& argv)
{
    return TPosixProcess::Launch(argv);
}

std::unique_ptr<TAudioDevice> THeadlessPlatform::CreateAudioDevice()
{
    return std::make_unique<THeadlessAudioDevice>();
}
