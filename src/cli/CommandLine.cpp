/*
 * Turns the argument list into a TCommandLine and builds the usage text. ParseCommandLine reads
 * the arguments once from left to right and then lets CheckComplete refuse options that do not go
 * together; a mistake leaves as a TUsageError. The number of sources is not compared with the tab
 * there: CheckSourceCount does that as a step of its own, which the caller has to run. Captions in
 * the usage text, and what a tab accepts, are taken from the tab table, so both follow a change of
 * its rows.
 */
#include "cli/CommandLine.h"

#include "cli/CurveFiles.h"
#include "cli/UsageError.h"
#include "proc/frame/TabTable.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kMaxThreads = 1024;

const char* const kUsageHead =
    "usage: tonalux-cli --tab CAPTION [--settings FILE] [--set NAME=VALUE]... [--channel left|right] [--yes]\n"
    "                   [--curve NAME=FILE]... [--threads N] [SOURCE [SOURCE2]] --out FILE [--out2 FILE]\n"
    "       tonalux-cli --tab CAPTION --batch [--settings FILE] [--set NAME=VALUE]... [--yes] [--threads N]\n"
    "                   [--files-from FILE [--null]] [--out-dir DIR] [--skip-existing] [--summary json] [SOURCE...]\n"
    "       tonalux-cli --list-tabs\n"
    "       tonalux-cli --list-controls CAPTION [--settings FILE] [--set NAME=VALUE]...\n"
    "       tonalux-cli --help | --version\n"
    "\n"
    "  --tab CAPTION       the tab whose conversion runs, as the window shows it (\"Fourie\", \"Stereo\" ...)\n"
    "  --settings FILE     restore the parameters from this settings file; without it the defaults apply\n"
    "  --set NAME=VALUE    set one control, as in the settings file: text for an edit, yes or no for a\n"
    "                      check box, an index for a radio group, a position for a track bar, 1 or 0 for\n"
    "                      SpeedButton1; for a list an item's text, or #N for its item N (from 0); for a\n"
    "                      page control inside a tab (FiltersPageControl) a page's caption, or #N\n"
    "  --curve NAME=FILE   load the curve MorphCurve or ProfileCurve from a block file (*.env), as its\n"
    "                      Load button does\n"
    "  --channel left|right  the channel of a stereo WAV file read as mono (left by default)\n"
    "  --yes               answer questions Yes (they are answered No otherwise)\n"
    "  --threads N         convert with N threads (as many as the machine has cores by default)\n";

// The rest of --out, and the options of --batch.
const char* const kUsageOptions =
    "                      extension names the format (.wav, or .bmp or .png); it may be no file that\n"
    "                      the command reads, and a read-only file is refused\n"
    "  --batch             convert each SOURCE on its own and save its results beside it, named as the\n"
    "                      Batch dialog names them (\"_P\", \"_L\", \"_R\", \"_A\", \"_F\"); a stereo WAV file\n"
    "                      gives one result per channel; existing results are only overwritten with --yes\n"
    "  --files-from FILE   more sources for --batch, one a line; - reads them from standard input\n"
    "  --null              the --files-from list is separated by NUL characters (find -print0)\n"
    "  --out-dir DIR       save the batch's results in DIR (made when missing) instead of beside each source\n"
    "  --skip-existing     keep the results a source already has and count it skipped: resumes a run\n"
    "  --summary json      a JSON object on standard output for each source as it ends, then the totals\n";

const char* const kUsageTail =
    "\n"
    "Exit status: 0 result saved (with --batch: every source converted or kept), 1 no result or a file could\n"
    "not be read or written, 2 usage error, 128 + the signal when interrupted (130 for Ctrl+C); no temporary\n"
    "file is left, and an interrupted batch keeps the results of the files done before.\n";

