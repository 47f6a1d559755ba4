// The form description of the main window: every control with its parent,
// caption, hint, default and items, each tab in rows of label and control.
#include "ui/tlmain.h"

#include "proc/SizeItems.h"
#include "toolkit/FormDescription.h"

#include <initializer_list>

namespace {

TComboBox& AddList(TComboBox& list, const char* name, TControl* parent, std::initializer_list<const char*> items,
                   TComboBoxStyle style = csDropDownList)
{
    Place(list, name, parent).SetStyle(style);
    for (const char* item : items)
        list.Items().Add(item);
    return list;
}

TRadioGroup& AddRadioGroup(TRadioGroup& group, const char* name, TControl* parent, const char* caption,
                           std::initializer_list<const char*> items, int index)
{
    Place(group, name, parent).SetCaption(caption);
    for (const char* item : items)
        group.Items().Add(item);
    group.SetItemIndex(index);
    return group;
}

TTrackBar& AddTrackBar(TTrackBar& bar, const char* name, TControl* parent, int min, int max, int position)
{
    Place(bar, name, parent);
    bar.SetMin(min);
    bar.SetMax(max);
    bar.SetPosition(position);
    return bar;
}

TImage& AddGraph(TImage& image, const char* name, TControl* parent, int width, int height)
{
    Place(image, name, parent).SetBounds(0, 0, width, height);
    image.SetCursor(crCross);
    return image;
}

// The two-column table of a coefficient curve of points values.
void AddCurveGrid(TStringGrid& grid, const char* name, TControl* parent, int points)
{
    Place(grid, name, parent);
    grid.SetColCount(2);
    grid.SetRowCount(points + 1);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetDefaultColWidth(50);
    grid.SetEditing(true);
}

const std::initializer_list<const char*> kLongBlockSizes = {
    "64", "128", "256", "512", "1024", "2048", "4096", "8192", "16384", "32768", "65536", "100000", "200000", "400000"};
const char* const kEmptyDuration = "          ---             ";
const char* const kApplyHint = "Transfer values from table";

} // namespace

void TForm1::DescribeForm()
{
    SetName("Form1");
    SetCaption("Tonalux 3.10.1");
    SetBounds(0, 0, 584, 475);
    DescribeLayout();
    DescribeFourieControls(&FourieTabSheet);
    Place(FourieCopyBitBtn, "FourieCopyBitBtn", &FourieTabSheet).SetCaption("Copy");
    Place(FourieExtAppBitBtn, "FourieExtAppBitBtn", &FourieTabSheet).SetCaption("Ext.App");
    DescribeInvFourieControls(&InvFourieTabSheet);
    Place(PasteBtn, "PasteBtn", &InvFourieTabSheet).SetCaption("Paste");
    Place(InvFourieCopyBitBtn, "InvFourieCopyBitBtn", &InvFourieTabSheet).SetCaption("Copy");
    InvFourieCopyBitBtn.SetVisible(false);
    Place(InvFourieExtAppBitBtn, "InvFourieExtAppBitBtn", &InvFourieTabSheet).SetCaption("Ext.App");
    DescribeMusicalTab();
    DescribeStereoTab();
    DescribeFilterTab();
    DescribeThreadsTab();
    DescribeVibrationsTab();
    DescribeMorphTab();
    DescribeConvTab();
    DescribeModelsTab();
    DescribePhysModelsTab();
    DescribeShuffleTab();
    DescribeEnvelopesTab();
    DescribeInvEnvelopesTab();
    for (TBitBtn* copyOrExtApp : {&FourieCopyBitBtn, &FourieExtAppBitBtn, &InvFourieExtAppBitBtn, &MusicalExtAppBitBtn})
        copyOrExtApp->SetEnabled(false);
    InvFourieCopyBitBtn.SetEnabled(false);
    DescribeCommonButtons();
    DescribeDialogs();
}

