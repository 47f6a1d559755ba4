// The main window's construction, its tab-change rules, resizing and closing.
#include "ui/tlmain.h"

#include "core/Assert.h"
#include "signals/StereoWaveSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "ui/Channel.h"
#include "ui/ResultPlayback.h"
#include "ui/SignalFacts.h"
#include "ui/TAboutForm.h"
#include "ui/tlExtApp.h"

#include <initializer_list>
#include <span>

namespace {

// False for null, as both casts then give null. Stereo is excluded by a test of its own, so a
// stereo sound that also passes as a WaveSignal does not count as mono.
bool IsMonoSound(TSignalBase* signal)
{
    return dynamic_cast<WaveSignal*>(signal) && !dynamic_cast<StereoWaveSignal*>(signal);
}

} // namespace

// The order matters: the controls are described before the curve views and handlers that use them,
// and each curve is made before the view that is given a reference to it.
TForm1::TForm1(TSettings* settings) : Settings(settings)
{
    DescribeForm();
    MorphCurve = std::make_unique<MorphCoeffs>(11, 0.5);
    ProfileCurve = std::make_unique<MorphCoeffs>(100, 1.0);
    MorphCurveView = std::make_unique<TCurveView>(*MorphCurve, MorphGraphImage, MorphCoeffGrid);
    ProfileCurveView = std::make_unique<TCurveView>(*ProfileCurve, FiltProfileImage, FiltProfileGrid);
    WireHandlers();
    WireActions();
    SetAcceptFiles(true);
    Composer.SetEdits(&LeftEdit, &RightEdit);
    PlaceAtFirstStart();
    // Must come before RestoreSettings; afterwards the values kept for ResetTab would be the
    // restored ones instead of the form's own.
    KeepDefaults();
    // The place restored here comes after PlaceAtFirstStart and so overrides it; without a store
    // the first-start place and the defaults stand.
    if (Settings) {
        RestoreSettings();
        RestoreWindowPlace();
    }
    ShowRecentFiles();
    AlignRestoredControls();
}

TForm1::~TForm1()
{
    ReleaseSignals();
    // The controls of the base sets outlive this part of the form; cut them
    // off it so that they do not reach back into it while they go.
    Panel1.SetParent(nullptr);
    Panel2.SetParent(nullptr);
}

std::string TForm1::ActiveCaption() const
{
    const TTabSheet* page = PageControl1.ActivePage();
    return page ? page->Caption() : std::string();
}

const TTab* TForm1::ActiveTab() const
{
    return FindTab(ActiveCaption());
}

// A caption that no page has leaves the active page as it is; of equal captions the first page is
// taken.
void TForm1::ShowTab(const std::string& Caption)
{
    for (int i = 0; i < PageControl1.PageCount(); ++i)
        if (PageControl1.Pages(i)->Caption() == Caption) {
            PageControl1.SetActivePage(PageControl1.Pages(i));
            return;
        }
}

TTabSheet& TForm1::Sheet(const std::string& Caption) const
{
    // TabNamed must return a reference into the table itself, since the distance from the table's
    // start is the page's index: the third row gives 2 and so TabSheets[2].
    return *TabSheets[static_cast<std::size_t>(&TabNamed(Caption) - Tabs().data())];
}

// The form stands for both the control sets and the window, as it derives from both. The curves
// are dereferenced, so the constructor must have made them first.
TConversionInputs TForm1::ConversionInputs()
{
    return {.Controls = *this, .Window = *this, .MorphCurve = *MorphCurve, .ProfileCurve = *ProfileCurve};
}

bool TForm1::ShowsWaitCursor() const
{
    return Cursor() == crHourGlass;
}

void TForm1::ShowWaitCursor(bool Wait)
{
    SetCursor(Wait ? crHourGlass : crDefault);
}

int TForm1::ConvolutionChannel(const std::string& path)
{
    return ChooseChannel(path, cuConvolutionWindow);
}

void TForm1::WireHandlers()
{
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    OnDropFiles = [this](TObject*, const std::vector<std::string>& files) { DropFiles(files); };
    PageControl1.OnChange = [this](TObject* s) { PageControl1Change(s); };
    LoadBtn.OnClick = [this](TObject* s) { LoadBtnClick(s); };
    BatchBtn.OnClick = [this](TObject* s) { BatchBtnClick(s); };
    RenderBtn.OnClick = [this](TObject* s) { RenderBtnClick(s); };
    SaveBtn.OnClick = [this](TObject* s) { SaveBtnClick(s); };
    PlayBtn.OnClick = [this](TObject* s) { PlayBtnClick(s); };
    LeftButton.OnClick = [this](TObject* s) { LeftButtonClick(s); };
    RightButton.OnClick = [this](TObject* s) { RightButtonClick(s); };
    WireTabs();
    SrcImage.OnDblClick = [this](TObject*) { ShowInView(ShownSource()); };
    ResImage.OnDblClick = [this](TObject*) { ShowInView(ShownResult()); };
    for (TImage* axis : {&SrcTimeAxis, &SrcFreqAxis, &ResTimeAxis, &ResFreqAxis})
        axis->OnResize = [this](TObject*) { DrawAxes(); };
    WirePreviews();
    LeftBrowseBtn.OnClick = [this](TObject* s) { LeftBrowseBtnClick(s); };
    RightBrowseBtn.OnClick = [this](TObject* s) { RightBrowseBtnClick(s); };
    ExitBtn.OnClick = [this](TObject* s) { ExitBtnClick(s); };
    StopBtn.OnClick = [this](TObject* s) { StopBtnClick(s); };
    AboutBtn.OnClick = [this](TObject* s) { AboutBtnClick(s); };
    SpeedButton1.OnClick = [this](TObject* s) { SpeedButton1Click(s); };

    WireCurveHandlers();
}