// Where the descriptions of the options begin, and the width they are wrapped to.
constexpr std::size_t kUsageIndent = 22;
// Counted without the line break, so a line may be exactly this long. That leaves 103 - 22 = 81
// characters for a word on a line of its own; a longer one is not cut and sticks out.
constexpr std::size_t kUsageWidth = 103;

// The captions of the rows that match, quoted: "A", "A" and "B", "A", "B" and "C".
std::string CaptionsOf(bool (*matches)(const TTab&))
{
    std::vector<std::string> captions;
    for (const TTab& tab : Tabs())
        if (matches(tab))
            captions.push_back("\"" + std::string(tab.Caption) + "\"");
    std::string joined;
    // The first caption is tested before the last, so a single one gets no "and" in front. With
    // three, the separators are nothing, a comma and "and"; with no match the result stays empty.
    for (std::size_t i = 0; i < captions.size(); ++i)
        joined += (i == 0 ? "" : i + 1 == captions.size() ? " and " : ", ") + captions[i];
    return joined;
}

// The caption of the tab with two results.
std::string TwoResultsCaption()
{
    // Going through CaptionsOf keeps the usage text and the --out2 error correct if another row
    // gets two results: both captions would then be named.
    return CaptionsOf([](const TTab& tab) { return tab.TwoResults(); });
}

// Head followed by the words of text, wrapped under the descriptions.
std::string Wrapped(std::string head, const std::string& text)
{
    std::string lines;
    std::string line = std::move(head);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        // A line longer than the indent already holds text. With 98 characters, a word of 4 still
        // fits (98 + 1 + 4 = 103) and a word of 5 moves to the next line. A line holding just the
        // indent takes its word whatever the length, so an overlong word cannot leave an empty
        // line before it.
        if (line.size() > kUsageIndent && line.size() + 1 + word.size() > kUsageWidth) {
            lines += line + "\n";
            line = std::string(kUsageIndent, ' ');
        } else if (line.size() > kUsageIndent) {
            line += ' ';
        }
        line += word;
        // Steps over the blank. After the last word this is one past the end of text, which ends
        // the loop.
        start = end + 1;
    }
    // The line being filled is not yet in lines, so it is added here; for an empty text that is
    // the head alone.
    return lines + line + "\n";
}

std::string BuildUsage()
{
    std::string usage = kUsageHead;
    // The one entry wrapped at run time, because its length depends on the captions in the table.
    // The other pieces are broken by hand and must be appended in this order, as kUsageOptions
    // goes on in the middle of the --out entry.
    usage +=
        Wrapped("  SOURCE [SOURCE2]    one source;",
                "two for " + CaptionsOf([](const TTab& tab) { return tab.Source == skPicturePair; }) +
                    ", the left and the right sound for " + CaptionsOf([](const TTab& tab) { return tab.Composed; }) +
                    ", none for " + CaptionsOf([](const TTab& tab) { return tab.Generates(); }));
    usage += "  --out FILE          the result file; --out2 FILE the frequency picture of " + TwoResultsCaption() +
        "; its\n" + kUsageOptions;
    // A note is printed as it stands after two blanks, without Wrapped, so a long one has to bring
    // its own line breaks and indent.
    for (const TTab& tab : Tabs())
        if (tab.UsageNote)
            usage += std::string("  ") + tab.UsageNote + "\n";
    return usage + kUsageTail;
}

// The argument after option i, which must be there.
const std::string& OptionValue(const std::vector<std::string>& args, std::size_t& i)
{
    if (i + 1 >= args.size())
        throw TUsageError(args[i] + " needs a value");
    // Moves the caller's index onto the value, so that the loop in ParseCommandLine does not read
    // it again as an argument. The value is taken even when it looks like an option: "--out --yes"
    // names a file "--yes". An empty value passes too, which is why some callers test for it.
    return args[++i];
}

