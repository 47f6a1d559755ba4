// The main window as a user meets it: its state at start, the rules of a tab
// change, the signals each tab prepares, resizing and closing.
#include "core/Numbers.h"
#include "proc/fourie/FourieProc.h"
#include "proc/invfourie/InvFourieProc.h"
#include "signals/DblPictureSignal.h"
#include "signals/PictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "support/ScriptedPlatform.h"
#include "toolkit/ModalResult.h"
#include "ui/tlmain.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Builds a fresh main window for each test on a scripted platform, which records message boxes and
// answers them from a queue.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The platform must be in place before the form is built, since constructing the form
        // already runs its handlers. The separator is fixed because the tests compare durations as
        // text.
        SetPlatform(&platform);
        SetDecimalSeparator('.');
        Application->SetTitle("Tonalux");
        form = std::make_unique<TForm1>();
        Form1 = form.get();
    }

    void TearDown() override
    {
        // The global pointer is cleared before the form goes, so it never points at a destroyed
        // window. The platform is taken away last, so it is still there while the form is torn
        // down.
        Form1 = nullptr;
        form.reset();
        SetPlatform(nullptr);
    }

    // Searches by the caption shown at the moment, so a tab renamed during a test is found under
    // its new name. An unknown caption fails the test and returns null.
    TTabSheet* Tab(const std::string& caption) const
    {
        for (int i = 0; i < form->PageControl1.PageCount(); ++i)
            if (form->PageControl1.Pages(i)->Caption() == caption)
                return form->PageControl1.Pages(i);
        ADD_FAILURE() << "no tab " << caption;
        return nullptr;
    }

    // The user clicks the tab.
    void SelectTab(const std::string& caption) { form->PageControl1.Select(Tab(caption)); }

    // Declared before the form, so the platform is also destroyed after it.
    TScriptedPlatform platform;
    std::unique_ptr<TForm1> form;
};

// The tabs the window has always had, in their order; a new one may come after them.
const std::vector<std::string> kTabs = {"Fourie",          "Inverse Fourie", "Musical",   "Stereo",           "Filters",
                                        "Threads",         "Vibrations",     "Morphing",  "Convolution",      "Models",
                                        "Physical Models", "Shuffle",        "Envelopes", "Inverse Envelopes"};

// Lists a control before its children and goes down through all levels. The starting control is
// included, so the form's own name has to be unique as well.
void CollectNames(const TControl& control, std::vector<std::string>& names)
{
    names.push_back(control.Name());
    for (const TControl* child : control.Controls())
        CollectNames(*child, names);
}

TEST_F(MainWindowTest, StartsOnInverseFourieWithNothingToConvert)
{
    EXPECT_EQ(form->Caption(), "Tonalux 3.10.1");
    EXPECT_EQ(form->ActiveCaption(), "Inverse Fourie");
    // With no source there is nothing to convert, and with no result nothing to save, play or hand
    // over.
    for (TControl* off : std::vector<TControl*>{&form->RenderBtn, &form->SaveBtn, &form->PlayBtn, &form->LeftButton,
                                                &form->RightButton, &form->FourieCopyBitBtn, &form->FourieExtAppBitBtn,
                                                &form->InvFourieExtAppBitBtn, &form->MusicalExtAppBitBtn})
        EXPECT_FALSE(off->Enabled()) << off->Name();
    EXPECT_FALSE(form->InvFourieCopyBitBtn.Visible());
    for (TControl* on : std::vector<TControl*>{&form->LoadBtn, &form->BatchBtn, &form->AboutBtn, &form->ExitBtn,
                                               &form->PasteBtn, &form->MusicalPasteBtn, &form->UseResultButton})
        EXPECT_TRUE(on->Enabled()) << on->Name();
    EXPECT_TRUE(form->LoadBtn.Default());
    EXPECT_TRUE(form->SpeedButton1.Down());
    EXPECT_EQ(form->SpeedButton1.Hint(), "White colour corresponds to the highest sound intensity");
    EXPECT_FALSE(form->AutoPlayCheckBox.Checked());
    EXPECT_EQ(form->PlayBtn.Caption(), "&Play");
    EXPECT_TRUE(form->AcceptFiles());
    // Construction leaves the form without signals or conversion. They appear only once
    // PrepareSignals runs.
    EXPECT_EQ(form->Processor, nullptr);
    EXPECT_EQ(form->SourceSignal, nullptr);
    EXPECT_EQ(form->ResultSignal, nullptr);
    for (TTabSheet* preview :
         {&form->SrcTabSheetOne, &form->SrcTabSheetTwo, &form->ResTabSheetOne, &form->ResTabSheetTwo})
        EXPECT_FALSE(preview->TabVisible()) << preview->Name();

    // The window may have more pages than the list, but not fewer, so reading the first ones below
    // stays in range.
    ASSERT_GE(form->PageControl1.PageCount(), static_cast<int>(kTabs.size()));
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        EXPECT_EQ(form->PageControl1.Pages(static_cast<int>(i))->Caption(), kTabs[i]);
}

