#pragma once
// TPlatform: everything of the toolkit that touches the outside world. One
// implementation per front end (Qt for the desktop; the command-line tool and
// the tests build on the headless one), installed with SetPlatform before any form exists.
// Handlers that a platform triggers itself (timers, posted calls, the end of
// playback, user actions in a view) run through Application->Dispatch.
#include "toolkit/Geometry.h"
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TAudioDevice;
class TFileDialog;
class TForm;
class TProcess;
class TTimer;

class TPlatform {
public:
    virtual ~TPlatform() = default;

    // A modal message box; returns IDOK, IDCANCEL, IDYES or IDNO.
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
    // The box for an exception that escaped a handler.
    virtual void ShowException(const std::string& title, const std::string& message) = 0;
    // Fills the dialog's FileName and Files; false when cancelled.
    virtual bool ExecuteFileDialog(TFileDialog& dialog) = 0;
    // A pop-up menu at the cursor: returns the chosen item's number from 1, or 0.
    virtual int PopupMenu(const std::vector<std::string>& items) = 0;

    virtual bool ClipboardHasBitmap() = 0;
    // False when the clipboard holds no bitmap.
    virtual bool ClipboardGetBitmap(QImage& image) = 0;
    virtual void ClipboardSetBitmap(const QImage& image) = 0;

    virtual void Beep() = 0;
    // Removes one pending key-down; true when it was Esc.
    virtual bool PollEscape() = 0;
    virtual void ProcessMessages() = 0;
    // Runs fn on the user-interface thread later; callable from any thread.
    virtual void Post(std::function<void()> fn) = 0;

    // A steady clock in milliseconds, from an arbitrary start.
    virtual std::int64_t Milliseconds();
    virtual void StartTimer(TTimer& timer) = 0;
    virtual void StopTimer(TTimer& timer) = 0;

    // The part of the screen that windows may take (without panels and docks);
    // empty where no screen is known.
    virtual TRect AvailableScreen() { return {}; }
    virtual void ShowForm(TForm& form) = 0;
    virtual void HideForm(TForm& form) = 0;
    virtual void BringToFront(TForm& form) = 0;
    // Runs until EndModal(form) is called, then returns.
    virtual void RunModal(TForm& form) = 0;
    virtual void EndModal(TForm& form) = 0;
    // The program's message loop: runs until the main form has been hidden.
    virtual void RunMainLoop(TForm& mainForm) = 0;
    // Opens an address (URL or file) with the desktop's default program.
    virtual bool OpenURL(const std::string& url) = 0;

    // A private folder for this run, created on first use, removed at exit.
    virtual std::string TempFolder() = 0;
    // Starts argv[0] (searched in PATH) with the arguments, no shell; nullptr on failure.
    virtual std::unique_ptr<TProcess> Launch(const std::vector<std::string>& argv) = 0;

    virtual std::unique_ptr<TAudioDevice> CreateAudioDevice() = 0;
};

// The installed platform; SetPlatform(nullptr) removes it, before the platform
// object goes. Platform() asserts one is installed.
void SetPlatform(TPlatform* platform);
TPlatform* Platform();
bool HasPlatform();
