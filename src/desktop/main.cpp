// The desktop program: the Qt platform, the program's windows and its message loop.
#include "desktop/QtPlatform.h"
#include "settings/SettingsPath.h"
#include "signals/SdlAudioDevice.h"
#include "toolkit/PendingFiles.h"
#include "toolkit/Platform.h"
#include "ui/Startup.h"
#include <QApplication>
#include <csignal>

int main(int argc, char** argv)
{
    // A save cut short by the session's end leaves no temporary file.
    RemovePendingFilesOnSignals({SIGTERM, SIGHUP});
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tonalux");
    QApplication::setDesktopFileName("tonalux");
    {
        TQtPlatform platform([] { return std::make_unique<SdlAudioDevice>(); });
        SetPlatform(&platform);
        StartProgram(DefaultSettingsPath());
        RunProgram();
        EndProgram();
        SetPlatform(nullptr);
    }
    return 0;
}
