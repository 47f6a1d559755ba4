// The form description of the main window: every control with its parent,
// caption, hint, default and items, each tab in rows of label and control.
#include "ui/tlmain.h"

#include "signals/SoundFiles.h"
#include "toolkit/FormDescription.h"
#include "ui/EnvelopeDialogs.h"

#include <initializer_list>
#include <span>

// The order matters: DescribeLayout creates the TabSheets that the loop hands to the tabs, and
// Panel3, on which DescribeCommonButtons puts its controls.
void TForm1::DescribeForm()
{
    SetName("Form1");
    SetCaption("Tonalux 3.10.1");
    // The starting size is also the smallest size allowed by Constraints.
    SetBounds(0, 0, MainMinWidth, MainMinHeight);
    Constraints = {MainMinWidth, MainMinHeight};
    DescribeLayout();
    const std::span<const TTab> tabs = Tabs();
    // The same index serves both lists because DescribeLayout adds one sheet per tab in the order
    // of Tabs().
    for (std::size_t i = 0; i < tabs.size(); ++i)
        tabs[i].Describe(*this, TabSheets[i].get());
    DescribeCommonButtons();
    DescribeDialogs();
    DescribeMenu();
}

void TForm1::DescribeLayout()
{
    // Across the whole window under both panels, so that a line with a note fits.
    Place(StatusLine, "StatusLine", this).SetAlign(alBottom);
    // Both lines always show: a long name is cut in its middle, whole in the hint.
    StatusLine.SetEllipsisPosition(epPathEllipsis);
    StatusLine.SetBounds(0, Height() - StatusLineHeight, Width(), StatusLineHeight);
    Place(Panel1, "Panel1", this).SetAlign(alLeft);
    // Panel2 gets ControlsWidth, so at the minimum window width the two panels fill it exactly.
    Panel1.SetWidth(MainMinWidth - ControlsWidth);
    Place(SrcPageControl, "SrcPageControl", &Panel1).SetAlign(alTop);
    SrcPageControl.SetHeight(216);
    Place(ResPageControl, "ResPageControl", &Panel1).SetAlign(alBottom);
    ResPageControl.SetHeight(223);
    struct Preview {
        TTabSheet& page;
        const char* pageName;
        TImage& image;
        const char* imageName;
        TPageControl& owner;
    };
    // The rows hold references to the form's own members, so the loop sets up the real controls
    // and not copies. A new preview page needs a row here.
    for (const Preview& p : {Preview{SrcTabSheetOne, "SrcTabSheetOne", SrcImage, "SrcImage", SrcPageControl},
                             Preview{SrcTabSheetTwo, "SrcTabSheetTwo", SrcImageTwo, "SrcImageTwo", SrcPageControl},
                             Preview{ResTabSheetOne, "ResTabSheetOne", ResImage, "ResImage", ResPageControl},
                             Preview{ResTabSheetTwo, "ResTabSheetTwo", ResImageTwo, "ResImageTwo", ResPageControl}}) {
        // The pages have no visible tabs, so the user cannot switch them by a tab; code does, as
        // LoadSecondPicture does with SrcTabSheetTwo.
        Place(p.page, p.pageName, &p.owner).SetTabVisible(false);
        Place(p.image, p.imageName, &p.page).SetAlign(alClient);
        // Both heights leave 28 of their page control: 216 - 188 for the source and 223 - 195 for
        // the result. A change to either page control height needs the matching change here.
        p.image.SetBounds(0, 0, 313, &p.owner == &SrcPageControl ? 188 : 195);
        p.image.SetStretch(true);
    }
    // Must follow the loop above, since it takes the space for the axes from the image sizes set
    // there.
    DescribeAxes();
    SrcPageControl.SetActivePage(&SrcTabSheetOne);
    ResPageControl.SetActivePage(&ResTabSheetOne);

    Place(Panel2, "Panel2", this).SetAlign(alRight);
    Panel2.SetWidth(ControlsWidth);
    Place(PageControl1, "PageControl1", &Panel2).SetAlign(alClient);
    for (const TTab& tab : Tabs()) {
        // The sheets are owned through pointers, so a sheet keeps its address when the vector
        // grows and the parent links made by Place stay valid.
        TabSheets.push_back(std::make_unique<TTabSheet>());
        Place(*TabSheets.back(), tab.SheetName, &PageControl1).SetCaption(tab.Caption);
    }
    // The sheet is looked up by name, so this has to come after the loop that creates the sheets.
    PageControl1.SetActivePage(&Sheet("Inverse Fourie"));

    Place(Panel3, "Panel3", &Panel2).SetAlign(alBottom);
    Panel3.SetHeight(109);
}