void TForm1::DescribeLayout()
{
    Place(Panel1, "Panel1", this).SetAlign(alLeft);
    Panel1.SetWidth(321);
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
    for (const Preview& p : {Preview{SrcTabSheetOne, "SrcTabSheetOne", SrcImage, "SrcImage", SrcPageControl},
                             Preview{SrcTabSheetTwo, "SrcTabSheetTwo", SrcImageTwo, "SrcImageTwo", SrcPageControl},
                             Preview{ResTabSheetOne, "ResTabSheetOne", ResImage, "ResImage", ResPageControl},
                             Preview{ResTabSheetTwo, "ResTabSheetTwo", ResImageTwo, "ResImageTwo", ResPageControl}}) {
        Place(p.page, p.pageName, &p.owner).SetTabVisible(false);
        Place(p.image, p.imageName, &p.page).SetAlign(alClient);
        p.image.SetBounds(0, 0, 313, &p.owner == &SrcPageControl ? 188 : 195);
        p.image.SetStretch(true);
    }
    SrcPageControl.SetActivePage(&SrcTabSheetOne);
    ResPageControl.SetActivePage(&ResTabSheetOne);

    Place(Panel2, "Panel2", this).SetAlign(alRight);
    Panel2.SetWidth(255);
    Place(PageControl1, "PageControl1", &Panel2).SetAlign(alClient);
    struct Tab {
        TTabSheet& page;
        const char* name;
        const char* caption;
    };
    for (const Tab& t : {Tab{FourieTabSheet, "FourieTabSheet", "Fourie"},
                         Tab{InvFourieTabSheet, "InvFourieTabSheet", "Inverse Fourie"},
                         Tab{MusicalTabSheet, "MusicalTabSheet", "Musical"},
                         Tab{StereoTabSheet, "StereoTabSheet", "Stereo"},
                         Tab{FilterTabSheet, "FilterTabSheet", "Filters"},
                         Tab{ThreadTabSheet, "ThreadTabSheet", "Threads"},
                         Tab{VibTabSheet, "VibTabSheet", "Vibrations"},
                         Tab{MorphTabSheet, "MorphTabSheet", "Morphing"},
                         Tab{ConvTabSheet, "ConvTabSheet", "Convolution"},
                         Tab{ModelSheet, "ModelSheet", "Models"},
                         Tab{PhysModTabSheet, "PhysModTabSheet", "Physical Models"},
                         Tab{ShuffleTabSheet, "ShuffleTabSheet", "Shuffle"},
                         Tab{EnvTabSheet, "EnvTabSheet", "Envelopes"},
                         Tab{InvEnvTabSheet, "InvEnvTabSheet", "Inverse Envelopes"}})
        Place(t.page, t.name, &PageControl1).SetCaption(t.caption);
    PageControl1.SetActivePage(&InvFourieTabSheet);

    Place(Panel3, "Panel3", &Panel2).SetAlign(alBottom);
    Panel3.SetHeight(143);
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
    for (const Button& b : {Button{LoadBtn, "LoadBtn", "&Load", "Click to load source data", true},
                            Button{BatchBtn, "BatchBtn", "&Batch", "Click to process data batch", true},
                            Button{RenderBtn, "RenderBtn", "&Convert", "Click to start conversion", false},
                            Button{SaveBtn, "SaveBtn", "&Save", "Save the result of conversion", false},
                            Button{LeftButton, "LeftButton", "L", "Click to use the result in the left channel", false},
                            Button{RightButton, "RightButton", "R", "Click to use the result in the right channel",
                                   false}}) {
        AddButton(b.button, b.name, &Panel3, b.caption);
        ShowHintText(b.button, b.hint);
        b.button.SetEnabled(b.enabled);
    }
    LoadBtn.SetDefault(true);
    DescribeCommonControls(&Panel3);
    AddCheckBox(AutoPlayCheckBox, "AutoPlayCheckBox", &Panel3, "Autoplay", false);
    AddButton(PlayBtn, "PlayBtn", &Panel3, "&Play");
    ShowHintText(PlayBtn, "Play the sound created");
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
    OpenDialog2.Filter = "Sound files (*.wav)|*.wav";
    OpenDialog2.DefaultExt = "wav";
    OpenDialog2.Options = ofPathMustExist | ofFileMustExist;
    OpenDialog3.Filter = "Envelope files (*.env)|*.env";
    OpenDialog3.DefaultExt = "env";
    OpenDialog3.Options = ofPathMustExist | ofFileMustExist;
    ConvOpenDialog.Title = "Convolution window - short sound";
    ConvOpenDialog.Filter = "Wave files (short ones required)|*.wav";
    ConvOpenDialog.DefaultExt = "wav";
    ConvOpenDialog.Options = ofPathMustExist | ofFileMustExist | ofNoChangeDir;
}

