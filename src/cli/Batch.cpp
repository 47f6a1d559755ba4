#include "cli/Batch.h"

#include "cli/CommandLine.h"
#include "cli/Interrupt.h"
#include "cli/JsonSummary.h"
#include "cli/ProgressLine.h"
#include "toolkit/Application.h"
#include "toolkit/SafeFiles.h"
#include "ui/tlmain.h"

#include <chrono>
#include <filesystem>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool MakeOutputFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (std::filesystem::is_directory(folder))
        return true;
    std::cerr << "tonalux-cli: cannot make the folder " << folder << (error ? ": " + error.message() : "") << "\n";
    return false;
}

// The results of an entry that are not there yet.
std::vector<std::string> MissingResults(const TBatchEntry& entry)
{
    std::vector<std::string> missing;
    for (const std::string& name : entry.Names)
        if (!PathExists(name))
            missing.push_back(name);
    return missing;
}

// A stopped file leaves nothing behind, not even one channel's result, so
// that a resumed run converts it again.
void RemoveResults(const std::vector<std::string>& names)
{
    std::error_code error;
    for (const std::string& name : names)
        std::filesystem::remove(name, error);
}

// Done, or skipped because its results were there already.
bool Succeeded(const TBatchEntry& entry, const TBatchOutcome& outcome)
{
    return outcome.Kind == boDone || (outcome.Kind == boSkipped && entry.Kept);
}

} // namespace

int RunBatchCommand(TForm1& form, TProgressLine& progress, const TCommandLine& command)
{
    std::vector<TBatchEntry> plan;
    bool mayRun = false;
    if (!Application->Dispatch([&] {
            plan = form.PlanBatch(command.Sources, {command.OutDir, command.SkipExisting});
            mayRun = form.BatchMayRun(plan);
        }))
        return 1;
    if (!mayRun) {
        std::cerr << "tonalux-cli: nothing was converted\n";
        return 1;
    }
    if (!command.OutDir.empty() && !MakeOutputFolder(command.OutDir))
        return 1;

    CatchInterrupts();
    const Clock::time_point start = Clock::now();
    std::vector<TBatchOutcome> outcomes;
    bool allSucceeded = true;
    progress.Attach(form.ProgressBar1);
    for (const TBatchEntry& entry : plan) {
        if (InterruptSignal())
            break;
        const Clock::time_point began = Clock::now();
        const std::vector<std::string> missing = MissingResults(entry);
        TBatchOutcome outcome;
        // An error that escapes a file ends the whole run, as in the window.
        const bool finished = Application->Dispatch([&] { outcome = form.BatchItem(entry); });
        if (!finished)
            outcome = {boFailed, "an error ended the run"};
        // An interrupt stops the file's conversion; what it had is not saved.
        if (InterruptSignal() && outcome.Kind != boDone) {
            outcome = {boStopped, ""};
            RemoveResults(missing);
        }
        outcomes.push_back(outcome);
        allSucceeded = allSucceeded && Succeeded(entry, outcome);
        if (command.SummaryJson)
            WriteEntryJson(std::cout, entry, outcome, SecondsSince(began));
        if (!finished || outcome.Kind == boStopped)
            break;
    }
    progress.Detach();
    if (command.SummaryJson)
        WriteTotalsJson(std::cout, outcomes, plan.size(), SecondsSince(start));
    ShowMessage(BatchSummary(plan, outcomes));
    if (InterruptSignal())
        return 128 + InterruptSignal();
    return allSucceeded && outcomes.size() == plan.size() ? 0 : 1;
}
