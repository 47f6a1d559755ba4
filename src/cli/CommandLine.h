#pragma once
// The tool's command line: what to do, on which tab, with which settings,
// sources and result files.
#include <string>
#include <utility>
#include <vector>

enum TCliAction { caConvert, caHelp, caVersion, caListTabs, caListControls };

struct TCommandLine {
    TCliAction Action = caConvert;
    // The tab caption of --tab, or of --list-controls.
    std::string Tab;
    // The INI file of --settings; empty for the form's defaults.
    std::string SettingsFile;
    // The --set assignments as NAME and VALUE, in their order.
    std::vector<std::pair<std::string, std::string>> Assignments;
    // The --curve files as curve NAME and FILE, in their order.
    std::vector<std::pair<std::string, std::string>> Curves;
    // The channel of a stereo WAV read as mono: 0 left, 1 right.
    int Channel = 0;
    // Questions are answered Yes instead of No.
    bool AnswerYes = false;
    // Threads of the conversions; 0: as many as the machine has cores.
    int Threads = 0;
    // --batch: every source converted on its own, its results named as the
    // batch dialog names them.
    bool Batch = false;
    // --files-from: more sources, one a line ("-": standard input); with
    // --null separated by NUL characters.
    std::string FilesFrom;
    bool NullSeparated = false;
    // --out-dir: the folder of the batch's results; empty: beside each source.
    std::string OutDir;
    // --skip-existing: a source whose results are all there is skipped.
    bool SkipExisting = false;
    // --summary json: a JSON line for each source and one of the totals.
    bool SummaryJson = false;
    std::vector<std::string> Sources;
    std::string Out;
    std::string Out2;
};

// Throws TUsageError with the reason when the arguments (without the program
// name) do not make a command the tool can run.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage text, several lines ending in a line break.
const std::string& UsageText();

// Throws TUsageError unless the command names as many sources as its tab takes.
void CheckSourceCount(const TCommandLine& command);
