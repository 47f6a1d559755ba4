#pragma once
// The Qt application of the view tests and a Qt platform that records its
// message boxes instead of waiting for a click.
#include "desktop/QtPlatform.h"
#include <string>
#include <vector>

// Creates the one QApplication of the test run (offscreen in the test environment).
void EnsureQtApplication();

struct TShownMessage {
    std::string Title;
    std::string Text;
};

class TRecordingQtPlatform : public TQtPlatform {
public:
    // Installs itself as the platform; removes itself when destroyed.
    TRecordingQtPlatform();
    ~TRecordingQtPlatform() override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ShowException(const std::string& title, const std::string& message) override;
    void Beep() override { ++Beeps; }
    // Answers the next file dialog with NextFiles while there are any, else
    // shows the real one.
    bool ExecuteFileDialog(TFileDialog& dialog) override;

    std::vector<TShownMessage> Messages;
    std::vector<TShownMessage> Exceptions;
    int Beeps = 0;
    // Answer of the next Yes/No boxes.
    int Answer = 7;
    std::vector<std::string> NextFiles;
};