void TForm1::DescribeMusicalTab()
{
    TTabSheet* tab = &MusicalTabSheet;
    AddLabel(MusicalSamplingLabel, "MusicalSamplingLabel", tab, "Sampling, Hz");
    AddEdit(MusicalSampling, "MusicalSampling", tab, "44100");
    AddLabel(MusicalRangeLabel, "MusicalRangeLabel", tab, "Range, dB");
    AddEdit(MusicalRange, "MusicalRange", tab, "60");
    AddSpinner(UpDown6, "UpDown6", tab, MusicalRange, 10, 100, 10, 60);
    AddLabel(MusicalLowestLabel, "MusicalLowestLabel", tab, "Lowest, Hz");
    AddEdit(MusicalLowest, "MusicalLowest", tab, "55");
    AddLabel(MusicalPackLabel, "MusicalPackLabel", tab, "Block size");
    AddEdit(MusicalPack, "MusicalPack", tab, "1024");
    AddLabel(MusicalPixelsLabel, "MusicalPixelsLabel", tab, "Pixels per octave");
    AddList(MusicalPixels, "MusicalPixels", tab, {"6", "12", "24", "48"});
    AddCheckBox(MusicalLog, "MusicalLog", tab, "L&og", true);
    AddButton(MusicalPasteBtn, "MusicalPasteBtn", tab, "Paste");
    AddButton(MusicalExtAppBitBtn, "MusicalExtAppBitBtn", tab, "Ext.App");
}

void TForm1::DescribeStereoTab()
{
    TTabSheet* tab = &StereoTabSheet;
    AddLabel(LeftLabel, "LeftLabel", tab, "Left channel");
    ShowHintText(AddEdit(LeftEdit, "LeftEdit", tab, ""), "Left channel wave file name");
    ShowHintText(AddButton(LeftBrowseBtn, "LeftBrowseBtn", tab, "Browse"), "Browse for left channel sound");
    AddLabel(RightLabel, "RightLabel", tab, "Right channel");
    ShowHintText(AddEdit(RightEdit, "RightEdit", tab, ""), "Right channel wave file name");
    ShowHintText(AddButton(RightBrowseBtn, "RightBrowseBtn", tab, "Browse"), "Browse for right channel sound");
    AddRadioGroup(ModeRadio, "ModeRadio", tab, "The shorter sound", {"Loop", "Add silence"}, 0);
    ShowHintText(ModeRadio, "If the sounds are of different lengths,...");
    const char* pauseHint = "Maximum random pauses to be inserted between looping short sounds";
    ShowHintText(AddLabel(PauseLabel, "PauseLabel", tab, "Random rest, s"), pauseHint);
    ShowHintText(AddEdit(PauseEdit, "PauseEdit", tab, "0"), pauseHint);
}

