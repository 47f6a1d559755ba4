/*
 * Plays the user, the clock and the system for tests. Each request takes the front entry of its
 * queue, or a default when the queue is empty, and most requests are also recorded. AdvanceTime
 * calls FireNextEvent until nothing more is due; each event moves the clock to its own time, runs
 * its handler and then the posted calls. PollEscape moves the clock too, but fires no timers.
 * Simulated devices and processes belong to the caller, while the platform keeps enough of a link
 * to end them from outside.
 */
#include "support/ScriptedPlatform.h"
#include "support/SimulatedAudioDevice.h"
#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/ModalResult.h"
#include "toolkit/Process.h"
#include "toolkit/Timer.h"
#include <algorithm>
#include <utility>

// Shared by the process object the caller owns and the platform's list, so FinishProcesses can end
// a process and either side may go first.
struct TSimulatedProcessState {
    bool Running = true;
    int ExitCode = -1;
};

namespace {
class TSimulatedProcess : public TProcess {
public:
    explicit TSimulatedProcess(std::shared_ptr<TSimulatedProcessState> state) : m_state(std::move(state)) {}
    bool Running() override;
    int ExitCode() override;
    void Terminate() override;

private:
    std::shared_ptr<TSimulatedProcessState> m_state;
};

constexpr int kEsc = 27;
} // namespace

TScriptedPlatform::TScriptedPlatform() = default;

TScriptedPlatform::~TScriptedPlatform() = default;

int TScriptedPlatform::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    int answer = UnattendedAnswer(flags);
    // A box with only OK takes no scripted answer: the script is for questions.
    if ((flags & MB_BUTTONMASK) != MB_OK && !m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    Messages.push_back(TRecordedMessage{caption, text, flags, answer, false});
    return answer;
}

void TScriptedPlatform::ShowException(const std::string& title, const std::string& message)
{
    // Stored with the look of an error box with only OK; the last field tells it from a real
    // MessageBox call.
    Messages.push_back(TRecordedMessage{title, message, MB_OK | MB_ICONERROR, IDOK, true});
}

