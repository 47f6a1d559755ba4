// The desktop program: the Qt platform, the program's windows and its message loop.
#include "core/ProgramVersion.h"
#include "desktop/QtPlatform.h"
#include "settings/SettingsPath.h"
#include "signals/SdlAudioDevice.h"
#include "toolkit/PendingFiles.h"
#include "toolkit/Platform.h"
#include "ui/GivenFiles.h"
#include "ui/Startup.h"
#include "ui/tlmain.h"
#include <QApplication>
#include <QFile>
#include <csignal>
#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    // Answered before Qt starts, so that it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "tonalux " << ProgramVersion() << "\n";
        return 0;
    }
    // A save cut short by the session's end leaves no temporary file.
    RemovePendingFilesOnSignals({SIGTERM, SIGHUP});
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tonalux");
    QApplication::setApplicationVersion(ProgramVersion());
    QApplication::setDesktopFileName("org.tonalux.Tonalux");
    // Qt has taken its own options; what is left are the files to open.
    std::vector<std::string> files;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        files.push_back(QFile::encodeName(arguments[i]).toStdString());
    {
        TQtPlatform platform([] { return std::make_unique<SdlAudioDevice>(); });
        SetPlatform(&platform);
        StartProgram(DefaultSettingsPath());
        Form1->Show();
        OpenGivenFiles(*Form1, files);
        RunProgram();
        EndProgram();
        SetPlatform(nullptr);
    }
    return 0;
}
