#pragma once
// The main window: the source and result previews on the left, one tab per
// conversion on the right with the common controls below it. It owns the
// current source, result and conversion; the conversions read the control
// sets it derives from.
#include "proc/frame/ConversionFactory.h"
#include "proc/frame/ConversionInputs.h"
#include "proc/frame/ConversionWindow.h"
#include "proc/frame/ProcBase.h"
#include "proc/frame/TabTable.h"
#include "proc/kernels/MorphCoeffs.h"
#include "signals/TSignalBase.h"
#include "toolkit/Buttons.h"
#include "toolkit/Containers.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/PageControl.h"
#include "ui/BatchPlan.h"
#include "ui/CurveView.h"
#include "ui/LoadOutcome.h"
#include "ui/MainActions.h"
#include "ui/PreviewZoom.h"
#include "ui/RecentFiles.h"
#include "ui/ResultPlayback.h"
#include "ui/StereoComposer.h"
#include "ui/UndoHistory.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TSettings;
class WaveSignal;

// The smallest size of the main window, where every tab's controls still show whole.
constexpr int MainMinWidth = 800;
constexpr int MainMinHeight = 751;
// The side of the tabs and the common controls; the previews take the rest.
constexpr int ControlsWidth = 330;
// The three lines of the status line.
constexpr int StatusLineHeight = 50;
// The time axis under a preview and the frequency axis left of it.
constexpr int TimeAxisHeight = 18;
constexpr int FreqAxisWidth = 48;

// The panels and page controls that hold every other control. A base of
// TForm1 ahead of the control sets, so that it outlives the controls it parents.
struct TMainLayout {
    TPanel Panel1;
    TPageControl SrcPageControl;
    TTabSheet SrcTabSheetOne;
    TImage SrcImage;
    TImage SrcTimeAxis;
    TImage SrcFreqAxis;
    TTabSheet SrcTabSheetTwo;
    TImage SrcImageTwo;
    TPageControl ResPageControl;
    TTabSheet ResTabSheetOne;
    TImage ResImage;
    TImage ResTimeAxis;
    TImage ResFreqAxis;
    TTabSheet ResTabSheetTwo;
    TImage ResImageTwo;
    // Along the bottom of the window, under the previews: what the source
    // and the result hold.
    TLabel StatusLine;

    TPanel Panel2;
    TPageControl PageControl1;
    // One page for each row of the tab table, in its order.
    std::vector<std::unique_ptr<TTabSheet>> TabSheets;
    TPanel Panel3;
    // The progress bar and its Stop button, side by side.
    TPanel ProgressPanel;
};

