/*
 * Gives the desktop tests their single QApplication and a platform that keeps messages in lists
 * and answers dialogs from preset fields.
 */
#include "QtTestSupport.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ModalResult.h"
#include "toolkit/Platform.h"
#include <QApplication>

void EnsureQtApplication()
{
    // QApplication refers to argc and argv for as long as it lives, so they are static.
    static int argc = 1;
    static char name[] = "tonalux_desktop_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

TRecordingQtPlatform::TRecordingQtPlatform()
{
    SetPlatform(this);
}

TRecordingQtPlatform::~TRecordingQtPlatform()
{
    SetPlatform(nullptr);
}

int TRecordingQtPlatform::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    Messages.push_back({caption, text});
    // The mask drops icon flags, so MB_YESNO | MB_ICONQUESTION still gets Answer.
    return (flags & MB_BUTTONMASK) == MB_YESNO ? Answer : IDOK;
}

bool TRecordingQtPlatform::ExecuteFileDialog(TFileDialog& dialog)
{
    if (NextFiles.empty())
        return TQtPlatform::ExecuteFileDialog(dialog);
    dialog.Files = std::move(NextFiles);
    NextFiles.clear();
    dialog.FileName = dialog.Files.front();
    return true;
}

void TRecordingQtPlatform::ShowException(const std::string& title, const std::string& message)
{
    Exceptions.push_back({title, message});
}