bool TScriptedPlatform::ExecuteFileDialog(TFileDialog& dialog)
{
    // Taken before the answer is applied, because accepting overwrites FileName and Files.
    TRecordedDialog record{dialog.ClassName(), dialog.Title,    dialog.Filter,     dialog.DefaultExt,
                           dialog.Options,     dialog.FileName, dialog.InitialDir, false};
    std::optional<std::vector<std::string>> answer;
    if (!m_files.empty()) {
        answer = std::move(m_files.front());
        m_files.pop_front();
    }
    // No script, a scripted cancel and an empty list of files all leave the dialog untouched and
    // count as cancelled.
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

int TScriptedPlatform::PopupMenu(const std::vector<std::string>& items)
{
    if (m_menuChoices.empty())
        return 0;
    int choice = m_menuChoices.front();
    m_menuChoices.pop_front();
    // A choice outside the menu counts as none: with three items, 4 gives 0. It is used up all the
    // same.
    return choice >= 1 && choice <= static_cast<int>(items.size()) ? choice : 0;
}

void TScriptedPlatform::Beep()
{
    ++Beeps;
}

void TScriptedPlatform::PressEscAtPoll(int k)
{
    // Replaces an earlier request; zero or less means no Esc is pending.
    m_escAtPoll = std::max(k, 0);
}

bool TScriptedPlatform::PollEscape()
{
    // Counted before the actions are matched: AtPoll(1) called after four polls stores 5, which is
    // the number of the next poll.
    ++Polls;
    m_now += m_pollTime;
    for (auto& [poll, action] : m_pollActions)
        if (poll == Polls && action)
            std::exchange(action, nullptr)();
    // A poll that takes a key ends here and does not count down PressEscAtPoll.
    if (!m_keys.empty()) {
        int key = m_keys.front();
        m_keys.pop_front();
        return key == kEsc;
    }
    // With 1 the next poll reaches 0 and reports Esc. The counter then stays at 0, so Esc comes
    // once.
    if (m_escAtPoll > 0 && --m_escAtPoll == 0)
        return true;
    return false;
}

void TScriptedPlatform::StartTimer(TTimer& timer)
{
    // Starting a running timer again counts its interval anew from now.
    m_timers[&timer].Due = m_now + timer.Interval();
}

void TScriptedPlatform::StopTimer(TTimer& timer)
{
    m_timers.erase(&timer);
}

bool TScriptedPlatform::FireNextEvent(long long target)
{
    TTimer* timer = nullptr;
    // One past the target means nothing found yet, so an event due exactly at the target still
    // qualifies. A playback end must be strictly earlier to win, so at equal times the timer goes
    // first and the device waits for the next call.
    long long when = target + 1;
    for (auto& [t, state] : m_timers)
        if (state.Due <= target && state.Due < when) {
            timer = t;
            when = state.Due;
        }
    TSimulatedAudioDevice* device = nullptr;
    for (TSimulatedAudioDevice* d : m_devices) {
        long long end = d->EndsBy(target);
        if (end >= 0 && end < when) {
            device = d;
            when = end;
        }
    }
    if (!timer && !device)
        return false;
    // An event can be overdue, since polls move the clock without firing timers. It then runs at
    // the present time; the clock does not go back.
    m_now = std::max(m_now, when);
    if (device) {
        device->Advance(m_now);
        PlaybackEnded(device->Serial());
    } else {
        // Set again before firing, so a handler that stops or restarts the timer has the last
        // word. At least 1 ms is added, or a timer with interval 0 would stay due and keep
        // AdvanceTime from ending.
        m_timers[timer].Due = m_now + std::max(timer->Interval(), 1);
        Application->Dispatch([timer] { timer->Fire(); });
    }
    RunPosted();
    return true;
}

void TScriptedPlatform::PlaybackEnded(int serial)
{
    // Looks the device up by serial when the call runs, since it may be destroyed by then. The
    // return follows OnDone at once because the handler may change the list being walked.
    Post([this, serial] {
        for (TSimulatedAudioDevice* d : m_devices)
            if (d->Serial() == serial && d->OnDone) {
                d->OnDone();
                return;
            }
    });
}

void TScriptedPlatform::AdvanceTime(int ms)
{
    const long long target = m_now + std::max(ms, 0);
    // Posted calls run first, so timers they start can still fire within this step.
    RunPosted();
    while (FireNextEvent(target)) {}
    m_now = target;
    RunPosted();
}

void TScriptedPlatform::ShowForm(TForm& form)
{
    if (std::find(m_shown.begin(), m_shown.end(), &form) == m_shown.end())
        m_shown.push_back(&form);
}

void TScriptedPlatform::HideForm(TForm& form)
{
    m_shown.erase(std::remove(m_shown.begin(), m_shown.end(), &form), m_shown.end());
}

std::vector<TForm*> TScriptedPlatform::ShownForms() const
{
    return m_shown;
}

void TScriptedPlatform::BringToFront(TForm& form)
{
    FrontRequests.push_back(&form);
}

void TScriptedPlatform::RunModal(TForm& form)
{
    ++ModalRuns;
    // Closed while it was being shown: there is no loop to run.
    if (!Ended(form))
        RunScriptedAction(form);
    THeadlessPlatform::RunModal(form);
}

void TScriptedPlatform::RunMainLoop(TForm& mainForm)
{
    if (m_modalActions.empty())
        return;
    RunScriptedAction(mainForm);
    RunPosted();
}

void TScriptedPlatform::RunScriptedAction(TForm& form)
{
    if (m_modalActions.empty())
        return;
    // Taken off the queue before it runs, so a form opened modally inside the action gets the next
    // one.
    std::function<void(TForm&)> action = std::move(m_modalActions.front());
    m_modalActions.pop_front();
    Application->Dispatch([&] { action(form); });
}

bool TScriptedPlatform::OpenURL(const std::string& url)
{
    OpenedUrls.push_back(url);
    return true;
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
    // A process that has already ended keeps its exit code; one stopped here ends with 0.
    if (!m_state->Running)
        return;
    m_state->Running = false;
    m_state->ExitCode = 0;
}

std::unique_ptr<TProcess> TScriptedPlatform::Launch(const std::vector<std::string>& argv)
{
    // Recorded before the checks, so launches that are refused appear in the list too.
    Launched.push_back(argv);
    if (argv.empty() || argv.front().empty())
        return nullptr;
    if (m_realLaunch)
        return THeadlessPlatform::Launch(argv);
    auto state = std::make_shared<TSimulatedProcessState>();
    m_simulated.push_back(state);
    return std::make_unique<TSimulatedProcess>(state);
}

void TScriptedPlatform::FinishProcesses(int exitCode)
{
    // Processes already terminated keep their code. The list is then emptied, so a later call
    // reaches only newer launches.
    for (auto& state : m_simulated)
        if (state->Running) {
            state->Running = false;
            state->ExitCode = exitCode;
        }
    m_simulated.clear();
}

std::unique_ptr<TAudioDevice> TScriptedPlatform::CreateAudioDevice()
{
    auto device = std::make_unique<TSimulatedAudioDevice>(*this, m_audioFails);
    m_devices.push_back(device.get());
    return device;
}

void TScriptedPlatform::DeviceDestroyed(TSimulatedAudioDevice* device)
{
    m_devices.erase(std::remove(m_devices.begin(), m_devices.end(), device), m_devices.end());
}

bool TScriptedPlatform::HasMessage(const std::string& title, const std::string& text) const
{
    return std::any_of(Messages.begin(), Messages.end(),
                       [&](const TRecordedMessage& m) { return m.Title == title && m.Text == text; });
}

const TRecordedMessage* TScriptedPlatform::LastMessage() const
{
    // Points into the list, so it holds only until the next message is recorded or the list is
    // cleared.
    return Messages.empty() ? nullptr : &Messages.back();
}