void TForm1::DescribeFilterTab()
{
    Place(FiltersPageControl, "FiltersPageControl", &FilterTabSheet).SetAlign(alClient);

    TTabSheet* smooth = &Place(SmoothTabSheet, "SmoothTabSheet", &FiltersPageControl);
    SmoothTabSheet.SetCaption("Smooth");
    Place(SmoothOriginalGroup, "SmoothOriginalGroup", smooth).SetCaption("Original value");
    AddLabel(FrontSmooth1Label, "FrontSmooth1Label", &SmoothOriginalGroup, "&Front smoothing");
    AddEdit(FrontSmoothEdit1, "FrontSmoothEdit1", &SmoothOriginalGroup, "0.1");
    AddLabel(BackSmooth1Label, "BackSmooth1Label", &SmoothOriginalGroup, "&Rear smoothing");
    AddEdit(BackSmoothEdit1, "BackSmoothEdit1", &SmoothOriginalGroup, "0.9");
    Place(SmoothFinalGroup, "SmoothFinalGroup", smooth).SetCaption("Final value");
    AddLabel(FrontSmooth2Label, "FrontSmooth2Label", &SmoothFinalGroup, "&Front smoothing");
    AddEdit(FrontSmoothEdit2, "FrontSmoothEdit2", &SmoothFinalGroup, "0.1");
    AddLabel(BackSmooth2Label, "BackSmooth2Label", &SmoothFinalGroup, "&Rear smoothing");
    AddEdit(BackSmoothEdit2, "BackSmoothEdit2", &SmoothFinalGroup, "0.9");
    AddRadioGroup(FiltSmoothDir, "FiltSmoothDir", smooth, "Smoothing Direction", {"Time", "Frequency"}, 0);
    AddCheckBox(SmoothFilterSynchroCheck, "SmoothFilterSynchroCheck", smooth, "Synchro", true);
    ShowHintText(SmoothFilterSynchroCheck, "Check to synch original and final values changes.");

    TTabSheet* median = &Place(MedianTabSheet, "MedianTabSheet", &FiltersPageControl);
    MedianTabSheet.SetCaption("Median");
    AddLabel(FiltMedianXLabel, "FiltMedianXLabel", median, "X &window");
    AddEdit(FiltMedianXEdit, "FiltMedianXEdit", median, "7");
    AddSpinner(UpDown1, "UpDown1", median, FiltMedianXEdit, 1, 25, 1, 7);
    AddLabel(FiltMedianYLabel, "FiltMedianYLabel", median, "&Y window");
    AddEdit(FiltMedianYEdit, "FiltMedianYEdit", median, "1");
    AddSpinner(UpDown2, "UpDown2", median, FiltMedianYEdit, 1, 25, 1, 1);

    TTabSheet* echo = &Place(EchoFiltSheet, "EchoFiltSheet", &FiltersPageControl);
    EchoFiltSheet.SetCaption("Echo");
    AddLabel(FiltEchoXLabel, "FiltEchoXLabel", echo, "X shift");
    AddEdit(FiltEchoXEdit, "FiltEchoXEdit", echo, "-8");
    AddSpinner(UpDown7, "UpDown7", echo, FiltEchoXEdit, -250, 250, 4, -8);
    AddLabel(FiltEchoYLabel, "FiltEchoYLabel", echo, "Y shift");
    AddEdit(FiltEchoYEdit, "FiltEchoYEdit", echo, "0");
    AddSpinner(UpDown8, "UpDown8", echo, FiltEchoYEdit, -250, 250, 4, 0);
    AddLabel(FiltEchoNumLabel, "FiltEchoNumLabel", echo, "Copies");
    AddEdit(FiltEchoNum, "FiltEchoNum", echo, "3");
    AddSpinner(UpDown9, "UpDown9", echo, FiltEchoNum, 1, 25, 1, 3);
    AddLabel(FiltEchoFadeLabel, "FiltEchoFadeLabel", echo, "Fade");
    AddEdit(FiltEchoFade, "FiltEchoFade", echo, "8");
    AddSpinner(UpDown10, "UpDown10", echo, FiltEchoFade, 0, 200, 4, 8);

    TTabSheet* profile = &Place(TabSheet1, "TabSheet1", &FiltersPageControl);
    TabSheet1.SetCaption("Profile");
    AddGraph(FiltProfileImage, "FiltProfileImage", profile, 235, 73);
    AddCurveGrid(FiltProfileGrid, "FiltProfileGrid", profile, 100);
    ShowHintText(AddButton(FiltProfApplyBtn, "FiltProfApplyBtn", profile, "&Apply"), kApplyHint);
    AddButton(FileEnvLoadButton, "FileEnvLoadButton", profile, "Load");
    AddButton(FileEnvSaveButton, "FileEnvSaveButton", profile, "Save");
    AddRadioGroup(FiltEnvDirection, "FiltEnvDirection", profile, "Profile Direction", {"Time", "Frequency"}, 0);

    FiltersPageControl.SetActivePage(&EchoFiltSheet);
    AddButton(UseResultButton, "UseResultButton", &FilterTabSheet, "&Use result");
}