TEST_F(MainWindowTest, ListsStartWithTheirSelections)
{
    // The case holds a reference to the form's own list, and the check compares the text shown
    // rather than the index.
    struct Case {
        TComboBox& list;
        const char* text;
    };
    for (const Case& c :
         {Case{form->FourieSizes, "1024"}, Case{form->InvFourieSizes, "1024"}, Case{form->ThreadSizes, "1024"},
          Case{form->VibrSizes, "1024"}, Case{form->ConvSizes, "512"}, Case{form->ModelSizes, "16384"},
          Case{form->PhysModelSizes, "16384"}, Case{form->ModelTypes, "Sinus"}, Case{form->MusicalPixels, "24"},
          Case{form->EnvSizeCombo, "256"}, Case{form->MorphStyleComboBox, "Add"}})
        EXPECT_EQ(c.list.Text(), c.text) << c.list.Name();
    EXPECT_EQ(form->ModeRadio.ItemIndex(), 0);
    EXPECT_EQ(form->FiltersPageControl.ActivePage(), &form->EchoFiltSheet);
    // The form's state after the construction handlers ran.
    EXPECT_FALSE(form->FormulaeEdit.Enabled());
    // The first model type, "Sinus", takes an argument but no formula, so only one of the two
    // fields is open.
    EXPECT_TRUE(form->ModelsParEdit.Enabled());
    // The colour box is off at the start. The show box is therefore hidden and the quint box is
    // seen in its place.
    EXPECT_FALSE(form->ThreadShowCheckBox.Visible());
    EXPECT_TRUE(form->ThreadQuintCheckBox.Visible());
    EXPECT_TRUE(form->VibrShowCheckBox.Checked());
    EXPECT_TRUE(form->VibrRangeEdit.Visible());
    EXPECT_TRUE(form->EnvRangeEdit.Enabled());
}

// The settings store keys on names: every control needs its own.
TEST_F(MainWindowTest, EveryControlHasItsOwnName)
{
    std::vector<std::string> names;
    CollectNames(*form, names);
    std::set<std::string> seen;
    // insert() reports false for a name already in the set, so the message names the second
    // control that carries it.
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
    }
    // A sample of names that saved settings depend on. Renaming one of these controls would cut it
    // off from the value stored under the old name.
    for (const char* key : {"FourieRange", "MusicalPixels", "PauseEdit", "ThreadFreqBar", "VibrShowCheckBox",
                            "FormulaeEdit", "PhysCoeff2", "ShuffleResEdit", "InvEnvelopSampling", "FiltEnvDirection"})
        EXPECT_TRUE(seen.count(key)) << key;
}

TEST_F(MainWindowTest, GeneratorTabMakesConvertUsableAndLoadUnusable)
{
    // This tab computes its sound from its fields, so Convert is usable with no source while Load
    // and Batch have nothing to do.
    SelectTab("Models");
    EXPECT_TRUE(form->RenderBtn.Enabled());
    EXPECT_FALSE(form->LoadBtn.Enabled());
    EXPECT_FALSE(form->BatchBtn.Enabled());
    // The duration is size times repetitions over the sampling rate: 16384 * 5 / 44100 =
    // 1.8575964.
    EXPECT_EQ(form->DurationText.Caption(), "1.8575964 sec");
    EXPECT_EQ(form->FormulaeEdit.Hint(),
              "functions: sin() cos() abs() exp() sqrt() sign() rnd()\n"
              "operators: + - * / ^\nconstants: e pi\narguments: i t");
    SelectTab("Physical Models");
    EXPECT_FALSE(form->LoadBtn.Enabled());
    EXPECT_EQ(form->PhysDurationText.Caption(), "1.8575964 sec");

    // Back on a tab that needs a source, Convert goes with no source there.
    SelectTab("Fourie");
    EXPECT_FALSE(form->RenderBtn.Enabled());
    EXPECT_TRUE(form->LoadBtn.Enabled());
}

