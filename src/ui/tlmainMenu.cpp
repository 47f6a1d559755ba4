// The main window's menu bar: each action with its caption and key, the
// button or handler it runs, and the list of recent files.
#include "ui/tlmain.h"

#include "toolkit/Application.h"
#include "signals/WaveSignal.h"
#include "ui/BatchNames.h"
#include "ui/GivenFiles.h"
#include "ui/SignalFacts.h"

#include <filesystem>
#include <vector>

namespace {

// The first of buttons on show: its state is the action's, the action's run its click.
void FollowButtons(TAction& action, const std::vector<TButton*>& buttons)
{
    auto shown = [buttons]() -> TButton* {
        for (TButton* button : buttons)
            if (IsShowing(*button))
                return button;
        return nullptr;
    };
    action.EnabledWhen = [shown] {
        const TButton* button = shown();
        return button && button->Enabled();
    };
    action.OnExecute = [shown](TObject*) {
        if (TButton* button = shown())
            button->Click();
    };
}

// The next page with a visible tab after the active one, step 1 or -1, round.
void SelectNeighbour(TPageControl& pages, int step)
{
    const int count = pages.PageCount();
    if (count == 0)
        return;
    int index = pages.ActivePageIndex();
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (pages.Pages(index)->TabVisible()) {
            pages.Select(pages.Pages(index));
            return;
        }
    }
}

// '&' shows as itself in a menu caption.
std::string MenuText(const std::string& text)
{
    std::string shown;
    for (char c : text) {
        shown += c;
        if (c == '&')
            shown += '&';
    }
    return shown;
}

bool IsSound(TSignalBase* signal)
{
    return dynamic_cast<WaveSignal*>(signal) && HoldsData(signal);
}

bool IsPicture(TSignalBase* signal)
{
    return !dynamic_cast<WaveSignal*>(signal) && HoldsData(signal);
}

} // namespace

void TForm1::DescribeMenu()
{
    struct Entry {
        TAction& action;
        const char* caption;
        TShortCut key;
    };
    for (const Entry& e : {Entry{OpenAction, "&Open...", {'O', true}},
                           Entry{SaveAction, "&Save...", {'S', true}},
                           Entry{SaveAsAction, "Save &As...", {'S', true, true}},
                           Entry{BatchAction, "&Batch...", {}},
                           Entry{QuitAction, "&Quit", {'Q', true}},
                           Entry{UndoAction, "&Undo", {'Z', true}},
                           Entry{RedoAction, "&Redo", {'Z', true, true}},
                           Entry{CopyAction, "&Copy", {}},
                           Entry{PasteAction, "&Paste", {}},
                           Entry{ExtAppAction, "&External application...", {}},
                           Entry{ConvertAction, "&Convert", {VK_RETURN, true}},
                           Entry{StopAction, "&Stop", {VK_ESCAPE}},
                           Entry{UseResultAction, "&Use result", {}},
                           Entry{NextTabAction, "&Next tab", {VK_TAB, true}},
                           Entry{PreviousTabAction, "&Previous tab", {VK_TAB, true, true}},
                           Entry{ResetTabAction, "&Reset this tab to defaults", {}},
                           Entry{ZoomInAction, "Zoom &in", {VK_OEM_PLUS, true}},
                           Entry{ZoomOutAction, "Zoom &out", {VK_OEM_MINUS, true}},
                           Entry{FitAction, "&Fit", {'0', true}},
                           Entry{BitmapViewAction, "&Bitmap view", {}},
                           Entry{SpectrumViewAction, "&Spectrum view", {}},
                           Entry{PlayAction, "&Play/Stop", {VK_SPACE}},
                           Entry{LoopAction, "&Loop", {}},
                           Entry{AboutAction, "&About", {VK_F1}}}) {
        e.action.SetCaption(e.caption);
        e.action.SetShortCut(e.key);
    }
    LoopAction.SetCheckable(true);

    TMenuItem& file = MainMenu1.AddSubmenu("&File");
    file.Add(OpenAction);
    RecentMenu = &file.AddSubmenu("Open &Recent");
    file.Add(SaveAction);
    file.Add(SaveAsAction);
    file.AddSeparator();
    file.Add(BatchAction);
    file.AddSeparator();
    file.Add(QuitAction);
    TMenuItem& edit = MainMenu1.AddSubmenu("&Edit");
    edit.Add(UndoAction);
    edit.Add(RedoAction);
    edit.AddSeparator();
    for (TAction* action : {&CopyAction, &PasteAction, &ExtAppAction})
        edit.Add(*action);
    TMenuItem& conversion = MainMenu1.AddSubmenu("&Conversion");
    conversion.Add(ConvertAction);
    conversion.Add(StopAction);
    conversion.Add(UseResultAction);
    conversion.AddSeparator();
    conversion.Add(NextTabAction);
    conversion.Add(PreviousTabAction);
    conversion.AddSeparator();
    conversion.Add(ResetTabAction);
    TMenuItem& view = MainMenu1.AddSubmenu("&View");
    for (TAction* action : {&ZoomInAction, &ZoomOutAction, &FitAction})
        view.Add(*action);
    view.AddSeparator();
    view.Add(BitmapViewAction);
    view.Add(SpectrumViewAction);
    TMenuItem& play = MainMenu1.AddSubmenu("&Play");
    play.Add(PlayAction);
    play.Add(LoopAction);
    MainMenu1.AddSubmenu("&Help").Add(AboutAction);
    Menu = &MainMenu1;
}