// Tabs and TabSheets are walked by the same index, so the pages must already exist in table order.
void TForm1::WireTabs()
{
    const std::span<const TTab> tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].Wire)
            tabs[i].Wire(*this, *this);
        for (const TTabButton& button : tabs[i].Buttons) {
            TControl* control = FindControl(*TabSheets[i], button.Name);
            // A button named in the table but absent from its page is a mistake in the form's
            // description, caught here at start-up.
            TL_ASSERT(control);
            // The handler carries the action, so buttons with the same action on different tabs
            // end in the same case of TabButtonClick.
            control->OnClick = [this, action = button.Action](TObject* s) { TabButtonClick(action, s); };
        }
    }
}

std::vector<TButton*> TForm1::TabButtons(TTabAction Action) const
{
    std::vector<TButton*> buttons;
    const std::span<const TTab> tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        for (const TTabButton& button : tabs[i].Buttons)
            if (button.Action == Action)
                buttons.push_back(dynamic_cast<TButton*>(FindControl(*TabSheets[i], button.Name)));
    return buttons;
}

void TForm1::TabButtonClick(TTabAction Action, TObject* Sender)
{
    switch (Action) {
    case taCopy:
        FourieCopyBitBtnClick(Sender);
        break;
    case taExtApp:
        InvFourieExtAppBitBtnClick(Sender);
        break;
    case taPaste:
        PasteBtnClick(Sender);
        break;
    case taUseResult:
        UseResultButtonClick(Sender);
        break;
    }
}

void TForm1::AlignRestoredControls()
{
    // The null sender is fine because the handler ignores it; the call only brings the hint in
    // line with the restored button.
    SpeedButton1Click(nullptr);
    // Goes through every tab, not just the active one, since settings were restored for controls
    // on hidden pages too.
    for (const TTab& tab : Tabs())
        if (tab.OnRestored)
            tab.OnRestored(*this);
}

void TForm1::FormActivate(TObject* Sender)
{
    // Applies the tab rules again on activation, which also covers a tab made active by ShowTab
    // without its page-change handler.
    PageControl1Change(Sender);
}

// Sets the buttons by the active tab's rules. Convert is enabled for a tab that needs no source or
// takes the held one. Otherwise an enabled Convert stays so only while some source is held, and a
// disabled one is left disabled.
void TForm1::PageControl1Change(TObject*)
{
    const TTab* tab = ActiveTab();
    const bool withoutSource = tab && tab->Source == skNone;
    ShowTabSignals();
    // A source of the tab's kind is taken over at Convert, as if loaded again;
    // with another kind Convert asks for a source.
    if (withoutSource || ShownSource())
        RenderBtn.SetEnabled(true);
    else if (RenderBtn.Enabled())
        RenderBtn.SetEnabled(SourceSignal != nullptr);
    LoadBtn.SetEnabled(!withoutSource);
    if (tab && tab->OnShown)
        tab->OnShown(*this);
    EnableResultButtons();
    // Only where the tab's conversion and the batch itself exist.
    BatchBtn.SetEnabled(tab && tab->Batch && tab->Make && BatchBtn.OnClick);
    ShowStatus();
}

void TForm1::EnableHandOverButtons()
{
    const TTab* tab = ActiveTab();
    // The tests run left to right: IsMonoSound is false for null, so HoldsData is reached only
    // with a real sound. A composed tab is ruled out before the result is looked at.
    const bool handOver = !(tab && tab->Composed) && IsMonoSound(ShownResult()) && HoldsData(ShownResult());
    LeftButton.SetEnabled(handOver);
    RightButton.SetEnabled(handOver);
}

void TForm1::FormResize(TObject*)
{
    Panel1.SetWidth(ClientWidth() - Panel2.Width());
    // The previews share what the status line leaves.
    const int previews = ClientHeight() - StatusLine.Height();
    // Half each, less 2 pixels: a client height of 750 with a status line of 50 leaves 700, so
    // each preview gets 348 and 4 pixels remain.
    SrcPageControl.SetHeight(previews / 2 - 2);
    ResPageControl.SetHeight(previews / 2 - 2);
}

void TForm1::SpeedButton1Click(TObject*)
{
    SpeedButton1.SetHint(std::string(SpeedButton1.Down() ? "White" : "Black") +
                         " colour corresponds to the highest sound intensity");
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose)
{
    // Answering No sets CanClose to false, which keeps the window open.
    CanClose = Application->AskYesNo("Are you sure you want to close the program?", "Tonalux");
}

// The destructor releases the signals once more, which does no harm because resetting an empty
// pointer does nothing.
void TForm1::FormClose(TObject*, TCloseAction&)
{
    ReleaseSignals();
    if (ExtAppForm)
        ExtAppForm->KeepEditedFiles();
}

void TForm1::ExitBtnClick(TObject*)
{
    // The settings are written after Close returns, so the form and its controls must still exist
    // then.
    Close();
    if (Settings) {
        WriteSettings();
        WriteWindowPlace();
    }
}

void TForm1::AboutBtnClick(TObject*)
{
    if (AboutForm)
        AboutForm->Show();
}

// Playback stops first because it plays the result, and the conversion goes before the source and
// the result it refers to. Another order would leave one of them referring to a deleted signal.
void TForm1::ReleaseSignals()
{
    StopResultPlayback(*this);
    Processor.reset();
    SourceSignal.reset();
    ResultSignal.reset();
}
