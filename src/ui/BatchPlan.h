#pragma once
// A batch as planned before it runs: every source with the names it will
// write, the checks made on them, and what became of each file.
#include <string>
#include <vector>

struct TBatchEntry {
    std::string Source;
    bool TwoPasses = false; // a stereo file converted once per channel
    std::vector<std::string> Names;
    std::string Skip; // why the file is skipped; empty when it runs
    bool Kept = false; // every result is there already and stays
};

// Where a batch writes: beside each source, or in OutDir; with KeepExisting
// a source whose results are all there is skipped and they stay.
struct TBatchPlace {
    std::string OutDir;
    bool KeepExisting = false;
};

enum TBatchOutcomeKind { boDone, boFailed, boSkipped, boStopped };

struct TBatchOutcome {
    TBatchOutcomeKind Kind = boDone;
    std::string Reason;
};

// Result names written twice in the run, or equal to a listed source; both
// compared by real path without regard to case.
std::vector<std::string> RunClashes(const std::vector<TBatchEntry>& Plan);

// Result names of the run that name an existing directory entry, but for
// those that are kept.
std::vector<std::string> ExistingResults(const std::vector<TBatchEntry>& Plan);

// What was done, failed and skipped, with the reasons.
std::string BatchSummary(const std::vector<TBatchEntry>& Plan, const std::vector<TBatchOutcome>& Outcomes);

// The message that refuses a run with clashes.
std::string ClashMessage(const std::vector<std::string>& Clashes);
// The question before results overwrite these files.
std::string OverwriteQuestion(const std::vector<std::string>& Existing);

// A run that started: the plan, and the outcome of every file run (fewer
// than planned when the user stopped it).
struct TBatchRun {
    std::vector<TBatchEntry> Plan;
    std::vector<TBatchOutcome> Outcomes;
};