void TForm1::WireActions()
{
    FollowButtons(OpenAction, {&LoadBtn});
    FollowButtons(SaveAction, {&SaveBtn});
    SaveAsAction.EnabledWhen = SaveAction.EnabledWhen;
    SaveAsAction.OnExecute = [this](TObject*) { SaveAs(); };
    FollowButtons(BatchAction, {&BatchBtn});
    // Quit stores the settings as Exit does.
    FollowButtons(QuitAction, {&ExitBtn});
    FollowButtons(CopyAction, TabButtons(taCopy));
    FollowButtons(PasteAction, TabButtons(taPaste));
    FollowButtons(ExtAppAction, TabButtons(taExtApp));
    FollowButtons(ConvertAction, {&RenderBtn});
    // While a conversion runs, Stop is the button beside the bar; Esc itself reaches the run's poll.
    FollowButtons(StopAction, {&StopBtn});
    UndoAction.EnabledWhen = [this] { return History.CanUndo(); };
    UndoAction.OnExecute = [this](TObject*) { Undo(); };
    RedoAction.EnabledWhen = [this] { return History.CanRedo(); };
    RedoAction.OnExecute = [this](TObject*) { Redo(); };
    FollowButtons(UseResultAction, TabButtons(taUseResult));
    NextTabAction.OnExecute = [this](TObject*) { SelectNeighbour(PageControl1, 1); };
    PreviousTabAction.OnExecute = [this](TObject*) { SelectNeighbour(PageControl1, -1); };
    ResetTabAction.EnabledWhen = [this] { return ActiveTab() != nullptr; };
    ResetTabAction.OnExecute = [this](TObject*) { ResetTab(); };
    // The views of the picture and of the sound that the tab shows, as a double click on their preview opens them.
    BitmapViewAction.EnabledWhen = [this] { return IsPicture(ShownResult()) || IsPicture(ShownSource()); };
    BitmapViewAction.OnExecute = [this](TObject*) {
        ShowInView(IsPicture(ShownResult()) ? ShownResult() : ShownSource());
    };
    SpectrumViewAction.EnabledWhen = [this] { return IsSound(ShownSource()) || IsSound(ShownResult()); };
    SpectrumViewAction.OnExecute = [this](TObject*) {
        ShowInView(IsSound(ShownSource()) ? ShownSource() : ShownResult());
    };
    // The zoom acts on the preview the mouse was over last, while it shows something.
    for (TAction* zoom : {&ZoomInAction, &ZoomOutAction, &FitAction})
        zoom->EnabledWhen = [this] { return HoldsData(m_zoomTarget->Shown()); };
    ZoomInAction.OnExecute = [this](TObject*) { ZoomIn(); };
    ZoomOutAction.OnExecute = [this](TObject*) { ZoomOut(); };
    FitAction.OnExecute = [this](TObject*) { FitView(); };
    FollowButtons(PlayAction, {&PlayBtn});
    // Loop and its check box are one setting.
    LoopAction.OnExecute = [this](TObject*) { LoopCheckBox.SetChecked(LoopAction.Checked()); };
    FollowButtons(AboutAction, {&AboutBtn});
}

void TForm1::SaveAs()
{
    // A name made from the source's file, where the source came from the file opened last.
    const std::vector<std::string>& recent = RecentFiles.Files();
    if (!recent.empty() && SourceName == recent.front().substr(recent.front().find_last_of('/') + 1))
        SaveDialog1.FileName =
            MakeResultName(recent.front(), dynamic_cast<WaveSignal*>(ResultSignal.get()) ? "wav" : "bmp");
    SaveBtnClick(&SaveAsAction);
}

void TForm1::RememberSource(const std::string& FileName)
{
    RecentFiles.Add(FileName);
    ShowRecentFiles();
}

void TForm1::ShowRecentFiles()
{
    RecentMenu->Clear();
    int number = 0;
    for (const std::string& file : RecentFiles.Files())
        RecentMenu->Add("&" + std::to_string(++number % 10) + " " + MenuText(file),
                        [this, file](TObject*) { OpenRecent(file); });
}

void TForm1::OpenRecent(const std::string& FileName)
{
    if (!std::filesystem::exists(FileName)) {
        ShowMessage(FileName + " is no longer there.");
        RecentFiles.Remove(FileName);
        ShowRecentFiles();
        return;
    }
    OpenGivenFiles(*this, {FileName});
}
