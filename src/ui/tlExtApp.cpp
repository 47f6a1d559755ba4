/*
 * Lends the current result to an outside program and brings the edit back. ExecBitBtnClick saves
 * Signal to a temporary file, launches the program and starts Timer1; Timer1Timer notices the end
 * and compares the file's stamp with the one taken before the launch. A changed file goes through
 * LoadBack into the main window, while an unchanged one waits in m_waiting for the Load back
 * button. TmpFileEdit is more than a display, as the timer and LoadBack read the path from it.
 * Store decides both the program list and the name of the temporary file.
 */
#include "ui/tlExtApp.h"

#include "proc/frame/TabTable.h"
#include "settings/TSettings.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "toolkit/FormDescription.h"
#include "toolkit/ModalResult.h"
#include "toolkit/Platform.h"
#include "toolkit/PosixServices.h"
#include "toolkit/SafeFiles.h"
#include "ui/ApplicationList.h"
#include "ui/ProgramCommand.h"
#include "ui/SignalFacts.h"
#include "ui/WindowStep.h"
#include "ui/tlmain.h"

#include <cstdio>
#include <filesystem>
#include <vector>

TExtAppForm* ExtAppForm = nullptr;

namespace {

// Editors looked for on the PATH when a list is made for the first time.
const std::vector<std::string> kPictureEditors{"gimp", "krita", "kolourpaint", "pinta", "mtpaint"};
const std::vector<std::string> kSoundEditors{"audacity", "tenacity", "ocenaudio"};

} // namespace

TExtAppForm::TExtAppForm(TSettings* ImageApps, TSettings* WaveApps) : m_imageApps(ImageApps), m_waveApps(WaveApps)
{
    BuildForm();
}

TExtAppForm::~TExtAppForm()
{
    // No tick may reach a form whose members are being destroyed.
    Timer1.SetEnabled(false);
}

