// Batch processing in the main window: the plan of a list of files, and each
// file converted and saved as a press of Convert and Save would, without a
// dialog.
#include "ui/tlmain.h"

#include "signals/DblPictureSignal.h"
#include "signals/WavFile.h"
#include "toolkit/Application.h"
#include "toolkit/ModalResult.h"
#include "toolkit/SafeFiles.h"
#include "ui/BatchNames.h"
#include "ui/TBatchForm.h"
#include "ui/WindowStep.h"

#include <algorithm>

namespace {

// The pass's result under its names: one, or the pair's two pictures.
bool SaveBatchResult(TSignalBase& result, const std::vector<std::string>& names, std::size_t first)
{
    // A result that is not a pair uses only names[first]. A pair also reads names[first + 1], so
    // the caller must pass a list with two names from that index on.
    auto* pair = dynamic_cast<DblPictureSignal*>(&result);
    if (!pair)
        return result.SaveToFile(names[first]);
    bool saved = false;
    {
        // The inner block ends this selection before the one for the second picture is made, so
        // the two never overlap.
        TPictureSelection selection(*pair, true);
        saved = pair->SaveToFile(names[first]);
    }
    TPictureSelection selection(*pair, false);
    // The save stands to the left of &&, so the second picture is written even when the first one
    // failed. The outcome is true only when both were saved.
    return pair->SaveToFile(names[first + 1]) && saved;
}

TBatchOutcome Failed(const std::string& reason)
{
    return {boFailed, reason};
}

} // namespace

void TForm1::BatchBtnClick(TObject*)
{
    const TTab* tab = ActiveTab();
    // Without a form, a tab, or the tab's Batch and Make there is nothing to run, so the click
    // does nothing.
    if (!BatchForm || !tab || !tab->Batch || !tab->Make)
        return;
    BatchForm->SoundSources = tab->Source == skWave;
    BatchForm->SoundResults = tab->Result == skWave;
    BatchForm->ShowModal();
}

std::vector<TBatchEntry> TForm1::PlanBatch(const std::vector<std::string>& Files, const TBatchPlace& Place)
{
    std::vector<TBatchEntry> plan;
    const TTab* tab = ActiveTab();
    if (!tab)
        return plan;
    const std::string extension = tab->Result == skWave ? "wav" : "bmp";
    // Depends on the tab and its present inputs, not on a file, so it is worked out once for the
    // whole list.
    const bool colourTab = tab->StereoSide == stSource && tab->WantsStereo(ConversionInputs());
    for (const std::string& file : Files) {
        TBatchEntry entry;
        entry.Source = file;
        const bool stereo = tab->Source == skWave && IsStereoWav(file);
        // A stereo sound is converted once per channel unless the tab takes both channels
        // together.
        entry.TwoPasses = stereo && !colourTab;
        if (colourTab && !stereo)
            entry.Skip = "colours need a stereo sound";
        entry.Names = BatchResultNames(file, extension, entry.TwoPasses, tab->TwoResults());
        if (!Place.OutDir.empty())
            for (std::string& name : entry.Names)
                name = InFolder(name, Place.OutDir);
        // Checked after the names have moved to OutDir, so the final paths are tested. One missing
        // result is enough to have the whole file converted again.
        entry.Kept = Place.KeepExisting && std::all_of(entry.Names.begin(), entry.Names.end(), PathExists);
        plan.push_back(std::move(entry));
    }
    return plan;
}

TBatchOutcome TForm1::BatchItem(const TBatchEntry& Entry)
{
    if (!Entry.Skip.empty())
        return {boSkipped, Entry.Skip};
    if (Entry.Kept)
        return {boSkipped, "its results are already there"};
    const int passes = Entry.TwoPasses ? 2 : 1;
    // With four names and two passes this is 2, so pass 0 saves from index 0 and pass 1 from index
    // 2.
    const std::size_t namesPerPass = Entry.Names.size() / passes;
    // The pass number goes to LoadSourceFiles as the channel. Because a channel is given,
    // PrepareSoundSource does not ask for one with ChooseChannel.
    for (int pass = 0; pass < passes; ++pass) {
        const char* channel = !Entry.TwoPasses ? "" : pass == 0 ? "left channel: " : "right channel: ";
        // A colour tab takes a stereo file whole; the channel is that of the pass otherwise.
        const TLoadOutcome loaded = LoadSourceFiles({Entry.Source}, pass);
        if (!loaded.Loaded())
            return Failed(loaded.Reason);
        if (!ProcessorFits())
            return {boSkipped, "it does not fit the tab"};
        const TOutcome converted = Convert(nullptr);
        // What Esc left of a result is not saved.
        if (converted.Kind == TOutcomeKind::Stopped) {
            // Yes returns boStopped, on which RunBatch ends the run. No gives up this file alone,
            // its second pass included; a left channel already saved stays on disk.
            if (Application->MessageBox("Stop the whole batch?", "Batch processing", MB_YESNO | MB_ICONQUESTION) ==
                IDYES)
                return {boStopped, ""};
            return {boSkipped, std::string(channel) + "stopped by Esc"};
        }
        if (!converted.HoldsResult())
            return Failed(std::string(channel) + "the conversion produced no result");
        Repaint();
        if (!SaveBatchResult(*ResultSignal, Entry.Names, pass * namesPerPass))
            return Failed(std::string(channel) + "the result could not be saved");
    }
    return {};
}

std::optional<TBatchRun> TForm1::RunCheckedBatch(const std::vector<std::string>& Files,
                                                 const std::function<bool(int)>& Starting)
{
    // The whole plan is made and checked before the first file is converted. No value means the
    // run was not allowed, which differs from a run with no outcomes.
    TBatchRun run{PlanBatch(Files), {}};
    if (!BatchMayRun(run.Plan))
        return std::nullopt;
    run.Outcomes = RunBatch(run.Plan, Starting);
    return run;
}

bool TForm1::BatchMayRun(const std::vector<TBatchEntry>& Plan)
{
    // Clashing names within the plan refuse the run outright, while results already on disk only
    // lead to a question.
    if (const std::vector<std::string> clashes = RunClashes(Plan); !clashes.empty()) {
        Application->MessageBox(ClashMessage(clashes), "Warning", MB_OK | MB_ICONWARNING);
        return false;
    }
    const std::vector<std::string> existing = ExistingResults(Plan);
    return existing.empty() ||
        Application->MessageBox(OverwriteQuestion(existing), "Warning", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::vector<TBatchOutcome> TForm1::RunBatch(const std::vector<TBatchEntry>& Plan,
                                            const std::function<bool(int)>& Starting)
{
    TWindowStep step(*this, "Batch");
    std::vector<TBatchOutcome> outcomes;
    for (std::size_t i = 0; i < Plan.size(); ++i) {
        // Called with the entry's index before its work begins. False ends the run with no outcome
        // for that entry, so the outcomes can be fewer than the plan's entries and match them by
        // index.
        if (Starting && !Starting(static_cast<int>(i)))
            break;
        outcomes.push_back(BatchItem(Plan[i]));
        // The stopped entry's outcome has been added already, so it is the last one in the list.
        if (outcomes.back().Kind == boStopped)
            break;
    }
    return outcomes;
}
