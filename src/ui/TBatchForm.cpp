/*
 * Collects the source files of a batch and hands them to the main window, which does the
 * converting. Files come from the Add dialog or from a drop, and both ways end in AddFiles, which
 * keeps duplicates out. During a run the main window calls back with a file's index; the dialog
 * selects that file and answers whether to go on. SoundSources, set from outside, decides which
 * kind of file is asked for and accepted.
 */
#include "ui/TBatchForm.h"

#include "signals/PictureSources.h"
#include "signals/SoundFiles.h"
#include "toolkit/Application.h"
#include "toolkit/FormDescription.h"
#include "ui/BatchNames.h"
#include "ui/tlmain.h"

#include <algorithm>

TBatchForm* BatchForm = nullptr;

TBatchForm::TBatchForm()
{
    BuildForm();
}

void TBatchForm::BuildForm()
{
    SetName("BatchForm");
    SetCaption("Batch processing");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 353, 300);
    Place(FilesListBox, "FilesListBox", this).SetBounds(8, 8, 240, 252);
    FilesListBox.SetMultiSelect(true);
    AddButton(AddBtn, "AddBtn", this, "&Add").SetBounds(260, 8, 75, 25);
    AddBtn.OnClick = [this](TObject* sender) { AddBtnClick(sender); };
    AddButton(RemoveBtn, "RemoveBtn", this, "R&emove").SetBounds(260, 40, 75, 25);
    RemoveBtn.OnClick = [this](TObject* sender) { RemoveBtnClick(sender); };
    AddButton(StopBtn, "StopBtn", this, "&Stop").SetBounds(260, 164, 75, 25);
    StopBtn.SetHint("Stop the run after the file being converted");
    StopBtn.SetShowHint(true);
    StopBtn.SetEnabled(false);
    // OkBtnClick has not returned while a run lasts, so this button has to work in the middle of
    // it; the other buttons do not get this setting.
    StopBtn.SetRespondsWhileBusy(true);
    StopBtn.OnClick = [this](TObject* sender) { StopBtnClick(sender); };
    AddButton(OkBtn, "OkBtn", this, "&Run").SetBounds(260, 196, 75, 25);
    OkBtn.SetDefault(true);
    OkBtn.OnClick = [this](TObject* sender) { OkBtnClick(sender); };
    AddButton(CancelBtn, "CancelBtn", this, "&Cancel").SetBounds(260, 228, 75, 25);
    CancelBtn.SetCancel(true);
    CancelBtn.OnClick = [this](TObject* sender) { CancelBtnClick(sender); };
    OpenDialog1.Options = ofHideReadOnly | ofAllowMultiSelect | ofPathMustExist | ofFileMustExist | ofEnableSizing;
    SetAcceptFiles(true);
    OnDropFiles = [this](TObject*, const std::vector<std::string>& files) { DropFiles(files); };
}

void TBatchForm::AddBtnClick(TObject*)
{
    // Set anew at every click, because SoundSources changes with the main window's active tab.
    OpenDialog1.DefaultExt = SoundSources ? "wav" : "bmp";
    OpenDialog1.Filter = SoundSources ? "Sound files|*.wav" : "Bitmaps|*.bmp";
    OpenDialog1.Title = SoundSources ? "Sound source" : "Picture source";
    OpenDialog1.FileName.clear();
    if (!OpenDialog1.Execute())
        return;
    // The next Add opens where these files came from (the dialog's folder).
    AddFiles(OpenDialog1.Files);
}

void TBatchForm::AddFiles(const std::vector<std::string>& Files)
{
    // Real paths are compared, so one file reached by two different paths is listed once.
    std::vector<std::string> held;
    for (const std::string& item : FilesListBox.Items().Items())
        held.push_back(RealPath(item));
    for (const std::string& file : Files) {
        const std::string real = RealPath(file);
        if (std::find(held.begin(), held.end(), real) != held.end())
            continue;
        // Added here too, so that a file given twice within Files is also caught. The list itself
        // shows the path as it was given.
        held.push_back(real);
        FilesListBox.Items().Add(file);
    }
}

void TBatchForm::DropFiles(const std::vector<std::string>& Files)
{
    // In a mixed drop the fitting files are added and the others are left out without a message.
    std::vector<std::string> taken;
    for (const std::string& file : Files)
        if (SoundSources ? HasSoundExtension(file) : HasPictureExtension(file))
            taken.push_back(file);
    if (taken.empty()) {
        Application->Beep();
        return;
    }
    AddFiles(taken);
}

void TBatchForm::RemoveBtnClick(TObject*)
{
    FilesListBox.DeleteSelected();
}

void TBatchForm::OkBtnClick(TObject*)
{
    // A Stop left over from an earlier run would otherwise end this one at its first callback.
    m_stopRequested = false;
    // Stop can be pressed while the run lasts, however it ends.
    struct StopEnabled {
        TButton& button;
        explicit StopEnabled(TButton& stop) : button(stop) { button.SetEnabled(true); }
        // Running in a destructor, this disables Stop even when the run ends with an exception.
        ~StopEnabled() { button.SetEnabled(false); }
    };
    // Declared outside the inner block so that the result is still there after Stop has been
    // disabled.
    std::optional<TBatchRun> run;
    {
        StopEnabled stop(StopBtn);
        run = Form1->RunCheckedBatch(FilesListBox.Items().Items(), [this](int index) {
            FilesListBox.SetItemIndex(index);
            // The flag is read only when the run calls back, so a Stop pressed during a file lets
            // that file finish.
            return !m_stopRequested;
        });
    }
    // Without a result the dialog stays open and keeps its list, so the user can change it and run
    // again.
    if (!run)
        return;
    FilesListBox.Items().Clear();
    Close();
    // The summary is made from run, since the list is already empty here.
    ShowMessage(BatchSummary(run->Plan, run->Outcomes));
}

void TBatchForm::StopBtnClick(TObject*)
{
    // Only leaves a note for the callback in OkBtnClick; nothing is interrupted here.
    m_stopRequested = true;
}

void TBatchForm::CancelBtnClick(TObject*)
{
    Close();
}