TEST_F(MainWindowTest, ConvertStaysEnabledAcrossTabsWhileASourceExists)
{
    // Gives the form a source without loading a file. The button is then switched on directly, so
    // the tab changes only have to leave it on.
    form->PrepareSignals();
    form->RenderBtn.SetEnabled(true);
    SelectTab("Musical");
    EXPECT_TRUE(form->RenderBtn.Enabled());
    SelectTab("Stereo");
    EXPECT_TRUE(form->RenderBtn.Enabled());
    // Load stays off on "Stereo" even with a source, because that tab fills its channels through
    // its own edits and buttons.
    EXPECT_FALSE(form->LoadBtn.Enabled());
}

// What a row names must be on the window: its page with its controls, its
// buttons on that page, its settings keys once each among all controls.
TEST_F(MainWindowTest, EveryRowOfTheTabTableHasItsPageButtonsAndKeys)
{
    // Rows and pages are matched by position, so the table must have one row for each page, in the
    // same order. Adding a tab means extending both.
    const std::span<const TTab> rows = Tabs();
    ASSERT_EQ(form->PageControl1.PageCount(), static_cast<int>(rows.size()));
    // Kept outside the loop, so a key used by two different tabs is caught as well as one repeated
    // within a row.
    std::set<std::string> keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TTab& row = rows[i];
        SCOPED_TRACE(row.Caption);
        TTabSheet* page = form->PageControl1.Pages(static_cast<int>(i));
        // Looking the page up by caption must lead to the same object as its position does.
        EXPECT_EQ(page, &form->Sheet(row.Caption));
        EXPECT_EQ(page->Caption(), row.Caption);
        EXPECT_EQ(page->Name(), row.SheetName);
        EXPECT_GT(page->ControlCount(), 0);
        for (const TTabButton& button : row.Buttons) {
            // The search starts at the page and not at the form, so a button placed on another tab
            // does not count. It must also have a click handler, or the row would name a dead
            // button.
            TControl* control = FindControl(*page, button.Name);
            ASSERT_NE(control, nullptr) << button.Name;
            EXPECT_TRUE(control->OnClick) << button.Name;
        }
        for (const TSettingsPart& part : row.Settings)
            for (const char* key : part.Keys) {
                // Keys are looked up in the whole form, so a setting may belong to a control
                // outside the tab's own page.
                EXPECT_NE(FindControl(*form, key), nullptr) << key;
                EXPECT_TRUE(keys.insert(key).second) << "twice: " << key;
            }
    }
}

// Batch is enabled only where it can run: on a tab that has a batch and its conversion.
TEST_F(MainWindowTest, BatchOnlyWhereABatchCanRun)
{
    const std::set<std::string> withoutBatch = {"Morphing",          "Filters", "Stereo",
                                                "Inverse Envelopes", "Models",  "Physical Models"};
    // No source is loaded at any point here, so Batch depends on the tab alone.
    for (const std::string& caption : kTabs) {
        SelectTab(caption);
        // A tab without a Make entry has no conversion to run over many files, whether or not it
        // is in the list above.
        const bool converts = TabNamed(caption).Make != nullptr;
        EXPECT_EQ(form->BatchBtn.Enabled(), converts && withoutBatch.count(caption) == 0) << caption;
    }
}

