// Undo and redo of the steps that change the main window's source or result.
#include "ui/tlmain.h"

#include "proc/convolution/ConvProc.h"
#include "signals/DblPictureSignal.h"
#include "ui/ResultPlayback.h"
#include "ui/WindowStep.h"

namespace {

// A signal to show from kept: on the preview, and on the second one for a pair.
std::unique_ptr<TSignalBase> Shown(const std::shared_ptr<const TSignalBase>& kept, TImage& first, TImage& second)
{
    // A state kept without this signal restores to none, so the member ends up empty as it was.
    if (!kept)
        return nullptr;
    const bool pair = dynamic_cast<const DblPictureSignal*>(kept.get()) != nullptr;
    return kept->Copy(first.Canvas(), pair ? second.Canvas() : nullptr);
}

bool Same(const std::shared_ptr<const TSignalBase>& kept, const TSignalBase* live)
{
    // Two missing signals are the same and one missing is a difference; SameData is reached only
    // with both present.
    if (!kept || !live)
        return !kept && !live;
    return kept->SameData(*live);
}

} // namespace

TWindowStep::TWindowStep(TForm1& Form, std::string What) : m_form(Form), m_what(std::move(What))
{
    m_form.History.Open([this] { return m_form.CaptureState(); });
}

TWindowStep::~TWindowStep()
{
    // The step counts as a change only if the window no longer holds the state from before it.
    m_form.History.Close([this](const TUndoState& before) { return !m_form.Holds(before); }, m_what);
    m_form.ShowStatus();
}

TUndoState TForm1::CaptureState()
{
    TUndoState state;
    state.Source = History.Freeze(SourceSignal.get());
    state.Result = History.Freeze(ResultSignal.get());
    state.SourceName = SourceName;
    state.ResultNote = ResultNote;
    state.DoneNote = DoneNote;
    state.ResultTab = ResultTab;
    state.Tab = ActiveCaption();
    state.ConvertEnabled = RenderBtn.Enabled();
    state.SecondSourcePage = SrcPageControl.ActivePage() == &SrcTabSheetTwo;
    return state;
}

bool TForm1::Holds(const TUndoState& State)
{
    // The notes, the active tab, the Convert button and the source page are captured but not
    // compared, so a change in those alone does not make a step.
    return Same(State.Source, SourceSignal.get()) && Same(State.Result, ResultSignal.get()) &&
        State.SourceName == SourceName && State.ResultTab == ResultTab;
}

void TForm1::RestoreState(const TUndoState& State)
{
    // The present signals go before the copies are made, since the copies take over the same
    // preview images.
    ReleaseSignals();
    SourceSignal = Shown(State.Source, SrcImage, SrcImageTwo);
    ResultSignal = Shown(State.Result, ResImage, ResImageTwo);
    SourceName = State.SourceName;
    ResultNote = State.ResultNote;
    DoneNote = State.DoneNote;
    ResultTab = State.ResultTab;
    ShowTab(State.Tab);
    // The conversion over the signals, as the tab they were made on had it.
    const TTab* made = FindTab(ResultTab);
    // The conversion belongs to the tab the result was made on, which may differ from the tab
    // shown. Without a result, or for a composed tab, none is created.
    if (ResultSignal && made && !made->Composed)
        Processor = CreateConversionFor(ResultTab, SourceSignal.get(), ResultSignal.get(), ConversionInputs());
    if (auto* conv = dynamic_cast<ConvProc*>(Processor.get()); conv && !ConvolutionWindowLabel.Text().empty())
        conv->LoadWindow(ConvolutionWindowLabel.Text());
    RenderBtn.SetEnabled(State.ConvertEnabled);
    // Called by hand once signals, notes and conversion are in place, so that the tab is arranged
    // for the restored state; the source page is chosen after it.
    PageControl1Change(nullptr);
    if (SrcTabSheetTwo.TabVisible())
        SrcPageControl.SetActivePage(State.SecondSourcePage ? &SrcTabSheetTwo : &SrcTabSheetOne);
}

void TForm1::Undo()
{
    // The present state is captured before RestoreState releases the signals, and History receives
    // it in exchange for the earlier one.
    if (History.CanUndo())
        RestoreState(History.Undo(CaptureState()));
}

void TForm1::Redo()
{
    if (History.CanRedo())
        RestoreState(History.Redo(CaptureState()));
}
