/*
 * Runs the form's batch over the command's sources with its progress bar attached to the terminal
 * line, then reports a summary and reduces the outcomes to an exit status.
 */
#include "cli/Batch.h"

#include "cli/CommandLine.h"
#include "cli/ProgressLine.h"
#include "toolkit/Application.h"
#include "ui/tlmain.h"

#include <algorithm>
#include <iostream>

int RunBatchCommand(TForm1& form, TProgressLine& progress, const TCommandLine& command)
{
    std::optional<TBatchRun> run;
    progress.Attach(form.ProgressBar1);
    const bool finished = Application->Dispatch([&] { run = form.RunCheckedBatch(command.Sources); });
    progress.Detach();
    if (!finished)
        return 1;
    if (!run) {
        std::cerr << "tonalux-cli: nothing was converted\n";
        return 1;
    }
    ShowMessage(BatchSummary(run->Plan, run->Outcomes));
    // all_of holds for an empty list, so sizes are compared first: three planned, two done gives
    // 1.
    const bool allDone = run->Outcomes.size() == run->Plan.size() &&
                         std::all_of(run->Outcomes.begin(), run->Outcomes.end(),
                                     [](const TBatchOutcome& outcome) { return outcome.Kind == boDone; });
    return allDone ? 0 : 1;
}
