#include "toolkit/HeadlessPlatform.h"
#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/HeadlessAudioDevice.h"
#include "toolkit/ModalResult.h"
#include "toolkit/PosixServices.h"
#include "toolkit/Timer.h"
#include <algorithm>

struct THeadlessProcessState {
    bool Running = true;
    int ExitCode = -1;
};

namespace {
class TSimulatedProcess : public TProcess {
public:
    explicit TSimulatedProcess(std::shared_ptr<THeadlessProcessState> state) : m_state(std::move(state)) {}
    bool Running() override;
    int ExitCode() override;
    void Terminate() override;

private:
    std::shared_ptr<THeadlessProcessState> m_state;
};

constexpr int kEsc = 27;

int DefaultAnswer(unsigned flags)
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
} // namespace

THeadlessPlatform::THeadlessPlatform() = default;

THeadlessPlatform::~THeadlessPlatform() = default;

void THeadlessPlatform::Record(const std::string& title, const std::string& text, unsigned flags, int answer,
                               bool exception)
{
    Messages.push_back(TRecordedMessage{title, text, flags, answer, exception});
    if (m_echo)
        *m_echo << title << ": " << text << "\n" << std::flush;
}

int THeadlessPlatform::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    int answer = DefaultAnswer(flags);
    // A box with only OK takes no scripted answer: the script is for questions.
    if ((flags & MB_BUTTONMASK) != MB_OK && !m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    Record(caption, text, flags, answer, false);
    return answer;
}

void THeadlessPlatform::ShowException(const std::string& title, const std::string& message)
{
    Record(title, message, MB_OK | MB_ICONERROR, IDOK, true);
}

bool THeadlessPlatform::ExecuteFileDialog(TFileDialog& dialog)
{
    TRecordedDialog record{dialog.ClassName(), dialog.Title,    dialog.Filter,     dialog.DefaultExt,
                           dialog.Options,     dialog.FileName, dialog.InitialDir, false};
    std::optional<std::vector<std::string>> answer;
    if (!m_files.empty()) {
        answer = std::move(m_files.front());
        m_files.pop_front();
    }
    if (answer && !answer->empty()) {
        dialog.Files = *answer;
        if (!(dialog.Options & ofAllowMultiSelect))
            dialog.Files.resize(1);
        dialog.FileName = dialog.Files.front();
        record.Accepted = true;
    }
    Dialogs.push_back(record);
    return record.Accepted;
}

int THeadlessPlatform::PopupMenu(const std::vector<std::string>& items)
{
    if (m_menuChoices.empty())
        return 0;
    int choice = m_menuChoices.front();
    m_menuChoices.pop_front();
    return choice >= 1 && choice <= static_cast<int>(items.size()) ? choice : 0;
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
    if (image.isNull())
        m_clipboard.reset();
    else
        m_clipboard = image.copy();
}

void THeadlessPlatform::Beep()
{
    ++Beeps;
}

void THeadlessPlatform::PressEscAtPoll(int k)
{
    m_escAtPoll = std::max(k, 0);
}

