// tonalux-cli: a conversion of any tab without a window, by the main window's
// own code over the headless platform.
#include "cli/CliPlatform.h"
#include "cli/CommandLine.h"
#include "cli/Batch.h"
#include "cli/Conversion.h"
#include "cli/CurveFiles.h"
#include "cli/FileList.h"
#include "cli/Listings.h"
#include "cli/OutputFiles.h"
#include "cli/ProgressLine.h"
#include "cli/TabPages.h"
#include "cli/UsageError.h"
#include "core/ProgramVersion.h"
#include "core/ThreadPool.h"
#include "toolkit/PendingFiles.h"
#include "ui/Startup.h"
#include "ui/tlmain.h"

#include <QGuiApplication>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

// Qt's own notes (about its run-time folder and the like) are no messages of
// the tool; only its critical errors go to standard error.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << "\n";
}

int UsageFailure(const std::string& reason)
{
    std::cerr << "tonalux-cli: " << reason << "\nTry 'tonalux-cli --help'.\n";
    return 2;
}

bool IsReadableFile(const std::string& path)
{
    // With the error code a missing path gives false instead of an exception. The file type is
    // tested too, because a directory can sometimes be opened as a stream.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

// The sources of --files-from added to those of the command line; false when
// the list cannot be read.
bool AddListedSources(TCommandLine& command)
{
    const char separator = command.NullSeparated ? '\0' : '\n';
    std::vector<std::string> listed;
    if (command.FilesFrom == "-") {
        listed = ReadFileList(std::cin, separator);
    } else {
        // A pipe will do, as a shell's <(...) makes one.
        std::error_code error;
        std::ifstream list(command.FilesFrom, std::ios::binary);
        if (std::filesystem::is_directory(command.FilesFrom, error) || !list) {
            std::cerr << "tonalux-cli: cannot read the file list " << command.FilesFrom << "\n";
            return false;
        }
        listed = ReadFileList(list, separator);
    }
    command.Sources.insert(command.Sources.end(), listed.begin(), listed.end());
    return true;
}

// The program's windows for the length of one command.
struct TProgramRun {
    // Tying EndProgram to the destructor makes it run on each return from RunCommand and when a
    // TUsageError passes through.
    explicit TProgramRun(const std::string& settingsFile) { StartProgram(settingsFile); }
    ~TProgramRun() { EndProgram(); }
};

int RunCommand(const TCommandLine& command, TProgressLine& progress)
{
    TProgramRun run(command.SettingsFile);
    // Nobody undoes here: no step keeps a copy.
    Form1->History.SetLimit(0);
    Form1->Show();
    if (command.Action == caListTabs) {
        ListTabs(std::cout);
        return 0;
    }
    TTabSheet& page = TabPage(*Form1, command.Tab);
    if (command.Action == caConvert)
        CheckSourceCount(command);
    Form1->PageControl1.Select(&page);
    ApplyAssignments(*Form1, page, command.Assignments);
    if (command.Action == caConvert) {
        CheckReadFilesAreKept(*Form1, command);
        CheckOutputFiles(command);
    }
    if (!LoadCurveFiles(*Form1, command.Curves))
        return 1;
    if (command.Action == caListControls) {
        ListControls(*Form1, command.Tab, std::cout);
        return 0;
    }
    return command.Batch ? RunBatchCommand(*Form1, progress, command) : RunConversion(*Form1, progress, command);
}

} // namespace

int main(int argc, char** argv)
{
    // An interrupted save leaves no temporary file.
    RemovePendingFilesOnSignals({SIGINT, SIGTERM, SIGHUP});
    TCommandLine command;
    try {
        command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const TUsageError& error) {
        return UsageFailure(error.what());
    }
    if (command.Action == caHelp) {
        std::cout << UsageText();
        return 0;
    }
    if (command.Action == caVersion) {
        std::cout << "tonalux-cli " << ProgramVersion() << "\n";
        return 0;
    }
    if (!command.SettingsFile.empty() && !IsReadableFile(command.SettingsFile)) {
        std::cerr << "tonalux-cli: cannot read the settings file " << command.SettingsFile << "\n";
        return 1;
    }
    if (!command.FilesFrom.empty() && !AddListedSources(command))
        return 1;

    // No display is needed: pictures are drawn offscreen.
    int qtArgc = 3;
    char qtName[] = "tonalux-cli", qtOption[] = "-platform", qtPlatform[] = "offscreen";
    char* qtArgv[] = {qtName, qtOption, qtPlatform, nullptr};
    qInstallMessageHandler(QuietQt);
    QGuiApplication app(qtArgc, qtArgv);

    if (command.Threads > 0)
        SetThreadCount(command.Threads);
    TProgressLine progress(std::cerr, isatty(STDERR_FILENO) != 0);
    TCliPlatform platform(command.AnswerYes, progress);
    SetPlatform(&platform);
    int status = 0;
    try {
        status = RunCommand(command, progress);
    } catch (const TUsageError& error) {
        status = UsageFailure(error.what());
    }
    SetPlatform(nullptr);
    return status;
}