void TForm1::DescribeThreadsTab()
{
    TTabSheet* tab = &ThreadTabSheet;
    AddLabel(ThreadSizesLabel, "ThreadSizesLabel", tab, "Block size");
    AddSizeList(ThreadSizes, "ThreadSizes", tab, 64, 8192);
    AddLabel(ThreadSampleLabel, "ThreadSampleLabel", tab, "Sampling rate");
    AddEdit(ThreadSampleEdit, "ThreadSampleEdit", tab, "44100");
    AddLabel(ThreadFreqLabel, "ThreadFreqLabel", tab, "Frequency smooth");
    AddTrackBar(ThreadFreqBar, "ThreadFreqBar", tab, 1, 7, 5);
    AddLabel(ThreadAmplLabel, "ThreadAmplLabel", tab, "Amplitude smooth");
    AddTrackBar(ThreadAmplBar, "ThreadAmplBar", tab, 1, 7, 5);
    AddCheckBox(ThreadColorCheckBox, "ThreadColorCheckBox", tab, "Use colors", true);
    AddCheckBox(ThreadQuintCheckBox, "ThreadQuintCheckBox", tab, "Use quint", false);
    AddCheckBox(ThreadSnapCheckBox, "ThreadSnapCheckBox", tab, "Snap to notes", false);
    AddCheckBox(ThreadShowCheckBox, "ThreadShowCheckBox", tab, "Show Objects", false);
    ThreadShowCheckBox.SetVisible(false);
    AddCheckBox(ThreadLogCheckBox, "ThreadLogCheckBox", tab, "Log", true);
    AddLabel(ThreadRangeLabel, "ThreadRangeLabel", tab, "Range, dB");
    AddEdit(ThreadRangeEdit, "ThreadRangeEdit", tab, "60").SetReadOnly(true);
    AddSpinner(ThreadRangeUpDown, "ThreadRangeUpDown", tab, ThreadRangeEdit, 10, 100, 10, 60);
}

void TForm1::DescribeVibrationsTab()
{
    TTabSheet* tab = &VibTabSheet;
    AddLabel(VibrSizesLabel, "VibrSizesLabel", tab, "Block size");
    AddSizeList(VibrSizes, "VibrSizes", tab, 64, 8192);
    AddLabel(VibrSamplingLabel, "VibrSamplingLabel", tab, "Sampling rate");
    AddEdit(VibrSamplingEdit, "VibrSamplingEdit", tab, "44100");
    AddLabel(VibrPeriodLabel, "VibrPeriodLabel", tab, "Period, samples");
    AddEdit(VibrPeriodEdit, "VibrPeriodEdit", tab, "100");
    AddLabel(VibrFreqLabel, "VibrFreqLabel", tab, "Frequency smooth");
    AddTrackBar(VibrFreqBar, "VibrFreqBar", tab, 1, 7, 5);
    AddLabel(VibrAmplLabel, "VibrAmplLabel", tab, "Amplitude smooth");
    AddTrackBar(VibrAmplBar, "VibrAmplBar", tab, 1, 7, 5);
    AddCheckBox(VibrColorCheckBox, "VibrColorCheckBox", tab, "Use colors", true);
    AddCheckBox(VibrQuintCheckBox, "VibrQuintCheckBox", tab, "Use quint", false);
    AddCheckBox(VibrSnapCheckBox, "VibrSnapCheckBox", tab, "Snap to notes", false);
    AddCheckBox(VibrShowCheckBox, "VibrShowCheckBox", tab, "Show Objects", true);
    VibrShowCheckBox.SetVisible(false);
    AddCheckBox(VibrLogCheckBox, "VibrLogCheckBox", tab, "Log", true);
    AddLabel(VibrRangeLabel, "VibrRangeLabel", tab, "Range, dB");
    AddEdit(VibrRangeEdit, "VibrRangeEdit", tab, "60").SetReadOnly(true);
    AddSpinner(VibrRangeUpDown, "VibrRangeUpDown", tab, VibrRangeEdit, 10, 100, 10, 60);
}

void TForm1::DescribeMorphTab()
{
    TTabSheet* tab = &MorphTabSheet;
    AddLabel(MorphStyleLabel, "MorphStyleLabel", tab, "Method");
    AddList(MorphStyleComboBox, "MorphStyleComboBox", tab, {"Add", "Multiply"});
    AddCheckBox(MorphInterpolCheckBox, "MorphInterpolCheckBox", tab, "Interpolation", true);
    AddLabel(MorphContentsLabel, "MorphContentsLabel", tab, "Hybrid signal contents");
    AddGraph(MorphGraphImage, "MorphGraphImage", tab, 239, 65);
    AddLabel(MorphSignal1Label, "MorphSignal1Label", tab, "Signal 1");
    AddLabel(MorphSignal2Label, "MorphSignal2Label", tab, "Signal 2");
    AddCurveGrid(MorphCoeffGrid, "MorphCoeffGrid", tab, 11);
    ShowHintText(AddButton(ApplyButton, "ApplyButton", tab, "Apply"), kApplyHint);
    AddButton(MorphLoadBtn, "MorphLoadBtn", tab, "Load");
    AddButton(MorphSaveBtn, "MorphSaveBtn", tab, "Save");
}