TEST_F(MainWindowTest, HandOverButtonsFollowAMonoResultOutsideStereo)
{
    struct Case {
        const char* tab;
        // The kind is made afresh in the loop, because a signal cannot be shared between cases.
        int result; // 0 none, 1 mono, 2 stereo, 3 picture
        bool enabled;
    };
    // The same mono result is allowed on "Fourie" and "Models" but refused on "Stereo". Stereo
    // sounds and pictures are refused on other tabs too, so both the kind and the tab decide.
    for (const Case& c : {Case{"Fourie", 0, false}, Case{"Fourie", 1, true}, Case{"Shuffle", 2, false},
                          Case{"Filters", 3, false}, Case{"Stereo", 1, false}, Case{"Models", 1, true}}) {
        // Dropping the last case's signal first is what makes case 0 a form without a result.
        form->ResultSignal.reset();
        if (c.result == 1)
            form->ResultSignal = std::make_unique<WaveSignal>(nullptr);
        if (c.result == 2)
            form->ResultSignal = std::make_unique<StereoWaveSignal>(nullptr);
        // A stereo signal is also a WaveSignal, so both kinds of sound get four samples here. For
        // a picture or no result the cast gives null and nothing is done.
        if (auto* sound = dynamic_cast<WaveSignal*>(form->ResultSignal.get()))
            sound->SetLength(4);
        if (c.result == 3)
            form->ResultSignal = std::make_unique<PictureSignal>(nullptr);
        // The result is marked as made on the tab about to be shown, so the outcome does not hang
        // on a result left from another tab.
        form->ResultTab = c.tab;
        // Activating the window runs the rules of the tab shown.
        form->PageControl1.SetActivePage(Tab(c.tab));
        form->Activate();
        EXPECT_EQ(form->LeftButton.Enabled(), c.enabled) << c.tab << " " << c.result;
        EXPECT_EQ(form->RightButton.Enabled(), c.enabled) << c.tab << " " << c.result;
    }
}

TEST_F(MainWindowTest, PrepareSignalsMakesTheKindsOfEachTab)
{
    // A null source stands for a generator tab. A null caption means that side shows a single
    // page.
    struct Case {
        const char* tab;
        const std::type_info* source;
        const std::type_info* result;
        const char* srcCaptions; // first and second page when the second is shown
        const char* resCaptions;
    };
    const std::type_info& wave = typeid(WaveSignal);
    const std::type_info& pic = typeid(PictureSignal);
    const std::type_info& pair = typeid(DblPictureSignal);
    // One form goes through all rows, so each tab must also undo what the one before it set.
    // "Inverse Envelopes" follows "Envelopes" and has to bring the result side back to a single
    // page.
    for (const Case& c :
         {Case{"Fourie", &wave, &pic, nullptr, nullptr}, Case{"Inverse Fourie", &pic, &wave, nullptr, nullptr},
          Case{"Musical", &pic, &wave, nullptr, nullptr}, Case{"Threads", &pic, &wave, nullptr, nullptr},
          Case{"Vibrations", &pic, &wave, nullptr, nullptr},
          Case{"Envelopes", &wave, &pair, nullptr, "Magnitude/Frequency"},
          Case{"Inverse Envelopes", &pair, &wave, "Magnitude/Frequency", nullptr},
          Case{"Morphing", &pair, &pic, "Image 1/Image 2", nullptr}, Case{"Filters", &pic, &pic, nullptr, nullptr},
          Case{"Convolution", &wave, &wave, nullptr, nullptr}, Case{"Shuffle", &wave, &wave, nullptr, nullptr},
          Case{"Models", nullptr, &wave, nullptr, nullptr},
          Case{"Physical Models", nullptr, &wave, nullptr, nullptr}}) {
        SCOPED_TRACE(c.tab);
        SelectTab(c.tab);
        form->PrepareSignals();
        if (c.source) {
            // Stops the test before the signal is dereferenced when PrepareSignals made none.
            ASSERT_NE(form->SourceSignal, nullptr);
            const TSignalBase& source = *form->SourceSignal;
            // typeid on a reference gives the exact class of the object, so a derived signal, such
            // as a stereo one, would not pass for a plain WaveSignal.
            EXPECT_EQ(typeid(source), *c.source);
        } else {
            EXPECT_EQ(form->SourceSignal, nullptr);
        }
        ASSERT_NE(form->ResultSignal, nullptr);
        const TSignalBase& result = *form->ResultSignal;
        EXPECT_EQ(typeid(result), *c.result);

        const bool generator = c.source == nullptr;
        // Generators hide the first page on both sides, the result's included, although a result
        // signal exists.
        EXPECT_EQ(form->SrcTabSheetOne.TabVisible(), !generator);
        EXPECT_EQ(form->ResTabSheetOne.TabVisible(), !generator);
        EXPECT_EQ(form->SrcTabSheetTwo.TabVisible(), c.srcCaptions != nullptr);
        EXPECT_EQ(form->ResTabSheetTwo.TabVisible(), c.resCaptions != nullptr);
        const std::string src = c.srcCaptions ? c.srcCaptions : "Source";
        const std::string res = c.resCaptions ? c.resCaptions : "Result";
        // The part before the slash belongs to the first page and the part after it to the second:
        // "Image 1/Image 2" splits into "Image 1" and "Image 2". Without a slash find() returns
        // npos, and substr() keeps the whole word.
        EXPECT_EQ(form->SrcTabSheetOne.Caption(), src.substr(0, src.find('/')));
        EXPECT_EQ(form->ResTabSheetOne.Caption(), res.substr(0, res.find('/')));
        if (c.srcCaptions) {
            EXPECT_EQ(form->SrcTabSheetTwo.Caption(), src.substr(src.find('/') + 1));
        } else {
            // Once the second page is hidden, the first has to be the active one, or the side
            // would be left on a page that cannot be seen.
            EXPECT_EQ(form->SrcPageControl.ActivePage(), &form->SrcTabSheetOne);
        }
        if (c.resCaptions) {
            EXPECT_EQ(form->ResTabSheetTwo.Caption(), res.substr(res.find('/') + 1));
        } else {
            EXPECT_EQ(form->ResPageControl.ActivePage(), &form->ResTabSheetOne);
        }
    }
}

