#pragma once
// THeadlessPlatform: a platform with no display and nobody at it. A question
// gets its unattended answer (OK; Cancel of OK/Cancel; No otherwise), a file
// dialog is cancelled, posted calls run when messages are processed, a modal
// form closes as by its close box unless it ended itself while shown, and
// time does not pass: timers never fire and playback never ends. Programs
// are really launched. The command-line tool and the tests' scripted
// platform build on it.
#include "toolkit/Platform.h"
#include <QImage>
#include <deque>
#include <mutex>
#include <optional>

class THeadlessPlatform : public TPlatform {
public:
    // The answer a box gets when nobody is there to choose.
    static int UnattendedAnswer(unsigned flags);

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

protected:
    // Runs the posted calls, those they post included.
    void RunPosted();
    // Whether EndModal was called for form during its modal run.
    bool Ended(TForm& form) const;

private:
    std::optional<QImage> m_clipboard;
    std::deque<std::function<void()>> m_posted;
    std::mutex m_postedMutex;
    std::vector<TForm*> m_ended;
};