bool THeadlessPlatform::PollEscape()
{
    ++Polls;
    if (!m_keys.empty()) {
        int key = m_keys.front();
        m_keys.pop_front();
        return key == kEsc;
    }
    if (m_escAtPoll > 0 && --m_escAtPoll == 0)
        return true;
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

void THeadlessPlatform::StartTimer(TTimer& timer)
{
    m_timers[&timer].Due = m_now + timer.Interval();
}

void THeadlessPlatform::StopTimer(TTimer& timer)
{
    m_timers.erase(&timer);
}

bool THeadlessPlatform::FireNextEvent(long long target)
{
    TTimer* timer = nullptr;
    long long when = target + 1;
    for (auto& [t, state] : m_timers)
        if (state.Due <= target && state.Due < when) {
            timer = t;
            when = state.Due;
        }
    THeadlessAudioDevice* device = nullptr;
    for (THeadlessAudioDevice* d : m_devices) {
        long long end = d->EndsBy(target);
        if (end >= 0 && end < when) {
            device = d;
            when = end;
        }
    }
    if (!timer && !device)
        return false;
    m_now = std::max(m_now, when);
    if (device) {
        device->Advance(m_now);
        PlaybackEnded(device->Serial());
    } else {
        m_timers[timer].Due = m_now + std::max(timer->Interval(), 1);
        Application->Dispatch([timer] { timer->Fire(); });
    }
    RunPosted();
    return true;
}

void THeadlessPlatform::PlaybackEnded(int serial)
{
    Post([this, serial] {
        for (THeadlessAudioDevice* d : m_devices)
            if (d->Serial() == serial && d->OnDone) {
                d->OnDone();
                return;
            }
    });
}

void THeadlessPlatform::AdvanceTime(int ms)
{
    const long long target = m_now + std::max(ms, 0);
    RunPosted();
    while (FireNextEvent(target)) {}
    m_now = target;
    RunPosted();
}

void THeadlessPlatform::ShowForm(TForm& form)
{
    if (std::find(m_shown.begin(), m_shown.end(), &form) == m_shown.end())
        m_shown.push_back(&form);
}

void THeadlessPlatform::HideForm(TForm& form)
{
    m_shown.erase(std::remove(m_shown.begin(), m_shown.end(), &form), m_shown.end());
}

std::vector<TForm*> THeadlessPlatform::ShownForms() const
{
    return m_shown;
}

void THeadlessPlatform::BringToFront(TForm& form)
{
    FrontRequests.push_back(&form);
}

bool THeadlessPlatform::Ended(TForm& form) const
{
    return std::find(m_ended.begin(), m_ended.end(), &form) != m_ended.end();
}

void THeadlessPlatform::RunModal(TForm& form)
{
    ++ModalRuns;
    // Closed while it was being shown: there is no loop to run.
    if (!Ended(form))
        RunScriptedAction(form);
    RunPosted();
    // The user closes what is still open with the close box.
    if (!Ended(form))
        Application->Dispatch([&] { form.Close(); });
    m_ended.erase(std::remove(m_ended.begin(), m_ended.end(), &form), m_ended.end());
}

void THeadlessPlatform::EndModal(TForm& form)
{
    if (!Ended(form))
        m_ended.push_back(&form);
}

void THeadlessPlatform::RunMainLoop(TForm& mainForm)
{
    if (m_modalActions.empty())
        return;
    RunScriptedAction(mainForm);
    RunPosted();
}

void THeadlessPlatform::RunScriptedAction(TForm& form)
{
    if (m_modalActions.empty())
        return;
    std::function<void(TForm&)> action = std::move(m_modalActions.front());
    m_modalActions.pop_front();
    Application->Dispatch([&] { action(form); });
}

bool THeadlessPlatform::OpenURL(const std::string& url)
{
    OpenedUrls.push_back(url);
    return true;
}

std::string THeadlessPlatform::TempFolder()
{
    return PrivateTempFolder();
}

bool TSimulatedProcess::Running()
{
    return m_state->Running;
}

int TSimulatedProcess::ExitCode()
{
    return m_state->Running ? -1 : m_state->ExitCode;
}

void TSimulatedProcess::Terminate()
{
    if (!m_state->Running)
        return;
    m_state->Running = false;
    m_state->ExitCode = 0;
}

std::unique_ptr<TProcess> THeadlessPlatform::Launch(const std::vector<std::string>& argv)
{
    Launched.push_back(argv);
    if (argv.empty() || argv.front().empty())
        return nullptr;
    if (m_realLaunch)
        return TPosixProcess::Launch(argv);
    auto state = std::make_shared<THeadlessProcessState>();
    m_simulated.push_back(state);
    return std::make_unique<TSimulatedProcess>(state);
}

void THeadlessPlatform::FinishProcesses(int exitCode)
{
    for (auto& state : m_simulated)
        if (state->Running) {
            state->Running = false;
            state->ExitCode = exitCode;
        }
    m_simulated.clear();
}

std::unique_ptr<TAudioDevice> THeadlessPlatform::CreateAudioDevice()
{
    auto device = std::make_unique<THeadlessAudioDevice>(*this, m_audioFails);
    m_devices.push_back(device.get());
    return device;
}

void THeadlessPlatform::DeviceDestroyed(THeadlessAudioDevice* device)
{
    m_devices.erase(std::remove(m_devices.begin(), m_devices.end(), device), m_devices.end());
}

bool THeadlessPlatform::HasMessage(const std::string& title, const std::string& text) const
{
    return std::any_of(Messages.begin(), Messages.end(),
                       [&](const TRecordedMessage& m) { return m.Title == title && m.Text == text; });
}

const TRecordedMessage* THeadlessPlatform::LastMessage() const
{
    return Messages.empty() ? nullptr : &Messages.back();
}