void TForm1::DescribeConvTab()
{
    TTabSheet* tab = &ConvTabSheet;
    AddLabel(ConvWindowCaption, "ConvWindowCaption", tab, "Convolution window");
    AddEdit(ConvolutionWindowLabel, "ConvolutionWindowLabel", tab, "").SetReadOnly(true);
    AddButton(ConvBrowseButton, "ConvBrowseButton", tab, "Browse");
    AddLabel(ConvSizesLabel, "ConvSizesLabel", tab, "Block size");
    AddSizeList(ConvSizes, "ConvSizes", tab, 64, 16384);
    AddGraph(ConvImage, "ConvImage", tab, 233, 89).SetCursor(crDefault);
}

void TForm1::DescribeModelsTab()
{
    TTabSheet* tab = &ModelSheet;
    // The formula has no label: first, it spans a row of its own.
    AddEdit(FormulaeEdit, "FormulaeEdit", tab, "(sin(t*10050)+sin(t*10000))/(t*10+0,1)").SetShowHint(true);
    AddLabel(ModelTypesLabel, "ModelTypesLabel", tab, "Type");
    AddList(ModelTypes, "ModelTypes", tab, {"Sinus", "Triangle", "Meander", "Noise", "Custom"});
    AddLabel(ModelsParLabel, "ModelsParLabel", tab, "Argument");
    AddEdit(ModelsParEdit, "ModelsParEdit", tab, "10");
    AddLabel(ModelSizesLabel, "ModelSizesLabel", tab, "Block size");
    AddList(ModelSizes, "ModelSizes", tab, kLongBlockSizes, csDropDown);
    AddLabel(ModelsSamplLabel, "ModelsSamplLabel", tab, "Sampling");
    AddEdit(ModelsSamplEdit, "ModelsSamplEdit", tab, "44100");
    AddLabel(ModelTimesLabel, "ModelTimesLabel", tab, "#");
    AddEdit(ModelTimes, "ModelTimes", tab, "5");
    AddSpinner(UpDown4, "UpDown4", tab, ModelTimes, 1, 1000, 1, 5);
    AddLabel(DurationText, "DurationText", tab, kEmptyDuration);
}

void TForm1::DescribePhysModelsTab()
{
    TTabSheet* tab = &PhysModTabSheet;
    AddLabel(PhysModelCarrierLabel, "PhysModelCarrierLabel", tab, "Carrier");
    AddEdit(PhysModelCarrier, "PhysModelCarrier", tab, "440");
    Place(PhysModulGroup, "PhysModulGroup", tab).SetCaption("Frequency Modulation");
    AddLabel(PhysModelModulFreqLabel, "PhysModelModulFreqLabel", &PhysModulGroup, "Frequency");
    AddEdit(PhysModelModulFreq, "PhysModelModulFreq", &PhysModulGroup, "7");
    AddLabel(PhysModelModulAmplLabel, "PhysModelModulAmplLabel", &PhysModulGroup, "Magnitude");
    AddEdit(PhysModelModulAmpl, "PhysModelModulAmpl", &PhysModulGroup, "100");
    Place(PhysFeedbackGroup, "PhysFeedbackGroup", tab).SetCaption("Feedback");
    AddLabel(PhysCoeff1Label, "PhysCoeff1Label", &PhysFeedbackGroup, "Coeff.1");
    AddEdit(PhysCoeff1, "PhysCoeff1", &PhysFeedbackGroup, "0,5");
    AddLabel(PhysCoeff2Label, "PhysCoeff2Label", &PhysFeedbackGroup, "Coeff.2");
    AddEdit(PhysCoeff2, "PhysCoeff2", &PhysFeedbackGroup, "0,5");
    AddLabel(PhysModelSizesLabel, "PhysModelSizesLabel", tab, "Block size");
    AddList(PhysModelSizes, "PhysModelSizes", tab, kLongBlockSizes, csDropDown);
    AddLabel(PhysModelSamplingLabel, "PhysModelSamplingLabel", tab, "Sampling");
    AddEdit(PhysModelSampling, "PhysModelSampling", tab, "44100");
    AddLabel(PhysModelTimesLabel, "PhysModelTimesLabel", tab, "#");
    AddEdit(PhysModelTimes, "PhysModelTimes", tab, "5");
    AddSpinner(UpDown5, "UpDown5", tab, PhysModelTimes, 1, 1000, 1, 5);
    AddLabel(PhysDurationText, "PhysDurationText", tab, kEmptyDuration);
}

