/*
 * Keeps one row per conversion tab, holding its captions, signal kinds, settings keys and plain
 * functions, so that callers act on a row instead of branching on captions. A row is found by
 * caption, its Make builds the conversion over two signals, and its Is tells whether a given
 * conversion belongs to it. Wire attaches handlers that hold the control sets and sometimes the
 * host by reference, so both must live as long as those handlers can run. Optional entries are
 * null and need a test before the call. The settings sections are gathered from the same rows.
 */
#include "proc/frame/TabTable.h"

#include "core/Assert.h"
#include "proc/frame/ControlRules.h"
#include "proc/convolution/ConvProc.h"
#include "proc/envelopes/EnvelopeProc.h"
#include "proc/filters/FilterProc.h"
#include "proc/fourie/FourieProc.h"
#include "proc/invenvelopes/InvEnvelopeProc.h"
#include "proc/invfourie/InvFourieProc.h"
#include "proc/morphing/MorphProc.h"
#include "proc/musical/MusicalProc.h"
#include "proc/shuffle/ShuffleProc.h"
#include "proc/threads/ThreadsProc.h"
#include "proc/vibrations/VibrationsProc.h"
#include "proc/models/ModelSettings.h"
#include "proc/models/ModelsProc.h"
#include "proc/physmodels/PhysModelsProc.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <string_view>