void TExtAppForm::BuildForm()
{
    // Off before anything can tick.
    Timer1.SetEnabled(false);
    Timer1.SetInterval(500);
    Timer1.OnTimer = [this](TObject* sender) { Timer1Timer(sender); };

    SetName("ExtAppForm");
    SetCaption("External Application Launch");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 440, 330);
    Place(ExtAppListBox, "ExtAppListBox", this).SetBounds(8, 8, 330, 150);
    AddButton(AddBitBtn, "AddBitBtn", this, "Add").SetBounds(350, 8, 80, 25);
    AddBitBtn.OnClick = [this](TObject* sender) { AddBitBtnClick(sender); };
    AddButton(RemoveBitBtn, "RemoveBitBtn", this, "Remove").SetBounds(350, 40, 80, 25);
    RemoveBitBtn.OnClick = [this](TObject* sender) { RemoveBitBtnClick(sender); };
    AddButton(ExecBitBtn, "ExecBitBtn", this, "Execute").SetBounds(350, 100, 80, 25);
    ExecBitBtn.SetDefault(true);
    ExecBitBtn.OnClick = [this](TObject* sender) { ExecBitBtnClick(sender); };
    AddButton(LoadBackBitBtn, "LoadBackBitBtn", this, "Load back").SetBounds(350, 132, 80, 25);
    LoadBackBitBtn.SetEnabled(false);
    LoadBackBitBtn.OnClick = [this](TObject* sender) { LoadBackBitBtnClick(sender); };
    AddLabel(Label1, "Label1", this, "Then load result into").SetBounds(8, 168, 200, 16);
    Place(TabListBox, "TabListBox", this).SetBounds(8, 186, 200, 50);
    Place(TmpFileEdit, "TmpFileEdit", this).SetBounds(8, 246, 330, 22);
    TmpFileEdit.SetEnabled(false);
    TmpFileEdit.SetReadOnly(true);
    AddButton(ExitBtn, "ExitBtn", this, "Cancel").SetBounds(350, 243, 80, 25);
    ExitBtn.SetCancel(true);
    ExitBtn.SetModalResult(mrCancel);

    OpenDialog1.Title = "External Application";
    OpenDialog1.Filter = "Programs (*)|*";
    OpenDialog1.InitialDir = "/usr/bin";
    OpenDialog1.Options = ofHideReadOnly | ofNoChangeDir | ofPathMustExist | ofFileMustExist | ofEnableSizing;

    OnShow = [this](TObject* sender) { FormActivate(sender); };
    OnCloseQuery = [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

void TExtAppForm::ShowFor(TSignalBase& Result)
{
    Signal = &Result;
    ShowModal();
    Signal = nullptr;
}

void TExtAppForm::FormActivate(TObject*)
{
    TabListBox.Items().Clear();
    TSignalKind kind = skNone;
    // The class of the signal picks the program list and the kind of tab together, so a sound is
    // not offered to a tab that takes pictures.
    if (dynamic_cast<PictureSignal*>(Signal)) {
        Store = m_imageApps;
        kind = skPicture;
    } else if (dynamic_cast<WaveSignal*>(Signal)) {
        Store = m_waveApps;
        kind = skWave;
    }
    // Filled in step with TabListBox: LoadBack uses the index of the chosen item to find the
    // caption here.
    m_receivers.clear();
    for (const TTab& tab : Tabs())
        if (tab.ExtAppReceiver && tab.Source == kind) {
            TabListBox.Items().Add(tab.ExtAppReceiver);
            m_receivers.push_back(tab.Caption);
        }
    TabListBox.SetItemIndex(0);
    // Has to follow the choice of Store, which TemporaryPath depends on.
    ShowWaitingFile();
    LoadList();
}

void TExtAppForm::LoadList()
{
    if (!Store) {
        Close();
        return;
    }
    SeedApplications(*Store, Store == m_imageApps ? kPictureEditors : kSoundEditors);
    ExtAppListBox.Items().Assign(ReadApplications(*Store));
    if (ExtAppListBox.Items().Count() > 0)
        ExtAppListBox.SetItemIndex(0);
    ExecBitBtn.SetEnabled(ExtAppListBox.Items().Count() > 0);
}

void TExtAppForm::AddBitBtnClick(TObject*)
{
    if (!Store || !OpenDialog1.Execute())
        return;
    const std::string path = OpenDialog1.FileName;
    const std::string problem = StoredPathProblem(path);
    if (!problem.empty()) {
        Application->ShowError(problem);
        return;
    }
    if (!IsExecutableFile(path) &&
        !Application->AskYesNo(path + " is not an executable program.\nAdd it all the same?", "Warning"))
        return;
    // Keys count from 1 and list items from 0: the third program sits at index 2 and is stored
    // under "3".
    const int n = ExtAppListBox.Items().Add(path) + 1;
    Store->WriteString(std::to_string(n), path);
    ExtAppListBox.SetItemIndex(n - 1);
    ExecBitBtn.SetEnabled(true);
}

void TExtAppForm::RemoveBitBtnClick(TObject*)
{
    const int selected = ExtAppListBox.ItemIndex();
    if (selected < 0 || !Store)
        return;
    // Dropping an entry shifts the numbers of those after it, so the whole list is written again
    // instead of one key being removed.
    std::vector<std::string> kept = ExtAppListBox.Items().Items();
    kept.erase(kept.begin() + selected);
    WriteApplications(*Store, kept);
    LoadList();
}

bool TExtAppForm::CancelRunning()
{
    if (!RunningProcess)
        return true;
    if (Application->MessageBox("An external application is currently working.\nDo you want to cancel it?", "Busy",
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // Stopped first, so that no tick takes the terminated program for one that finished and loads
    // its file back.
    Timer1.SetEnabled(false);
    RunningProcess->Terminate();
    RunningProcess.reset();
    m_written.reset();
    // The file stays; the next Execute replaces it.
    TmpFileEdit.SetText("");
    return true;
}

// The name is fixed for each kind of signal, so a new run reuses the path of the last one.
// ExecBitBtnClick therefore deletes the old file first, and ShowWaitingFile can tell by the path
// whether a waiting file fits the list in use.
std::string TExtAppForm::TemporaryPath() const
{
    return Platform()->TempFolder() + "/" + (Store == m_imageApps ? "tl_temp.bmp" : "tl_temp.wav");
}

void TExtAppForm::ExecBitBtnClick(TObject*)
{
    // A program still running may be using the file, so it has to end before the file is replaced.
    if (!CancelRunning())
        return;
    const int selected = ExtAppListBox.ItemIndex();
    if (selected < 0)
        return;
    if (!HoldsData(Signal)) {
        Application->ShowError("There is no result to hand to an application.");
        return;
    }
    const std::string entry = ExtAppListBox.Items()[selected];
    const std::string path = TemporaryPath();
    // Whatever an earlier run left there is not what the program is to get.
    std::remove(path.c_str());
    // The waiting file has just been deleted, so Load back must not be offered for it.
    if (path == m_waiting)
        m_waiting.clear();
    ShowWaitingFile();
    if (!Signal->SaveToFile(path))
        return;
    // Even after a save that reported success, a missing or empty file is not handed out. The
    // stamp is taken before the launch because Timer1Timer measures the program's changes against
    // it.
    const std::optional<TFileStamp> written = StampOf(path);
    if (!written || written->Size == 0) {
        std::remove(path.c_str());
        Application->ShowError("Can not create " + path);
        return;
    }
    const std::vector<std::string> command = ProgramCommand(entry, path);
    RunningProcess = Platform()->Launch(command);
    if (!RunningProcess) {
        // No program received the file, so it is not left behind.
        std::remove(path.c_str());
        Application->ShowError("Can not start " + (command.empty() ? entry : command.front()));
        return;
    }
    m_written = written;
    // Unlike m_written, this entry outlives the program's run, so that KeepEditedFiles can compare
    // against it later. Another run with the same path overwrites it.
    m_handedOut[path] = *written;
    TmpFileEdit.SetText(path);
    Timer1.SetEnabled(true);
}

void TExtAppForm::Timer1Timer(TObject*)
{
    if (!RunningProcess || RunningProcess->Running())
        return;
    // The process and the timer are put away before a message can open, so a tick during the
    // message cannot handle the same end twice.
    RunningProcess.reset();
    Timer1.SetEnabled(false);
    const std::string path = TmpFileEdit.Text();
    // A file the program deleted has no stamp, so it counts as changed, and LoadBack then reports
    // that it can not be loaded.
    const bool unchanged = m_written && StampOf(path) == m_written;
    m_written.reset();
    if (unchanged) {
        // A program that handed the file to another one, or a launcher: the edit may still come.
        m_waiting = path;
        ShowWaitingFile();
        ShowMessage("The program ended without changing " + path +
                    ".\nPress \"Load back\" once the file holds your edit.");
        return;
    }
    LoadBack();
}

void TExtAppForm::LoadBackBitBtnClick(TObject*)
{
    // While a program runs, its file may be half written, so the load is left to Timer1Timer.
    if (!RunningProcess && !m_waiting.empty())
        LoadBack();
}

void TExtAppForm::LoadBack()
{
    // Opened first, so that the change of tab and the load are undone as one step.
    TWindowStep step(*Form1, "Load back");
    // Read before ShowWaitingFile, which empties the edit once m_waiting is cleared.
    const std::string path = TmpFileEdit.Text();
    // Loading replaces the main window's result: nothing here may point to it any more.
    Signal = nullptr;
    m_waiting.clear();
    ShowWaitingFile();
    const int chosen = TabListBox.ItemIndex();
    // With no tab chosen the main window stays on the tab it shows.
    if (chosen >= 0 && chosen < static_cast<int>(m_receivers.size()))
        Form1->ShowTab(m_receivers[static_cast<std::size_t>(chosen)]);
    bool loaded = false;
    if (StampOf(path))
        loaded = Form1->LoadSourceFiles({path}).Loaded();
    else
        Application->ShowError("Can not load " + path);
    // Deleted just when the main window has taken it. After a failed load this may be the sole
    // copy of the user's edit, so it is moved to the home folder instead.
    if (loaded)
        std::remove(path.c_str());
    else if (PathExists(path) && KeepEditedFile(path).empty())
        Application->ShowError("The edited file stays in " + path + " until Tonalux ends.");
    TmpFileEdit.SetText("");
    // FormCloseQuery lets this through without a question, since RunningProcess is null by now.
    Close();
}

std::string TExtAppForm::KeepEditedFile(const std::string& path)
{
    // The private folder goes when the program ends; the edit must not go with it.
    const std::string kept = MoveToNewFile(path, HomeFolder(), "tl_edited");
    if (!kept.empty())
        Application->ShowError("The edited file is kept as " + kept + ".");
    return kept;
}

void TExtAppForm::KeepEditedFiles()
{
    // Nothing was handed out, so no program wrote there.
    if (m_handedOut.empty())
        return;
    std::vector<std::string> edited;
    std::error_code error;
    // With error passed in, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Platform()->TempFolder(), error)) {
        const std::string path = entry.path().string();
        const std::optional<TFileStamp> stamp = StampOf(path);
        const auto handed = m_handedOut.find(path);
        // A path without an entry is a file that was not handed out, such as a copy saved under
        // another name. One with an entry counts when its stamp differs, so an untouched
        // tl_temp.wav is left where it is.
        if (stamp && (handed == m_handedOut.end() || handed->second != *stamp))
            edited.push_back(path);
    }
    // Moved once the folder has been read.
    for (const std::string& path : edited)
        if (KeepEditedFile(path).empty())
            Application->ShowError("The edited file " + path + " could not be moved to " + HomeFolder() +
                                   " and goes with the temporary folder.");
    // A second call then finds nothing to do.
    m_handedOut.clear();
}

void TExtAppForm::ShowWaitingFile()
{
    // A waiting tl_temp.bmp is not offered while the dialog serves sounds, because TemporaryPath
    // gives tl_temp.wav then. m_waiting still names it, so it can be offered when a picture is
    // shown again.
    const bool waits = !m_waiting.empty() && Store && m_waiting == TemporaryPath() && StampOf(m_waiting);
    LoadBackBitBtn.SetEnabled(waits);
    // During a run the edit holds the path that Timer1Timer will read, so it must not be
    // overwritten.
    if (!RunningProcess)
        TmpFileEdit.SetText(waits ? m_waiting : std::string());
}

void TExtAppForm::FormCloseQuery(TObject*, bool& CanClose)
{
    // If the user declines to end the program, the dialog stays open and the timer goes on
    // watching.
    CanClose = CancelRunning();
}