class TForm1 : public TForm,
               public TMainLayout,
               public TMainActions,
               public TControlSets,
               public TConversionWindow,
               public TTabHost {
public:
    // Parameters are restored from settings and written back to it by Exit;
    // without a store the form's defaults stand and nothing is written.
    explicit TForm1(TSettings* settings = nullptr);
    ~TForm1() override;

    // Common controls on Panel3 (SpeedButton1 and ProgressBar1 come with TCommonControls).
    TBitBtn LoadBtn;
    TBitBtn BatchBtn;
    TBitBtn RenderBtn;
    TBitBtn SaveBtn;
    TButton LeftButton;
    TButton RightButton;
    TCheckBox AutoPlayCheckBox;
    TBitBtn PlayBtn;
    // Play repeats what it plays until stopped.
    TCheckBox LoopCheckBox;
    TButton AboutBtn;
    TBitBtn ExitBtn;
    // Beside the progress bar: stops the running conversion as Esc does.
    TButton StopBtn;

    TOpenDialog OpenDialog1; // sources
    TSaveDialog SaveDialog1; // results
    TOpenDialog OpenDialog2; // channel sounds of the Stereo tab
    TOpenDialog OpenDialog3; // coefficient curves
    // Where curves are saved; the bitmap view saves its envelopes through the same description.
    TSaveDialog CurveSaveDialog;
    // The folder each kind of file dialog starts in, by its key in the
    // settings: "Sources", "Results", "Channels", "Curves", "Convolution",
    // "Batch", "Envelopes".
    std::map<std::string, std::string> DialogFolders;

    // The coefficient curves of the "Morphing" tab (11 points) and the "Profile" filter (100 points).
    std::unique_ptr<MorphCoeffs> MorphCurve;
    std::unique_ptr<MorphCoeffs> ProfileCurve;
    // Their graphs and tables, which show every change of the curves.
    std::unique_ptr<TCurveView> MorphCurveView;
    std::unique_ptr<TCurveView> ProfileCurveView;

    // The current conversion; it refers to the source and result but owns neither.
    std::unique_ptr<TProcessor> Processor;
    TStereoComposer Composer;
    std::unique_ptr<TSignalBase> SourceSignal;
    std::unique_ptr<TSignalBase> ResultSignal;
    // The source's file name, "[Clipboard]" or "[Result]"; empty before a load.
    std::string SourceName;
    // What the last conversion says of its result beyond its facts: what Esc
    // left of it, or why a colour analysis came out grey; empty otherwise.
    std::string ResultNote;
    // How long the last conversion took ("Done in 1.24 s"); empty when it did not finish.
    std::string DoneNote;
    // Whether a conversion is running.
    bool Converting = false;

    // Undo and redo of loads, pastes, Use result, conversions and batches.
    TUndoHistory History;
    void Undo();
    void Redo();
    // The window's signals and what it shows of them, and whether it still holds a state.
    TUndoState CaptureState();
    bool Holds(const TUndoState& State);
    void RestoreState(const TUndoState& State);
    // Stops the running conversion at its next poll.
    void StopBtnClick(TObject* Sender);

    // What the conversions read: the control sets and this window.
    TConversionInputs ConversionInputs();
    bool ShowsWaitCursor() const override;
    void ShowWaitCursor(bool Wait) override;
    int ConvolutionChannel(const std::string& path) override;
    TProcessor* Conversion() override { return Processor.get(); }

    // Where the settings groups are restored from and written to; not owned, may be null.
    TSettings* Settings = nullptr;
    // The settings file's sections with their controls, in the order of restoring and writing.
    std::vector<std::pair<std::string, std::vector<TControl*>>> SettingsGroups;

    // Caption of the active conversion tab ("" when none is active).
    std::string ActiveCaption() const;
    // Makes the tab captioned Caption active as code does: no page-change handler runs.
    void ShowTab(const std::string& Caption);
    // The page of the tab captioned Caption; there must be one.
    TTabSheet& Sheet(const std::string& Caption) const;
    // The buttons of every tab that run Action, in the order of the tabs.
    std::vector<TButton*> TabButtons(TTabAction Action) const;
    // The tab table's row of the active tab; null when none is active.
    const TTab* ActiveTab() const;
    // Enables LeftButton and RightButton exactly when a mono sound result can
    // go to the Stereo tab from the active tab.
    void EnableHandOverButtons();
    // Save, Play, Copy and Ext.App are enabled only while the result holds
    // something they can act on; L and R as EnableHandOverButtons says.
    void EnableResultButtons();
    // The status line from the signals, the source's name, the notes of the
    // last conversion and what Undo would undo, and the axes beside the previews.
    void ShowStatus();
    void DrawAxes();

    // Window handlers.
    void FormActivate(TObject* Sender);
    void PageControl1Change(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void ExitBtnClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void AboutBtnClick(TObject* Sender);

    // Fresh empty signals of the active tab's kinds, their previews and a new conversion.
    void PrepareSignals();
    // The preview pages of tab: shown, hidden and captioned for its signals.
    void ArrangePreviews(const TTab& Tab);
    // Caption of the tab the result was prepared or made for.
    std::string ResultTab;
    // Whether the active tab takes the held source as its own: a source of
    // its kind that holds data (a stereo sound only where read as stereo).
    bool SourceFitsTab();
    // The source and the result as far as they are the active tab's: the
    // signals prepared for it, and a source it takes; null otherwise.
    TSignalBase* ShownSource();
    TSignalBase* ShownResult();
    // The previews, their pages and hints as the active tab shows them.
    void ShowTabSignals();
    // The source kept as if loaded again on the active tab: a new empty
    // result and the tab's conversion over both.
    void ReuseSource();
    // Replaces the conversion by the active tab's one over the current signals.
    void CreateConversion();
    // A signal is replaced or given away only with the conversion that refers
    // to it: the conversion goes first and, while there is a result, the
    // active tab's one is made for the new signals.
    void ReplaceSource(std::unique_ptr<TSignalBase> Source);
    void ReplaceResult(std::unique_ptr<TSignalBase> Result);
    // The sound result, given away; null when the result is not a sound.
    std::unique_ptr<WaveSignal> TakeSoundResult();

    // The files opened last, offered by File > Open Recent.
    TRecentFiles RecentFiles;
    // Puts a file the user loaded into the source first in the recent files.
    void RememberSource(const std::string& FileName);
    // The recent files' entries of the menu.
    void ShowRecentFiles();
    // A recent file opened as if dropped; one that has gone leaves the list.
    void OpenRecent(const std::string& FileName);
    // Save with the dialog offering the source's name with the result's extension.
    void SaveAs();
    // The active tab's parameters back at the form's defaults.
    void ResetTab();

    // Settings groups: built once, restored at construction, written by Exit.
    void BuildSettingsGroups();
    void RestoreSettings();
    // Keeps the groups' values as described, for ResetTab.
    void KeepDefaults();
    void WriteSettings();
    // The window's place, size and active tab, the dialogs' folders and the
    // recent files, in sections of their own.
    void RestoreWindowPlace();
    // The first-start place: a share of the screen (FirstStartBounds).
    void PlaceAtFirstStart();
    void WriteWindowPlace();

    // Running a conversion: Convert runs the active tab's conversion, or
    // composes the Stereo tab's sound, and says how it ended. A refusal
    // without a message is one the user has seen already: a source that
    // could not be had, a Stereo tab's channel missing, a question answered No.
    void RenderBtnClick(TObject* Sender);
    TOutcome Convert(TObject* Sender);
    bool ProcessorFits();

    // Loading sources.
    void LoadBtnClick(TObject* Sender);
    // The Load button's dialog (twice for a picture pair) and the load of
    // what it chose; on a generator tab the signals are only prepared.
    TLoadOutcome LoadSource();
    // Every load of files goes this way: fresh signals for the active tab,
    // the source read from Paths (two for a picture pair, the first picture
    // first), drawn and described, Convert enabled. Channel: the channel of
    // a stereo sound file read as mono; without one the channel dialog asks.
    TLoadOutcome LoadSourceFiles(const std::vector<std::string>& Paths, std::optional<int> Channel = std::nullopt);
    // Readies the source for the sound file and returns the channel to load.
    int PrepareSoundSource(const std::string& FileName, std::optional<int> Channel);
    // Files dropped on the window (delivered through OnDropFiles); what the
    // tab does not take only beeps.
    void DropFiles(const std::vector<std::string>& Files);
    void PasteBtnClick(TObject* Sender);
    // The filter's result becomes the source of the next filter run.
    void UseResultButtonClick(TObject* Sender);
    // A double click on a preview: its picture in the bitmap view, its sound
    // in the spectrum view, a beep for an empty preview.
    void ShowInView(TSignalBase* Signal);

    // Handing a result to other programs (the Ext.App buttons of every tab share one handler).
    void InvFourieExtAppBitBtnClick(TObject* Sender);
    void FourieCopyBitBtnClick(TObject* Sender);

    // Batch processing: the batch dialog for the active tab; the plan of a
    // list of files (result names, passes, files to skip); one planned file
    // converted and saved, never asking for a source or a channel; the whole
    // plan, with Starting told each file's index before it runs and saying
    // whether it may. A run ends early when the user stops it.
    void BatchBtnClick(TObject* Sender);
    std::vector<TBatchEntry> PlanBatch(const std::vector<std::string>& Files, const TBatchPlace& Place = {});
    TBatchOutcome BatchItem(const TBatchEntry& Entry);
    std::vector<TBatchOutcome> RunBatch(const std::vector<TBatchEntry>& Plan,
                                        const std::function<bool(int)>& Starting = {});
    // A plan may run unless its results clash, which is refused with a
    // message, or the user answers No to overwriting existing files.
    bool BatchMayRun(const std::vector<TBatchEntry>& Plan);
    // The list planned and checked first; no run when it may not.
    std::optional<TBatchRun> RunCheckedBatch(const std::vector<std::string>& Files,
                                             const std::function<bool(int)>& Starting = {});

    // Saving and playing results. Play toggles the playback, which starts
    // where a click in the sound preview put it, or plays the span a drag there selected.
    void SaveBtnClick(TObject* Sender);
    void PlayBtnClick(TObject* Sender);
    // The end of playback of the result.
    void PlaybackDone();
    TResultPlayback Playback{*this};

    // The previews zoom and pan; Zoom in, Zoom out and Fit act on the preview
    // the mouse was over last (the result's at first).
    TPreviewZoom SrcZoom{SrcImage};
    TPreviewZoom ResZoom{ResImage};
    void ZoomIn();
    void ZoomOut();
    void FitView();

    // The Stereo tab.
    void LeftBrowseBtnClick(TObject* Sender);
    void RightBrowseBtnClick(TObject* Sender);
    void LeftButtonClick(TObject* Sender);
    void RightButtonClick(TObject* Sender);
    void HandOverResult();

    // The coefficient curves: table into curve, clicks on the graph, files.
    void ApplyButtonClick(TObject* Sender);
    void MorphGraphImageMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MorphLoadBtnClick(TObject* Sender);
    void MorphSaveBtnClick(TObject* Sender);
    void FiltProfApplyBtnClick(TObject* Sender);
    void FiltProfileImageMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FileEnvLoadButtonClick(TObject* Sender);
    void FileEnvSaveButtonClick(TObject* Sender);

private:
    // The form description: every control with its parent, caption, hint,
    // default and items, in layout order.
    void DescribeForm();
    void DescribeLayout();
    void DescribeAxes();
    void DescribeCommonButtons();
    void DescribeDialogs();
    // Attaches the handlers to the controls' events.
    void WireHandlers();
    // The handlers of every tab's own controls, and the buttons that the tab
    // table puts on the tabs, which run their action.
    void WireTabs();
    void TabButtonClick(TTabAction Action, TObject* Sender);
    // The menu bar's entries with their captions and keys, and what each runs.
    void DescribeMenu();
    void WireActions();
    // Brings controls whose restored state runs no handler in line with it.
    void AlignRestoredControls();
    void WireCurveHandlers();
    // Curve file dialogs: a curve loaded from the chosen file, or saved to it.
    void LoadCurve(MorphCoeffs& Curve);
    void SaveCurve(const MorphCoeffs& Curve);
    // Stops the result's playback and releases conversion, source and result.
    void ReleaseSignals();
    // The stored value of each settings group's control as the form describes it.
    std::map<const TControl*, std::string> DefaultValues;
    // The load sequence with Fill reading the new source; Name is shown for it.
    TLoadOutcome LoadSourceWith(const std::string& Name, const std::function<bool()>& Fill);
    // The second picture of the pair just loaded, shown on its own page; the
    // source must be a pair.
    TLoadOutcome LoadSecondPicture(const std::string& Path);
    // The previews' mouse: zoom and pan, and in a sound result's preview the
    // start and the span of playback.
    void WirePreviews();
    TPreviewZoom* m_zoomTarget = &ResZoom;
    // A press in a sound result's preview: where, at which frame, and whether it moved.
    struct TSoundPress {
        int X;
        long Frame;
        bool Dragged = false;
    };
    std::optional<TSoundPress> m_soundPress;
};

// The main window, set at start-up.
extern TForm1* Form1;