namespace {

// Each row's Is is one instance of this template, which fits a plain function pointer because it
// captures nothing. A class derived from TConversion would match as well.
template <class TConversion> bool IsA(const TProcessor& processor)
{
    // The pointer form of the cast yields null for another class, where the reference form would
    // throw.
    return dynamic_cast<const TConversion*>(&processor) != nullptr;
}

// The iteration count applies only to the reconstructed phase. It runs from the phase list's
// change handler and again as the row's OnRestored, because restoring the list's state may run no
// handler.
void EnableIterations(TControlSets& c)
{
    const bool rounds = c.InvFouriePhase.ItemIndex() == phReconstructed;
    c.InvFourieIterations.SetEnabled(rounds);
    c.InvFourieIterationsUpDown.SetEnabled(rounds);
}

// The pause and its label are shown only for the first entry of the mode choice, index 0, and
// hidden for any other index, including -1 for no choice.
void ShowPause(TControlSets& c)
{
    c.PauseEdit.SetVisible(c.ModeRadio.ItemIndex() == 0);
    c.PauseLabel.SetVisible(c.ModeRadio.ItemIndex() == 0);
}

// While Synchro is ticked, each smoothing edit's text is copied into its partner.
void WireSmoothingSynchro(TControlSets& c, TTabHost&)
{
    // Each pair is listed in both directions, so an edit to either partner reaches the other:
    // typing 5 into FrontSmoothEdit1 puts 5 into FrontSmoothEdit2, and the reverse. Front and back
    // edits never mix.
    for (auto [changed, partner] :
         {std::pair{&c.FrontSmoothEdit1, &c.FrontSmoothEdit2}, std::pair{&c.FrontSmoothEdit2, &c.FrontSmoothEdit1},
          std::pair{&c.BackSmoothEdit1, &c.BackSmoothEdit2}, std::pair{&c.BackSmoothEdit2, &c.BackSmoothEdit1}})
        // Named copies: clang does not capture structured bindings.
        changed->OnChange = [&c, from = changed, to = partner](TObject*) {
            // The tick is read at each change, so ticking or clearing the box takes effect without
            // attaching the handlers again.
            if (!c.SmoothFilterSynchroCheck.Checked())
                return;
            // The tick doubles as a guard against re-entry. Setting the partner's text can run the
            // partner's own handler, which finds the box cleared and returns; without this the two
            // edits could keep copying into each other.
            c.SmoothFilterSynchroCheck.SetChecked(false);
            to->SetText(from->Text());
            // Ticked again only after the copy, so the next edit is mirrored too. An early return
            // or exception between the two calls would leave the synchronisation off.
            c.SmoothFilterSynchroCheck.SetChecked(true);
        };
}

// Serves both as the change handler of the three fields it reads and as the row's OnShown, so the
// caption is also brought up to date when the tab becomes active.
void ShowModelsDuration(TControlSets& c)
{
    c.DurationText.SetCaption(FormatDuration(c.ModelSizes, c.ModelsSamplEdit, c.ModelTimes));
}

// At most one of the two arguments is open at a time: mkCustom opens the formula, mkNoise opens
// neither, and every other type opens the parameter alone. A new type therefore gets the parameter
// edit unless it is excluded here.
void EnableModelArguments(TControlSets& c)
{
    const int type = c.ModelTypes.ItemIndex();
    c.FormulaeEdit.SetEnabled(type == mkCustom);
    c.ModelsParEdit.SetEnabled(type != mkCustom && type != mkNoise);
}

// The counterpart of ShowModelsDuration over this tab's own size, sampling and time fields;
// Shuffle's edits also call it, though none of their values enter the text.
void ShowPhysModelsDuration(TControlSets& c)
{
    c.PhysDurationText.SetCaption(FormatDuration(c.PhysModelSizes, c.PhysModelSampling, c.PhysModelTimes));
}

// AutoPlayCheckBox and SpeedButton1 are the window's; the file has always
// kept them among the parts of "Stereo" and "Convolution".
const std::vector<TTab>& TabRows()
{
    // Searched from the top; the first equal caption wins.
    static const std::vector<TTab> rows = {
        {.Caption = "Fourie",
         .SheetName = "FourieTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeFourieControls(sheet); },
         .Source = skWave,
         .Result = skPicture,
         .Batch = true,
         .Buttons = {{"FourieCopyBitBtn", taCopy}, {"FourieExtAppBitBtn", taExtApp}},
         .ExtAppReceiver = "Fourie",
         .StereoSide = stSource,
         .WantsStereo = [](const TConversionInputs& in) { return in.Controls.FourColors.Checked(); },
         .Settings = {{"Fourie", {"FourieRange", "FourieSizes", "FourieLog", "FourColors"}}},
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             // The controls go in twice because one object holds both the tab's own controls and
             // the common ones. The other rows' Make functions do the same.
             return std::make_unique<FourieProc>(source, result, in.Controls, in.Controls);
         },
         .Is = IsA<FourieProc>},
        {.Caption = "Inverse Fourie",
         .SheetName = "InvFourieTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeInvFourieControls(sheet); },
         .Source = skPicture,
         .Result = skWave,
         .Batch = true,
         .Buttons = {{"PasteBtn", taPaste}, {"InvFourieExtAppBitBtn", taExtApp}},
         .ExtAppReceiver = "Inv. Fourie",
         .StereoSide = stResult,
         .WantsStereo = [](const TConversionInputs& in) { return in.Controls.InvFourStereo.Checked(); },
         .SizeList = [](const TConversionInputs& in) -> const TComboBox& { return in.Controls.InvFourieSizes; },
         .Settings = {{"Fourie",
                       {"InvFourieSampling", "InvFourieTransposeEdit", "InvFourieRange", "InvFourieSizes",
                        "InvFourStereo", "InFourColors", "InvFourieLog", "InvFouriePhase", "InvFourieIterations"}}},
         .Wire = [](TControlSets& c,
                    TTabHost&) { c.InvFouriePhase.OnChange = [&c](TObject*) { EnableIterations(c); }; },
         .OnRestored = EnableIterations,
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             return std::make_unique<InvFourieProc>(source, result, in.Controls, in.Controls);
         },
         .Is = IsA<InvFourieProc>},
        {.Caption = "Musical",
         .SheetName = "MusicalTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeMusicalControls(sheet); },
         .Source = skPicture,
         .Result = skWave,
         .Batch = true,
         .Buttons = {{"MusicalPasteBtn", taPaste}, {"MusicalExtAppBitBtn", taExtApp}},
         .ExtAppReceiver = "Musical",
         .Settings = {{"Musical",
                       {"MusicalSampling", "MusicalRange", "MusicalLowest", "MusicalPack", "MusicalPixels",
                        "MusicalLog"}}},
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             return std::make_unique<MusicalProc>(source, result, in.Controls, in.Controls);
         },
         .Is = IsA<MusicalProc>},
        {
            .Caption = "Stereo",
            .SheetName = "StereoTabSheet",
            .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeStereoControls(sheet); },
            .Source = skNone,
            .Result = skWave,
            .Composed = true,
            .Settings = {{"Misc", {"PauseEdit", "ModeRadio", "AutoPlayCheckBox"}}},
            .Wire = [](TControlSets& c, TTabHost&) { c.ModeRadio.OnClick = [&c](TObject*) { ShowPause(c); }; },
        },
        {.Caption = "Filters",
         .SheetName = "FilterTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeFilterControls(sheet); },
         .Source = skPicture,
         .Result = skPicture,
         .Buttons = {{"UseResultButton", taUseResult}},
         // SmoothFilterSynchroCheck after the four edits on purpose: restored
         // while it is still ticked, each final value is copied over its
         // original one, as the program has always come up.
         .Settings = {{"Filters",
                       {"FrontSmoothEdit1", "BackSmoothEdit1", "FrontSmoothEdit2", "BackSmoothEdit2",
                        "SmoothFilterSynchroCheck", "FiltSmoothDir", "FiltMedianXEdit", "FiltMedianYEdit",
                        "FiltEchoXEdit", "FiltEchoYEdit", "FiltEchoNum", "FiltEchoFade", "FiltEnvDirection"}}},
         .Wire = WireSmoothingSynchro,
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             // Besides the controls, the filters take the profile curve from the inputs, which no
             // other row uses.
             return std::make_unique<FilterProc>(source, result, in.Controls, in.Controls, in.ProfileCurve);
         },
         .Is = IsA<FilterProc>},
        {.Caption = "Threads",
         .SheetName = "ThreadTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeThreadsControls(sheet); },
         .Source = skPicture,
         .Result = skWave,
         .Batch = true,
         .Settings = {{"Threads",
                       {"ThreadFreqBar", "ThreadAmplBar", "ThreadSampleEdit", "ThreadSizes", "ThreadColorCheckBox",
                        "ThreadQuintCheckBox", "ThreadSnapCheckBox", "ThreadLogCheckBox", "ThreadRangeEdit"}}},
         .Wire =
             [](TControlSets& c, TTabHost&) {
                 // Also the click handler of the colour boxes of "Fourie" and "Inverse Fourie".
                 const TNotifyEvent colours = [&c](TObject*) {
                     // Always works on the three boxes of this tab, whichever box was clicked, so
                     // a click on a colour box of another tab refreshes the choices here and not
                     // on that tab.
                     ShowColourChoices(c.ThreadColorCheckBox, c.ThreadShowCheckBox, c.ThreadQuintCheckBox);
                 };
                 // Each box gets its own copy of the handler, so the local variable may go when
                 // Wire returns. This assignment replaces any click handler set earlier on these
                 // boxes, so another row that wires one of them would compete with this one by
                 // order.
                 for (TCheckBox* box : {&c.ThreadColorCheckBox, &c.FourColors, &c.InFourColors, &c.InvFourStereo})
                     box->OnClick = colours;
                 // The range edit, its up-down and its label follow the logarithm box through one
                 // shared helper, as on the Vibrations tab.
                 c.ThreadLogCheckBox.OnClick = [&c](TObject*) {
                     ShowRange(c.ThreadLogCheckBox, c.ThreadRangeEdit, c.ThreadRangeUpDown, c.ThreadRangeLabel);
                 };
                 // Called once by hand so that the choices match the boxes' defaults before the
                 // first click. The null sender is harmless because the handler ignores its
                 // argument.
                 colours(nullptr);
             },
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             return std::make_unique<ThreadsProc>(source, result, in.Controls, in.Controls);
         },
         .Is = IsA<ThreadsProc>},
        {.Caption = "Vibrations",
         .SheetName = "VibTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeVibrationsControls(sheet); },
         .Source = skPicture,
         .Result = skWave,
         .Batch = true,
         .Settings = {{"Vibro",
                       {"VibrFreqBar", "VibrAmplBar", "VibrSamplingEdit", "VibrPeriodEdit", "VibrSizes",
                        "VibrColorCheckBox", "VibrQuintCheckBox", "VibrShowCheckBox", "VibrSnapCheckBox",
                        "VibrLogCheckBox", "VibrRangeEdit"}}},
         .Wire =
             [](TControlSets& c, TTabHost&) {
                 // Unlike the Threads handler, this one is attached to its own tab's box alone.
                 c.VibrColorCheckBox.OnClick = [&c](TObject*) {
                     ShowColourChoices(c.VibrColorCheckBox, c.VibrShowCheckBox, c.VibrQuintCheckBox);
                 };
                 c.VibrLogCheckBox.OnClick = [&c](TObject*) {
                     ShowRange(c.VibrLogCheckBox, c.VibrRangeEdit, c.VibrRangeUpDown, c.VibrRangeLabel);
                 };
                 // Brings the range controls in line with the box's default state; it must follow
                 // the assignment above, since calling an empty handler would fail.
                 c.VibrLogCheckBox.OnClick(nullptr);
             },
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             return std::make_unique<VibrationsProc>(source, result, in.Controls, in.Controls);
         },
         .Is = IsA<VibrationsProc>},
        {.Caption = "Morphing",
         .SheetName = "MorphTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeMorphControls(sheet); },
         .Source = skPicturePair,
         .Result = skPicture,
         .FirstPage = "Image 1",
         .SecondPage = "Image 2",
         .Settings = {{"Misc", {"MorphStyleComboBox", "MorphInterpolCheckBox"}}},
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             // The morphing curve comes from the inputs rather than from a control, and this is
             // the one row that passes it on.
             return std::make_unique<MorphProc>(source, result, in.Controls, in.Controls, in.MorphCurve);
         },
         .Is = IsA<MorphProc>},
        {.Caption = "Convolution",
         .SheetName = "ConvTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeConvControls(sheet); },
         .Source = skWave,
         .Result = skWave,
         .Batch = true,
         .Settings = {{"Misc", {"ConvSizes", "SpeedButton1"}}},
         .UsageNote = "--set ConvolutionWindowLabel=FILE  the short WAV file \"Convolution\" cuts its window from",
         .ReadsFile = [](const TControlSets& c) -> const std::string& { return c.ConvolutionWindowLabel.Text(); },
         .ReadsFileWords = "the convolution window",
         .CommandLineHint = [](const TProcessor& conversion) -> const char* {
             // The reference cast throws std::bad_cast for any other class, so the hint may be
             // asked only of a conversion this row made. A conversion that already has its window
             // gets null, meaning no hint.
             return dynamic_cast<const ConvProc&>(conversion).Window()
                 ? nullptr
                 : "name the convolution window with --set ConvolutionWindowLabel=FILE";
         },
         .Wire =
             [](TControlSets& c, TTabHost& host) {
                 // The host is asked for its conversion at each click instead of once at wiring,
                 // because the current conversion can change or be absent in between.
                 c.ConvBrowseButton.OnClick = [&c, &host](TObject*) {
                     // A null conversion and one of another tab both give null here, so either
                     // case takes the dialog branch below.
                     if (auto* conv = dynamic_cast<ConvProc*>(host.Conversion()))
                         conv->BrowseForWindow();
                     // Nothing to build a window for: the file is only named, and the
                     // window is cut from it at the next load on this tab.
                     else if (c.ConvOpenDialog.Execute())
                         c.ConvolutionWindowLabel.SetText(c.ConvOpenDialog.FileName);
                 };
                 // A new size means the window must be cut anew from the named file. Without a
                 // convolution at hand nothing is done here, and the choice simply stays in the
                 // list.
                 c.ConvSizes.OnChange = [&c, &host](TObject*) {
                     if (auto* conv = dynamic_cast<ConvProc*>(host.Conversion()))
                         conv->LoadWindow(c.ConvolutionWindowLabel.Text());
                 };
             },
         // The window is cut again from the file the tab names.
         .OnSignalsPrepared = [](TProcessor& conversion) { dynamic_cast<ConvProc&>(conversion).ReloadOrBrowse(); },
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             // The window in the inputs is handed to the conversion here and, in the same way, to
             // the inverse envelopes.
             return std::make_unique<ConvProc>(source, result, in.Controls, in.Controls, in.Window);
         },
         .Is = IsA<ConvProc>},
        {.Caption = "Models",
         .SheetName = "ModelSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeModelsControls(sheet); },
         .Source = skNone,
         .Result = skWave,
         .Settings = {{"Model",
                       {"ModelSizes", "ModelsSamplEdit", "ModelTypes", "ModelTimes", "ModelsParEdit", "FormulaeEdit"}}},
         .Wire =
             [](TControlSets& c, TTabHost&) {
                 // The loop runs over pointers to the event members, so that the assignment
                 // reaches the controls themselves and not copies of their events.
                 for (TNotifyEvent* change :
                      {&c.ModelSizes.OnChange, &c.ModelsSamplEdit.OnChange, &c.ModelTimes.OnChange})
                     *change = [&c](TObject*) { ShowModelsDuration(c); };
                 // Covers changes made by hand; the same function is the row's OnRestored for a
                 // type that was restored without a change event.
                 c.ModelTypes.OnChange = [&c](TObject*) { EnableModelArguments(c); };
             },
         .OnRestored = EnableModelArguments,
         .OnShown = ShowModelsDuration,
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             return std::make_unique<ModelsProc>(source, result, in.Controls, in.Controls);
         },
         .Is = IsA<ModelsProc>},
        {.Caption = "Physical Models",
         .SheetName = "PhysModTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribePhysModelsControls(sheet); },
         .Source = skNone,
         .Result = skWave,
         .Settings = {{"Model",
                       {"PhysModelSizes", "PhysModelSampling", "PhysModelTimes", "PhysModelModulFreq",
                        "PhysModelModulAmpl", "PhysModelCarrier", "PhysCoeff1", "PhysCoeff2"}}},
         .Wire =
             [](TControlSets& c, TTabHost&) {
                 // Shuffle's three edits have always refreshed it too, from the fields here.
                 for (TNotifyEvent* change :
                      {&c.PhysModelSizes.OnChange, &c.PhysModelSampling.OnChange, &c.PhysModelTimes.OnChange,
                       &c.ShuffleMinEdit.OnChange, &c.ShuffleResEdit.OnChange, &c.ShuffleGranEdit.OnChange})
                     *change = [&c](TObject*) { ShowPhysModelsDuration(c); };
             },
         .OnShown = ShowPhysModelsDuration,
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             return std::make_unique<PhysModelsProc>(source, result, in.Controls, in.Controls);
         },
         .Is = IsA<PhysModelsProc>},
        {.Caption = "Shuffle",
         .SheetName = "ShuffleTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeShuffleControls(sheet); },
         .Source = skWave,
         .Result = skWave,
         .Batch = true,
         .Settings = {{"Shuffle", {"ShuffleMinEdit", "ShuffleMaxEdit", "ShuffleGranEdit", "ShuffleResEdit"}}},
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             return std::make_unique<ShuffleProc>(source, result, in.Controls, in.Controls);
         },
         .Is = IsA<ShuffleProc>},
        {.Caption = "Envelopes",
         .SheetName = "EnvTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeEnvelopeControls(sheet); },
         .Source = skWave,
         .Result = skPicturePair,
         .FirstPage = "Magnitude",
         .SecondPage = "Frequency",
         .Batch = true,
         .Settings = {{"Envelopes",
                       {"EnvRangeEdit", "EnvLogCheckBox", "EnvPackEdit", "EnvMinFreqEdit", "EnvMaxFreqEdit",
                        "EnvSizeCombo"}}},
         .Wire =
             [](TControlSets& c, TTabHost&) {
                 // The range matters only on the logarithmic scale, so its edit is closed while
                 // the box is clear. The handler runs on clicks and is not called at wiring.
                 c.EnvLogCheckBox.OnClick = [&c](TObject*) { c.EnvRangeEdit.SetEnabled(c.EnvLogCheckBox.Checked()); };
             },
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             return std::make_unique<EnvelopeProc>(source, result, in.Controls, in.Controls);
         },
         .Is = IsA<EnvelopeProc>},
        {.Caption = "Inverse Envelopes",
         .SheetName = "InvEnvTabSheet",
         .Describe = [](TControlSets& c, TControl* sheet) { c.DescribeInvEnvelopeControls(sheet); },
         .Source = skPicturePair,
         .Result = skWave,
         .FirstPage = "Magnitude",
         .SecondPage = "Frequency",
         .Settings = {{"Envelopes",
                       {"InvEnvRangeEdit", "InvEnvLogCheckBox", "InvEnvPackEdit", "InvEnvMinFreqEdit",
                        "InvEnvMaxFreqEdit", "InvEnvelopSampling"}}},
         .Make = [](TSignalBase* source, TSignalBase* result,
                    const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
             return std::make_unique<InvEnvelopeProc>(source, result, in.Controls, in.Controls, in.Window);
         },
         .Is = IsA<InvEnvelopeProc>},
    };
    // The rows are built on the first call and live until the program ends. Nothing changes them
    // afterwards, which is why FindTab and Tabs can hand out pointers and views into them.
    return rows;
}

