/*
 * Checks a batch plan before the run and words the messages about it. RunClashes compares names
 * through CaseFreeKey, while ExistingResults looks the names up as they are written. BatchSummary
 * pairs plan and outcomes by position, so both must be in the same order.
 */
#include "ui/BatchPlan.h"

#include "toolkit/SafeFiles.h"
#include "ui/BatchNames.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

// Removable drives often ignore case, so two names that differ only in case
// may be one file there.
std::string CaseFreeKey(const std::string& path)
{
    // The path is resolved before it is lowered: on a disk that tells case apart, the lowered path
    // might name nothing and its links would stay unresolved.
    std::string key = RealPath(path);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

void AddLine(std::string& text, const std::string& line)
{
    text += "\n";
    text += line;
}

} // namespace

std::vector<std::string> RunClashes(const std::vector<TBatchEntry>& Plan)
{
    std::set<std::string> sources;
    // All sources, those of skipped entries too, are gathered before a name is checked, so that a
    // result is also caught when it would land on a source further down the list.
    for (const TBatchEntry& entry : Plan)
        sources.insert(CaseFreeKey(entry.Source));
    std::set<std::string> written;
    std::vector<std::string> clashes;
    for (const TBatchEntry& entry : Plan) {
        if (!entry.Skip.empty())
            continue;
        for (const std::string& name : entry.Names) {
            const std::string key = CaseFreeKey(name);
            // The insert fails when an earlier result has the same key: of "A.bmp" and "a.bmp" in
            // one folder, the second is reported.
            if (sources.count(key) || !written.insert(key).second)
                clashes.push_back(name);
        }
    }
    return clashes;
}

std::vector<std::string> ExistingResults(const std::vector<TBatchEntry>& Plan)
{
    std::vector<std::string> existing;
    for (const TBatchEntry& entry : Plan)
        if (entry.Skip.empty() && !entry.Kept)
            std::copy_if(entry.Names.begin(), entry.Names.end(), std::back_inserter(existing), PathExists);
    return existing;
}

std::string BatchSummary(const std::vector<TBatchEntry>& Plan, const std::vector<TBatchOutcome>& Outcomes)
{
    int done = 0, failed = 0, skipped = 0;
    std::string details;
    for (std::size_t i = 0; i < Outcomes.size(); ++i) {
        const TBatchOutcome& outcome = Outcomes[i];
        const std::string& source = Plan[i].Source;
        switch (outcome.Kind) {
        case boDone:
            ++done;
            break;
        case boFailed:
            ++failed;
            AddLine(details, "Failed: " + source + ": " + outcome.Reason);
            break;
        case boSkipped:
            ++skipped;
            AddLine(details, "Skipped: " + source + ": " + outcome.Reason);
            break;
        case boStopped:
            // A stopped file enters none of the three totals, but it has an outcome and so is not
            // counted as not started. With 5 planned and the outcomes done, failed, stopped, the
            // text says 1 done, 1 failed, 0 skipped and 2 not started.
            AddLine(details, "Stopped at " + source + "; it was not saved.");
            break;
        }
    }
    // Outcomes must not be longer than Plan, as this unsigned difference would wrap.
    const std::size_t notRun = Plan.size() - Outcomes.size();
    if (notRun)
        AddLine(details, std::to_string(notRun) + " file(s) not started.");
    return "Batch processing: " + std::to_string(done) + " done, " + std::to_string(failed) + " failed, " +
        std::to_string(skipped) + " skipped." + details;
}

std::string OverwriteQuestion(const std::vector<std::string>& Existing)
{
    std::string list;
    for (const std::string& name : Existing)
        AddLine(list, name);
    // Each listed name brings its own leading line break, so the one here leaves a blank line
    // above the list.
    return "The following files exist and will be overwritten:\n" + list + "\n\nWould you like to proceed?";
}

std::string ClashMessage(const std::vector<std::string>& Clashes)
{
    std::string list;
    for (const std::string& name : Clashes)
        AddLine(list, name);
    return "These results would be written twice in the run or over a listed source:" + list +
        "\n\nNothing was converted. Remove or rename the files concerned.";
}