void TForm1::DescribeShuffleTab()
{
    TTabSheet* tab = &ShuffleTabSheet;
    AddLabel(ShuffleMinLabel, "ShuffleMinLabel", tab, "Shortest, sec");
    AddEdit(ShuffleMinEdit, "ShuffleMinEdit", tab, "1");
    AddLabel(ShuffleMaxLabel, "ShuffleMaxLabel", tab, "Longest, sec");
    AddEdit(ShuffleMaxEdit, "ShuffleMaxEdit", tab, "2");
    AddLabel(ShuffleGranLabel, "ShuffleGranLabel", tab, "Granularity, sec");
    AddEdit(ShuffleGranEdit, "ShuffleGranEdit", tab, "1");
    AddLabel(ShuffleResLabel, "ShuffleResLabel", tab, "Result, sec");
    AddEdit(ShuffleResEdit, "ShuffleResEdit", tab, "30");
}

void TForm1::DescribeEnvelopesTab()
{
    TTabSheet* tab = &EnvTabSheet;
    AddLabel(EnvSizeLabel, "EnvSizeLabel", tab, "Block Size");
    AddSizeList(EnvSizeCombo, "EnvSizeCombo", tab, 32, 16384);
    AddLabel(EnvPackLabel, "EnvPackLabel", tab, "Pack");
    AddEdit(EnvPackEdit, "EnvPackEdit", tab, "16");
    Place(EnvFreqGroup, "EnvFreqGroup", tab).SetCaption("Frequencies");
    AddLabel(EnvMinFreqLabel, "EnvMinFreqLabel", &EnvFreqGroup, "Min");
    AddEdit(EnvMinFreqEdit, "EnvMinFreqEdit", &EnvFreqGroup, "0");
    AddLabel(EnvMaxFreqLabel, "EnvMaxFreqLabel", &EnvFreqGroup, "Max");
    AddEdit(EnvMaxFreqEdit, "EnvMaxFreqEdit", &EnvFreqGroup, "1000");
    AddLabel(EnvRangeLabel, "EnvRangeLabel", tab, "Range, dB").SetVisible(false);
    AddEdit(EnvRangeEdit, "EnvRangeEdit", tab, "60").SetReadOnly(true);
    EnvRangeEdit.SetVisible(false);
    AddSpinner(EnvRangeUpDown, "EnvRangeUpDown", tab, EnvRangeEdit, 10, 100, 10, 60).SetVisible(false);
    AddCheckBox(EnvLogCheckBox, "EnvLogCheckBox", tab, "Log", true).SetVisible(false);
}

void TForm1::DescribeInvEnvelopesTab()
{
    TTabSheet* tab = &InvEnvTabSheet;
    Place(InvEnvFreqGroup, "InvEnvFreqGroup", tab).SetCaption("Frequencies");
    AddLabel(InvEnvMinFreqLabel, "InvEnvMinFreqLabel", &InvEnvFreqGroup, "Min");
    AddEdit(InvEnvMinFreqEdit, "InvEnvMinFreqEdit", &InvEnvFreqGroup, "0");
    AddLabel(InvEnvMaxFreqLabel, "InvEnvMaxFreqLabel", &InvEnvFreqGroup, "Max");
    AddEdit(InvEnvMaxFreqEdit, "InvEnvMaxFreqEdit", &InvEnvFreqGroup, "1000");
    AddLabel(InvEnvPackLabel, "InvEnvPackLabel", tab, "Pack");
    AddEdit(InvEnvPackEdit, "InvEnvPackEdit", tab, "16");
    AddLabel(InvEnvSamplingLabel, "InvEnvSamplingLabel", tab, "Sa&mpling");
    AddEdit(InvEnvelopSampling, "InvEnvelopSampling", tab, "44100");
    AddCheckBox(InvEnvLogCheckBox, "InvEnvLogCheckBox", tab, "Log", true).SetVisible(false);
    AddLabel(InvEnvRangeLabel, "InvEnvRangeLabel", tab, "Range, dB").SetVisible(false);
    AddEdit(InvEnvRangeEdit, "InvEnvRangeEdit", tab, "60").SetReadOnly(true);
    InvEnvRangeEdit.SetVisible(false);
    AddSpinner(UpDown3, "UpDown3", tab, InvEnvRangeEdit, 10, 100, 10, 60).SetVisible(false);
}