// The sections a new settings file has first, in its order; any other
// section follows them in the order of the rows.
const char* const kFirstSections[] = {"Fourie", "Musical", "Misc",      "Threads", "Vibro",
                                      "Model",  "Shuffle", "Envelopes", "Filters"};

} // namespace

// The comparison is of the text and is case-sensitive: "Inverse Fourie" finds its row, while
// "inverse fourie" or the receiver name "Inv. Fourie" gives null. The caller does not own the row
// and may keep the pointer.
const TTab* FindTab(const std::string& Caption)
{
    for (const TTab& tab : TabRows())
        if (Caption == tab.Caption)
            return &tab;
    return nullptr;
}

// For captions the program itself supplies; one that may be unknown, such as a user's input,
// belongs in FindTab, where null is an ordinary answer.
const TTab& TabNamed(const std::string& Caption)
{
    const TTab* tab = FindTab(Caption);
    // The reference below needs a row, so a missing caption counts as a programming error and not
    // as a refusal to show.
    TL_ASSERT(tab);
    return *tab;
}

// A view of the static rows, not a copy, so it stays valid for the whole run.
std::span<const TTab> Tabs()
{
    return TabRows();
}

// Merges the parts of all rows by section name. "Fourie", for example, receives the four keys of
// the Fourie row and then the nine of Inverse Fourie, while "Misc" collects keys from Stereo,
// Morphing and Convolution.
std::vector<TSettingsPart> SettingsSections()
{
    std::vector<TSettingsPart> sections;
    // Seeding the empty sections first fixes their order whatever the order of the rows: "Filters"
    // comes last although its row stands before Threads. A name listed here that no row uses would
    // remain as a section without keys.
    for (const char* section : kFirstSections)
        sections.push_back({section, {}});
    for (const TTab& tab : TabRows())
        for (const TSettingsPart& part : tab.Settings) {
            // Section is a plain character pointer, so it is wrapped to compare the texts;
            // comparing the pointers would depend on whether equal literals share an address.
            auto found = std::ranges::find_if(
                sections, [&part](const TSettingsPart& s) { return std::string_view(s.Section) == part.Section; });
            // Reached by a row whose section is missing from kFirstSections. The insertion may
            // move the whole vector, so found must take the iterator it returns; the old one would
            // no longer be valid.
            if (found == sections.end())
                found = sections.insert(sections.end(), {part.Section, {}});
            // Keys are appended in row order and not checked for repeats, so a control named in
            // two parts of one section would appear twice.
            found->Keys.insert(found->Keys.end(), part.Keys.begin(), part.Keys.end());
        }
    return sections;
}