void TForm1::DescribeAxes()
{
    struct Axes {
        TTabSheet& page;
        TImage& image;
        TImage& time;
        const char* timeName;
        TImage& frequency;
        const char* frequencyName;
    };
    // Only the first page of each side has axes; the pages for a second picture keep their full
    // image height.
    for (const Axes& a : {Axes{SrcTabSheetOne, SrcImage, SrcTimeAxis, "SrcTimeAxis", SrcFreqAxis, "SrcFreqAxis"},
                          Axes{ResTabSheetOne, ResImage, ResTimeAxis, "ResTimeAxis", ResFreqAxis, "ResFreqAxis"}}) {
        // The image gives up the height of the time axis, which then starts where the image ends.
        // The source image goes from 188 to 188 - TimeAxisHeight.
        const int height = a.image.Height() - TimeAxisHeight;
        a.image.SetHeight(height);
        Place(a.time, a.timeName, &a.page).SetAlign(alBottom);
        a.time.SetBounds(0, height, a.image.Width(), TimeAxisHeight);
        Place(a.frequency, a.frequencyName, &a.page).SetAlign(alLeft);
        a.frequency.SetBounds(0, 0, FreqAxisWidth, height);
        // The frequency axis is laid out but starts hidden.
        a.frequency.SetVisible(false);
    }
}

void TForm1::DescribeCommonButtons()
{
    struct Button {
        TButton& button;
        const char* name;
        const char* caption;
        const char* hint;
        bool enabled;
    };
    // Convert, Save, L and R start disabled as there is no source or result yet; LoadSourceWith
    // turns Convert on. The flags also hold back the shortcuts, which go through ClickIfEnabled.
    for (const Button& b :
         {Button{LoadBtn, "LoadBtn", "&Load", "Click to load source data", true},
          Button{BatchBtn, "BatchBtn", "&Batch", "Click to process data batch", true},
          Button{RenderBtn, "RenderBtn", "&Convert", "Click to start conversion", false},
          Button{SaveBtn, "SaveBtn", "&Save", "Save the result of conversion", false},
          Button{LeftButton, "LeftButton", "L", "Click to use the result in the left channel", false},
          Button{RightButton, "RightButton", "R", "Click to use the result in the right channel", false}}) {
        AddButton(b.button, b.name, &Panel3, b.caption);
        ShowHintText(b.button, b.hint);
        b.button.SetEnabled(b.enabled);
    }
    // Plain Enter therefore presses Load, while Ctrl+Enter is bound to Convert in BindKeys.
    LoadBtn.SetDefault(true);
    DescribeCommonControls(&Panel3);
    Place(ProgressPanel, "ProgressPanel", &Panel3).SetAlign(alBottom);
    ProgressPanel.SetHeight(25);
    ProgressBar1.SetParent(&ProgressPanel);
    ProgressBar1.SetAlign(alClient);
    AddButton(StopBtn, "StopBtn", &ProgressPanel, "Stop").SetAlign(alRight);
    StopBtn.SetWidth(60);
    ShowHintText(StopBtn, "Stop the conversion (Esc)");
    StopBtn.SetEnabled(false);
    // Stop has to take clicks while a conversion keeps the window busy, or it could not interrupt
    // one.
    StopBtn.SetRespondsWhileBusy(true);
    AddCheckBox(AutoPlayCheckBox, "AutoPlayCheckBox", &Panel3, "Autoplay", false);
    AddCheckBox(LoopCheckBox, "LoopCheckBox", &Panel3, "Loop", false);
    ShowHintText(LoopCheckBox, "Play repeats the sound, or the part selected in its preview, until stopped");
    AddButton(PlayBtn, "PlayBtn", &Panel3, "&Play");
    ShowHintText(PlayBtn, "Play the sound created");
    // While Play is disabled, the space bar shortcut does nothing either.
    PlayBtn.SetEnabled(false);
    AddButton(AboutBtn, "AboutBtn", &Panel3, "Help/Update");
    ShowHintText(AboutBtn, "This is Tonalux");
    AddButton(ExitBtn, "ExitBtn", &Panel3, "E&xit");
    ShowHintText(ExitBtn, "Good bye");
}

void TForm1::DescribeDialogs()
{
    OpenDialog1.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist;
    SaveDialog1.Options = ofOverwritePrompt | ofHideReadOnly | ofPathMustExist;
    OpenDialog2.Filter = "Sound files|" + SoundFilePattern();
    OpenDialog2.DefaultExt = "wav";
    OpenDialog2.Options = ofPathMustExist | ofFileMustExist;
    DescribeEnvelopeOpenDialog(OpenDialog3);
    DescribeEnvelopeSaveDialog(CurveSaveDialog);
    // The dialogs keep pointers to entries of DialogFolders, so those entries must stay in place
    // for as long as the dialogs use them.
    OpenDialog1.Folder = &DialogFolders["Sources"];
    SaveDialog1.Folder = &DialogFolders["Results"];
    OpenDialog2.Folder = &DialogFolders["Channels"];
    OpenDialog3.Folder = &DialogFolders["Curves"];
    // Loading and saving curves point to the same entry and so share one folder.
    CurveSaveDialog.Folder = OpenDialog3.Folder;
    ConvOpenDialog.Folder = &DialogFolders["Convolution"];
}