// Grey at a point off the diagonals: the picture of an empty signal.
bool ShowsEmptySignal(TImage& image)
{
    const TBitmap& picture = image.Picture();
    // A preview without a picture has no rows to read, so it is answered before the pixel is
    // touched.
    if (picture.Empty())
        return false;
    // In the middle row the diagonals meet at the centre, so the fifth pixel from the left edge is
    // clear of them. The mask drops the top byte, which is not part of the colour.
    return (picture.ScanLine(picture.Height() / 2)[4] & 0xFFFFFF) == 0x808080;
}

TEST_F(MainWindowTest, EachSignalDrawsIntoItsOwnPreviews)
{
    // This tab has one sound as its source and a pair of pictures as its result. Both result
    // previews get drawn, and the second source preview stays untouched.
    SelectTab("Envelopes");
    form->PrepareSignals();
    EXPECT_TRUE(ShowsEmptySignal(form->SrcImage));
    EXPECT_FALSE(ShowsEmptySignal(form->SrcImageTwo));
    EXPECT_TRUE(ShowsEmptySignal(form->ResImage));
    EXPECT_TRUE(ShowsEmptySignal(form->ResImageTwo));

    // Here the source is the pair, so the second source preview is filled for the first time.
    SelectTab("Morphing");
    form->PrepareSignals();
    EXPECT_TRUE(ShowsEmptySignal(form->SrcImageTwo));
}

TEST_F(MainWindowTest, PrepareSignalsGivesTheCentralTabsTheirConversion)
{
    SelectTab("Fourie");
    form->PrepareSignals();
    // The cast gives null for a missing conversion as well as for one of another class, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<FourieProc*>(form->Processor.get()), nullptr);
    SelectTab("Inverse Fourie");
    form->PrepareSignals();
    EXPECT_NE(dynamic_cast<InvFourieProc*>(form->Processor.get()), nullptr);
    // Changing the tab keeps the signals and the conversion.
    TSignalBase* source = form->SourceSignal.get();
    SelectTab("Fourie");
    EXPECT_EQ(form->SourceSignal.get(), source);
    // The conversion made for "Inverse Fourie" is still there although "Fourie" is shown. Only the
    // next PrepareSignals replaces it.
    EXPECT_NE(dynamic_cast<InvFourieProc*>(form->Processor.get()), nullptr);
}