std::pair<std::string, std::string> Assignment(const std::string& text, const std::string& option, const char* form)
{
    // Splits at the first equals sign, so the value may hold more of them: "a=b=c" gives "a" and
    // "b=c". An empty value is accepted, an empty name is not.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0)
        throw TUsageError(option + " needs " + form + ", not \"" + text + "\"");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

int ChannelNamed(const std::string& name)
{
    if (name == "left")
        return 0;
    if (name == "right")
        return 1;
    throw TUsageError("--channel takes left or right, not \"" + name + "\"");
}

int ThreadCount(const std::string& text)
{
    std::size_t end = 0;
    int threads = 0;
    try {
        threads = std::stoi(text, &end);
    } catch (const std::exception&) {
        // Text that is no number and a number too large for an int both end up here, and get the
        // same message as a count out of range.
        end = 0;
    }
    // Comparing end with the length refuses trailing characters: for "8x" stoi returns 8 but stops
    // at 1 of 2.
    if (end == 0 || end != text.size() || threads < 1 || threads > kMaxThreads)
        throw TUsageError("--threads takes a number from 1 to " + std::to_string(kMaxThreads) + ", not \"" + text +
                          "\"");
    return threads;
}

// Which of the exclusive actions; a second one is an error.
void SetAction(TCommandLine& command, TCliAction action, bool& chosen, const std::string& option)
{
    // The same option given twice counts as a second action as well, so a repeated --tab is
    // refused rather than replacing the first.
    if (chosen)
        throw TUsageError(option + " cannot be combined with another action");
    command.Action = action;
    chosen = true;
}

void CheckComplete(const TCommandLine& command)
{
    // The order of the tests matters: a batch conversion is settled in this block, so the tests
    // after it can treat each batch option as misplaced.
    if (command.Action == caConvert && command.Batch) {
        const TTab* tab = FindTab(command.Tab);
        // A caption that is not in the table gets the same message as a tab without a batch.
        if (!tab || !tab->Batch || !tab->Make)
            throw TUsageError("the \"" + command.Tab + "\" tab has no batch");
        if (!command.Out.empty() || !command.Out2.empty())
            throw TUsageError("--batch names its results itself; --out and --out2 are not for it");
        // A --files-from list is enough here, even if it turns out to be empty, since it is not
        // read at this point.
        if (command.Sources.empty() && command.FilesFrom.empty())
            throw TUsageError("--batch needs at least one source file");
        if (command.NullSeparated && command.FilesFrom.empty())
            throw TUsageError("--null is only for --files-from");
        return;
    }
    if (command.Batch)
        throw TUsageError("--batch is only for a conversion");
    if (!command.FilesFrom.empty() || command.NullSeparated || !command.OutDir.empty() || command.SkipExisting ||
        command.SummaryJson)
        throw TUsageError("--files-from, --null, --out-dir, --skip-existing and --summary are only for --batch");
    if (command.Action == caConvert) {
        if (command.Tab.empty())
            throw TUsageError("--tab is missing");
        if (command.Out.empty())
            throw TUsageError("--out is missing");
        const TTab* tab = FindTab(command.Tab);
        // An unknown tab is refused here only when --out2 is given; without it the caption passes
        // this check.
        if (!command.Out2.empty() && !(tab && tab->TwoResults()))
            throw TUsageError("--out2 is only for the " + TwoResultsCaption() + " tab");
        return;
    }
    // Only the two listing actions get this far, as help and version return from the parser before
    // any check. Options such as --settings and --set are let through, because --list-controls
    // takes them.
    if (!command.Sources.empty() || !command.Out.empty() || !command.Out2.empty())
        throw TUsageError("sources and result files are only for a conversion");
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    TCommandLine command;
    bool actionChosen = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument counts as a source. A lone "-" does not: it starts with a dash,
        // matches no option and is refused as unknown.
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            command.Sources.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            // A fresh command drops whatever was read before and skips the final checks, so --help
            // works on an incomplete line. A mistake in front of it has already thrown; arguments
            // behind it are not looked at.
            TCommandLine help;
            help.Action = caHelp;
            return help;
        } else if (arg == "--version") {
            TCommandLine version;
            version.Action = caVersion;
            return version;
        } else if (arg == "--list-tabs") {
            SetAction(command, caListTabs, actionChosen, arg);
        } else if (arg == "--list-controls") {
            SetAction(command, caListControls, actionChosen, arg);
            command.Tab = OptionValue(args, i);
        } else if (arg == "--tab") {
            SetAction(command, caConvert, actionChosen, arg);
            command.Tab = OptionValue(args, i);
        } else if (arg == "--settings") {
            command.SettingsFile = OptionValue(args, i);
            if (command.SettingsFile.empty())
                throw TUsageError("--settings needs a file name");
        } else if (arg == "--set") {
            // The reference arg still names the option after OptionValue has moved i on, so the
            // error message shows "--set" and not its value. Assignments are kept in the order
            // given.
            command.Assignments.push_back(Assignment(OptionValue(args, i), arg, "NAME=VALUE"));
        } else if (arg == "--curve") {
            command.Curves.push_back(Assignment(OptionValue(args, i), arg, "NAME=FILE"));
            CheckCurveName(command.Curves.back().first);
        } else if (arg == "--channel") {
            command.Channel = ChannelNamed(OptionValue(args, i));
        } else if (arg == "--batch") {
            command.Batch = true;
        } else if (arg == "--files-from") {
            command.FilesFrom = OptionValue(args, i);
            if (command.FilesFrom.empty())
                throw TUsageError("--files-from needs a file name");
        } else if (arg == "--null") {
            command.NullSeparated = true;
        } else if (arg == "--out-dir") {
            command.OutDir = OptionValue(args, i);
            if (command.OutDir.empty())
                throw TUsageError("--out-dir needs a folder name");
        } else if (arg == "--skip-existing") {
            command.SkipExisting = true;
        } else if (arg == "--summary") {
            // OptionValue has moved i by the time the message is built, so args[i] is the refused
            // value here.
            if (OptionValue(args, i) != "json")
                throw TUsageError("--summary takes json, not \"" + args[i] + "\"");
            command.SummaryJson = true;
        } else if (arg == "--yes") {
            command.AnswerYes = true;
        } else if (arg == "--threads") {
            command.Threads = ThreadCount(OptionValue(args, i));
        } else if (arg == "--out") {
            // An empty name is not refused here, but CheckComplete takes it for a missing --out;
            // an empty --out2 counts as not given.
            command.Out = OptionValue(args, i);
        } else if (arg == "--out2") {
            command.Out2 = OptionValue(args, i);
        } else {
            throw TUsageError("unknown option " + arg);
        }
    }
    // Tested before CheckComplete, so that a line such as "--batch a.wav" is told about the
    // missing tab and not about a tab with an empty name.
    if (!actionChosen)
        throw TUsageError("--tab is missing");
    CheckComplete(command);
    return command;
}

// Looks at the tab but not at Action, so it is meant for conversions: a listing command would be
// held to the same counts.
void CheckSourceCount(const TCommandLine& command)
{
    if (command.Batch)
        return;
    const TTab* tab = FindTab(command.Tab);
    std::size_t required = 1;
    const char* what = "one source file";
    // Composed is tested before Source, so a composed tab needs two sounds whatever its Source
    // says. An unknown tab keeps the default of one source.
    if (tab && tab->Composed) {
        required = 2;
        what = "two source files, the left and the right sound";
    } else if (tab && tab->Source == skNone) {
        required = 0;
        what = "no source file";
    } else if (tab && tab->Source == skPicturePair) {
        required = 2;
        what = "two source files";
    }
    if (command.Sources.size() != required)
        throw TUsageError("the \"" + command.Tab + "\" tab takes " + what + ", not " +
                          std::to_string(command.Sources.size()));
}

const std::string& UsageText()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::string usage = BuildUsage();
    return usage;
}
