#pragma once
// TScriptedPlatform: the headless platform of the tests. Answers come from
// scripts, messages, dialogs and launches are recorded, and time passes only
// when told.
#include "toolkit/HeadlessPlatform.h"
#include <map>

class TSimulatedAudioDevice;
struct TSimulatedProcessState;

struct TRecordedMessage {
    std::string Title;
    std::string Text;
    unsigned Flags = 0;
    int Answer = 0;
    bool IsException = false;
};

struct TRecordedDialog {
    std::string ClassName;
    std::string Title;
    std::string Filter;
    std::string DefaultExt;
    unsigned Options = 0;
    std::string FileName; // as set before Execute
    std::string InitialDir;
    bool Accepted = false;
};

class TScriptedPlatform : public THeadlessPlatform {
public:
    TScriptedPlatform();
    ~TScriptedPlatform() override;

    // --- scripts ---
    // Next answer of a box with a choice (a box with only OK takes none);
    // without one, the unattended answer.
    void PushAnswer(int answer) { m_answers.push_back(answer); }
    // Next file dialog: these files (the first is FileName), or cancel.
    void PushFile(const std::string& file) { m_files.push_back(std::vector<std::string>{file}); }
    void PushFiles(const std::vector<std::string>& files) { m_files.push_back(files); }
    void PushCancel() { m_files.push_back(std::nullopt); }
    // Next pop-up menu choice (1-based, 0 for none); without one: 0.
    void PushMenuChoice(int choice) { m_menuChoices.push_back(choice); }
    // What the user does inside the next modal loop (or the main loop of
    // Application->Run); after it a modal form still open is closed as by its
    // close box, and when OnCloseQuery refuses, the loop ends anyway with mrNone.
    void PushModal(std::function<void(TForm&)> action) { m_modalActions.push_back(std::move(action)); }
    // Esc is pending at the k-th poll from now (1 = the next poll).
    void PressEscAtPoll(int k);
    // Runs action at the k-th poll from now (1 = the next poll), as a click
    // the user makes while a conversion runs.
    void AtPoll(int k, std::function<void()> action) { m_pollActions.push_back({Polls + k, std::move(action)}); }
    // Each poll for Esc lets ms of the clock pass (no timer fires meanwhile).
    void SetPollTime(int ms) { m_pollTime = ms; }
    // A key-down pending now (27 is Esc); PollEscape removes one per call.
    void PushKey(int key) { m_keys.push_back(key); }
    // Launch really starts programs (true) or records them and returns a
    // simulated process (false, the default) that runs until FinishProcesses.
    void SetRealLaunch(bool real) { m_realLaunch = real; }
    // Ends the simulated processes launched so far with this exit code.
    void FinishProcesses(int exitCode);
    // Whether the next audio device refuses to open.
    void SetAudioFails(bool fails) { m_audioFails = fails; }
    // How long a device takes from Play to its first frame heard (0 by default).
    void SetAudioLatency(int ms) { m_audioLatency = ms; }
    int AudioLatency() const { return m_audioLatency; }

    // --- time ---
    // Advances the clock: fires due timers in time order, ends playback that
    // has run its length and runs posted calls.
    void AdvanceTime(int ms);
    long long Now() const { return m_now; }
    std::int64_t Milliseconds() override { return m_now; }

    // --- records ---
    std::vector<TRecordedMessage> Messages;
    std::vector<TRecordedDialog> Dialogs;
    std::vector<std::string> OpenedUrls;
    std::vector<std::vector<std::string>> Launched;
    std::vector<TForm*> FrontRequests;
    int Beeps = 0;
    int Polls = 0;
    int ModalRuns = 0;
    bool HasMessage(const std::string& title, const std::string& text) const;
    const TRecordedMessage* LastMessage() const;
    // Devices made so far (owned by their callers, who must destroy them
    // before the platform; removed when destroyed).
    const std::vector<TSimulatedAudioDevice*>& AudioDevices() const { return m_devices; }
    std::vector<TForm*> ShownForms() const;

    // --- TPlatform ---
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ShowException(const std::string& title, const std::string& message) override;
    bool ExecuteFileDialog(TFileDialog& dialog) override;
    int PopupMenu(const std::vector<std::string>& items) override;
    void Beep() override;
    bool PollEscape() override;
    void StartTimer(TTimer& timer) override;
    void StopTimer(TTimer& timer) override;
    void ShowForm(TForm& form) override;
    void HideForm(TForm& form) override;
    void BringToFront(TForm& form) override;
    void RunModal(TForm& form) override;
    void RunMainLoop(TForm& mainForm) override;
    bool OpenURL(const std::string& url) override;
    std::unique_ptr<TProcess> Launch(const std::vector<std::string>& argv) override;
    std::unique_ptr<TAudioDevice> CreateAudioDevice() override;

    // Used by the simulated devices.
    void DeviceDestroyed(TSimulatedAudioDevice* device);
    int NextDeviceSerial() { return ++m_deviceSerial; }

private:
    struct TimerState {
        long long Due = 0;
    };
    // Fires the earliest timer or playback end due by target; false when none is.
    bool FireNextEvent(long long target);
    void PlaybackEnded(int serial);
    // The next action of PushModal on form, if one is pushed.
    void RunScriptedAction(TForm& form);

    std::deque<int> m_answers;
    std::deque<std::optional<std::vector<std::string>>> m_files;
    std::deque<int> m_menuChoices;
    std::deque<std::function<void(TForm&)>> m_modalActions;
    std::deque<int> m_keys;
    int m_escAtPoll = 0;
    std::vector<std::pair<int, std::function<void()>>> m_pollActions;
    int m_pollTime = 0;
    bool m_realLaunch = false;
    bool m_audioFails = false;
    int m_audioLatency = 0;
    std::map<TTimer*, TimerState> m_timers;
    std::vector<TForm*> m_shown;
    std::vector<std::shared_ptr<TSimulatedProcessState>> m_simulated;
    std::vector<TSimulatedAudioDevice*> m_devices;
    long long m_now = 0;
    int m_deviceSerial = 0;
};