TEST_F(MainWindowTest, PrepareSignalsOnATabWithoutSignalsLeavesNothing)
{
    // Signals are made on the starting tab first, so that there is something for the failing call
    // to clear.
    form->PrepareSignals();
    ASSERT_NE(form->Processor, nullptr);
    // "Stereo" has no signals of its own; a renamed tab is known to no table.
    form->Sheet("Musical").SetCaption("Renamed");
    for (const char* caption : {"Stereo", "Renamed"}) {
        SCOPED_TRACE(caption);
        SelectTab(caption);
        // The count is taken after the tab change, so exactly one new message must come from
        // PrepareSignals itself. Its text is just the caption of the tab.
        const std::size_t before = platform.Messages.size();
        form->PrepareSignals();
        ASSERT_EQ(platform.Messages.size(), before + 1);
        EXPECT_EQ(platform.Messages.back().Text, caption);
        EXPECT_EQ(form->SourceSignal, nullptr);
        EXPECT_EQ(form->ResultSignal, nullptr);
        EXPECT_EQ(form->Processor, nullptr);
    }
}

TEST_F(MainWindowTest, ResizingSplitsThePreviewsEvenly)
{
    // The panel gets the width left over by the fixed column of controls. The halves use
    // whole-number division, so an odd height loses a pixel.
    form->SetBounds(0, 0, 700, 475);
    EXPECT_EQ(form->Panel1.Width(), 700 - ControlsWidth);
    // Both share what the status line leaves.
    EXPECT_EQ(form->SrcPageControl.Height(), (475 - StatusLineHeight) / 2 - 2);
    EXPECT_EQ(form->ResPageControl.Height(), (475 - StatusLineHeight) / 2 - 2);
}

TEST_F(MainWindowTest, NegativeToggleNamesTheLoudColourInItsHint)
{
    // The button starts pressed, with white as the loudest colour. One click releases it and swaps
    // the hint, and the second click brings both back.
    form->SpeedButton1.Click();
    EXPECT_FALSE(form->SpeedButton1.Down());
    EXPECT_EQ(form->SpeedButton1.Hint(), "Black colour corresponds to the highest sound intensity");
    form->SpeedButton1.Click();
    EXPECT_EQ(form->SpeedButton1.Hint(), "White colour corresponds to the highest sound intensity");
}

TEST_F(MainWindowTest, CloseAsksAndClosesOnlyOnYes)
{
    form->PrepareSignals();
    // The window is shown first, so that staying visible after No and vanishing after Yes can be
    // told apart.
    form->Show();
    // The answer must be queued before the click, because the question is asked while the click is
    // handled.
    platform.PushAnswer(IDNO);
    form->ExitBtn.Click();
    ASSERT_NE(platform.LastMessage(), nullptr);
    EXPECT_EQ(platform.LastMessage()->Title, "Tonalux");
    EXPECT_EQ(platform.LastMessage()->Text, "Are you sure you want to close the program?");
    EXPECT_EQ(platform.LastMessage()->Flags, MB_YESNO | MB_ICONQUESTION);
    // After No, both the window and the signals are still there.
    EXPECT_TRUE(form->Visible());
    EXPECT_NE(form->SourceSignal, nullptr);

    platform.PushAnswer(IDYES);
    // Closing by the method asks the same question as the Exit button. On Yes the form drops its
    // signals and conversion at once, without waiting for its own destruction.
    EXPECT_TRUE(form->Close());
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->SourceSignal, nullptr);
    EXPECT_EQ(form->ResultSignal, nullptr);
    EXPECT_EQ(form->Processor, nullptr);
}

TEST_F(MainWindowTest, ColourAndLogBoxesShowTheControlsTheyGovern)
{
    // Switching colour on reveals the show box already ticked and hides the quint box. Switching
    // it off reverses this and clears the tick, so the hidden box does not stay on.
    form->ThreadColorCheckBox.Click();
    EXPECT_TRUE(form->ThreadShowCheckBox.Visible());
    EXPECT_TRUE(form->ThreadShowCheckBox.Checked());
    EXPECT_FALSE(form->ThreadQuintCheckBox.Visible());
    form->ThreadColorCheckBox.Click();
    EXPECT_FALSE(form->ThreadShowCheckBox.Visible());
    EXPECT_FALSE(form->ThreadShowCheckBox.Checked());

    form->VibrColorCheckBox.Click();
    EXPECT_TRUE(form->VibrShowCheckBox.Visible());
    EXPECT_FALSE(form->VibrQuintCheckBox.Visible());

    // A logarithmic scale takes away the range edit, its arrows and its label on these two tabs.
    form->ThreadLogCheckBox.Click();
    form->VibrLogCheckBox.Click();
    for (TControl* range :
         std::vector<TControl*>{&form->ThreadRangeEdit, &form->ThreadRangeUpDown, &form->ThreadRangeLabel,
                                &form->VibrRangeEdit, &form->VibrRangeUpDown, &form->VibrRangeLabel})
        EXPECT_FALSE(range->Visible()) << range->Name();

    // On "Envelopes" the range edit is disabled under a logarithmic scale and is not hidden as on
    // the other tabs.
    form->EnvLogCheckBox.Click();
    EXPECT_FALSE(form->EnvRangeEdit.Enabled());
}

