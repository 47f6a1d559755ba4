#pragma once
// TQtPlatform: the platform of the desktop program over Qt Widgets. Each form
// shows in a window of its own, built from the form's controls the first time
// the form is shown.
#include "toolkit/Platform.h"
#include <functional>
#include <map>
#include <memory>

class QEventLoop;
class QTimer;
class TFormWindow;
class TInputGate;
class TPostedCalls;

class TQtPlatform : public TPlatform {
public:
    using TAudioFactory = std::function<std::unique_ptr<TAudioDevice>()>;
    // Needs a QApplication. Without an audio factory no sound device opens.
    explicit TQtPlatform(TAudioFactory audio = nullptr);
    ~TQtPlatform() override;

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ShowException(const std::string& title, const std::string& message) override;
    bool ExecuteFileDialog(TFileDialog& dialog) override;
    int PopupMenu(const std::vector<std::string>& items) override;

    bool ClipboardHasBitmap() override;
    bool ClipboardGetBitmap(QImage& image) override;
    void ClipboardSetBitmap(const QImage& image) override;

    void Beep() override;
    bool PollEscape() override;
    void ProcessMessages() override;
    void Post(std::function<void()> fn) override;

    void StartTimer(TTimer& timer) override;
    void StopTimer(TTimer& timer) override;

    TRect AvailableScreen() override;
    void ShowForm(TForm& form) override;
    void HideForm(TForm& form) override;
    void BringToFront(TForm& form) override;
    void RunModal(TForm& form) override;
    void EndModal(TForm& form) override;
    void RunMainLoop(TForm& mainForm) override;
    bool OpenURL(const std::string& url) override;

    std::string TempFolder() override;
    std::unique_ptr<TProcess> Launch(const std::vector<std::string>& argv) override;
    std::unique_ptr<TAudioDevice> CreateAudioDevice() override;

    // The window of a form, built on first use.
    TFormWindow& WindowOf(TForm& form);

private:
    TAudioFactory m_audio;
    std::unique_ptr<TInputGate> m_gate;
    std::unique_ptr<TPostedCalls> m_calls;
    std::map<TForm*, std::unique_ptr<TFormWindow>> m_windows;
    std::map<TTimer*, std::unique_ptr<QTimer>> m_timers;
    std::map<TForm*, QEventLoop*> m_modalLoops;
    std::map<TForm*, bool> m_modalEnded;
    TForm* m_mainForm = nullptr;
    QEventLoop* m_mainLoop = nullptr;
    // True during the Esc poll: timers and posted calls wait for its end.
    bool m_polling = false;
    // The wait cursor of a running conversion is up.
    bool m_busyCursor = false;
};