TEST_F(MainWindowTest, ModelTypeEnablesTheFieldsItUses)
{
    struct Case {
        int item;
        bool formula;
        bool argument;
    };
    // The order makes the fields change in both directions: item 4 opens the formula, item 3
    // closes both, and item 1 opens the argument again.
    for (const Case& c : {Case{4, true, false}, Case{3, false, false}, Case{1, false, true}, Case{0, false, true}}) {
        form->ModelTypes.Select(c.item);
        EXPECT_EQ(form->FormulaeEdit.Enabled(), c.formula) << form->ModelTypes.Text();
        EXPECT_EQ(form->ModelsParEdit.Enabled(), c.argument) << form->ModelTypes.Text();
    }
}

TEST_F(MainWindowTest, DurationsFollowTheirFields)
{
    form->ModelTimes.SetText("10");
    // 16384 * 10 / 44100 = 3.7151927. With a size of 44100 below, the same formula gives 44100 *
    // 10 / 44100 = 10.
    EXPECT_EQ(form->DurationText.Caption(), "3.7151927 sec");
    form->ModelSizes.Edit("44100");
    EXPECT_EQ(form->DurationText.Caption(), "10 sec");
    // A rate of 0 would be a division by zero, so the caption is left empty instead.
    form->ModelsSamplEdit.SetText("0");
    EXPECT_EQ(form->DurationText.Caption(), "");

    // The Shuffle fields refresh the physical model's duration, from its own fields.
    form->PhysModelTimes.SetText("2");
    // 16384 * 2 / 44100 = 0.74303855. A rate that is not a number empties this caption too.
    EXPECT_EQ(form->PhysDurationText.Caption(), "0.74303855 sec");
    form->PhysModelSampling.SetText("abc");
    EXPECT_EQ(form->PhysDurationText.Caption(), "");
    // A caption that no calculation would give makes the refresh visible. It turns empty rather
    // than back into a duration because the physical model's rate still reads "abc".
    form->PhysDurationText.SetCaption("stale");
    form->ShuffleGranEdit.SetText("3");
    EXPECT_EQ(form->PhysDurationText.Caption(), "");
}

TEST_F(MainWindowTest, SynchroCopiesEachSmoothingEditToItsPartner)
{
    // The copying is tried in both directions, from the first edit to the second and then from a
    // second edit to a first.
    form->FrontSmoothEdit1.SetText("0.3");
    EXPECT_EQ(form->FrontSmoothEdit2.Text(), "0.3");
    form->BackSmoothEdit2.SetText("0.5");
    EXPECT_EQ(form->BackSmoothEdit1.Text(), "0.5");
    EXPECT_TRUE(form->SmoothFilterSynchroCheck.Checked());

    // With the box off, the edits keep the texts they have, and later changes stay in the edit
    // where they were made.
    form->SmoothFilterSynchroCheck.Click();
    form->FrontSmoothEdit2.SetText("0.7");
    EXPECT_EQ(form->FrontSmoothEdit1.Text(), "0.3");
}

TEST_F(MainWindowTest, OnlyLoopingShowsTheRest)
{
    // Looping is the mode at the start, so the other mode is chosen first to make the fields go
    // and then come back. Padding has no passes to put a rest between.
    form->ModeRadio.SetItemIndex(1);
    EXPECT_FALSE(form->PauseEdit.Visible());
    EXPECT_FALSE(form->PauseLabel.Visible());
    form->ModeRadio.SetItemIndex(0);
    EXPECT_TRUE(form->PauseEdit.Visible());
    EXPECT_TRUE(form->PauseLabel.Visible());
}

} // namespace
