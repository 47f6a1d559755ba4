// Settings of the main window: written by Exit, restored at the next start.
#include "core/Numbers.h"
#include "settings/TSettings.h"
#include "support/TempFolder.h"
#include "toolkit/Application.h"
#include "support/ScriptedPlatform.h"
#include "toolkit/ModalResult.h"
#include "ui/tlmain.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The file Exit writes for a window that still has every default.
const char* const kDefaultFile =
    "[Fourie]\nFourieRange=120\nFourieSizes=5\nFourieLog=yes\nFourColors=no\nInvFourieSampling=44100\n"
    "InvFourieTransposeEdit=0\nInvFourieRange=60\nInvFourieSizes=5\nInvFourStereo=no\nInFourColors=no\n"
    "InvFourieLog=yes\nInvFouriePhase=0\nInvFourieIterations=32\n"
    "\n[Musical]\nMusicalSampling=44100\nMusicalRange=60\nMusicalLowest=55\nMusicalPack=1024\n"
    "MusicalPixels=2\nMusicalLog=yes\n"
    "\n[Misc]\nPauseEdit=0\nModeRadio=0\nAutoPlayCheckBox=no\nMorphStyleComboBox=0\n"
    "MorphInterpolCheckBox=yes\nConvSizes=3\nSpeedButton1=1\n"
    "\n[Threads]\nThreadFreqBar=5\nThreadAmplBar=5\nThreadSampleEdit=44100\nThreadSizes=4\n"
    "ThreadColorCheckBox=yes\nThreadQuintCheckBox=no\nThreadSnapCheckBox=no\nThreadLogCheckBox=yes\n"
    "ThreadRangeEdit=60\n"
    "\n[Vibro]\nVibrFreqBar=5\nVibrAmplBar=5\nVibrSamplingEdit=44100\nVibrPeriodEdit=100\nVibrSizes=4\n"
    "VibrColorCheckBox=yes\nVibrQuintCheckBox=no\nVibrShowCheckBox=yes\nVibrSnapCheckBox=no\n"
    "VibrLogCheckBox=yes\nVibrRangeEdit=60\n"
    "\n[Model]\nModelSizes=8\nModelsSamplEdit=44100\nModelTypes=0\nModelTimes=5\nModelsParEdit=10\n"
    "FormulaeEdit=(sin(t*10050)+sin(t*10000))/(t*10+0.1)\nPhysModelSizes=8\nPhysModelSampling=44100\n"
    "PhysModelTimes=5\nPhysModelModulFreq=7\nPhysModelModulAmpl=100\nPhysModelCarrier=440\n"
    "PhysCoeff1=0.5\nPhysCoeff2=0.5\n"
    "\n[Shuffle]\nShuffleMinEdit=1\nShuffleMaxEdit=2\nShuffleGranEdit=1\nShuffleResEdit=30\n"
    "\n[Envelopes]\nEnvRangeEdit=60\nEnvLogCheckBox=yes\nEnvPackEdit=16\nEnvMinFreqEdit=0\n"
    "EnvMaxFreqEdit=1000\nEnvSizeCombo=3\nInvEnvRangeEdit=60\nInvEnvLogCheckBox=yes\nInvEnvPackEdit=16\n"
    "InvEnvMinFreqEdit=0\nInvEnvMaxFreqEdit=1000\nInvEnvelopSampling=44100\n"
    "\n[Filters]\nFrontSmoothEdit1=0.1\nBackSmoothEdit1=0.9\nFrontSmoothEdit2=0.1\nBackSmoothEdit2=0.9\n"
    "SmoothFilterSynchroCheck=yes\nFiltSmoothDir=0\nFiltMedianXEdit=7\nFiltMedianYEdit=1\n"
    "FiltEchoXEdit=-8\nFiltEchoYEdit=0\nFiltEchoNum=3\nFiltEchoFade=8\nFiltEnvDirection=0\n";

// Runs the main window against a settings file in a temporary folder and plays several starts of
// the program within one test. The file comes from Given or from Exit, which has the window save
// itself; Start then builds a window that restores it during construction, so controls can be read
// without showing it. The windows of a test share one store, and Given may replace the file
// between two starts.
class MainWindowSettings : public ::testing::Test {
protected:
    TScriptedPlatform platform;
    TempFolder folder;
    std::string path;
    std::unique_ptr<TSettings> store;

    void SetUp() override
    {
        SetPlatform(&platform);
        // The defaults below are written with a decimal point.
        separator = DecimalSeparator();
        // The separator is global; the old one is kept so that TearDown can put it back for the
        // tests that follow.
        SetDecimalSeparator('.');
        path = folder.Path("tonalux/tonalux.ini");
        store = std::make_unique<TSettings>("Common", path);
    }
    // Runs after the test body, when its windows are gone. The platform pointer is cleared before
    // the member it points to is destroyed.
    void TearDown() override
    {
        SetDecimalSeparator(separator);
        SetPlatform(nullptr);
    }
    char separator = '.';

    // A second call within a test stands for the next start of the program: a new window, the same
    // store.
    std::unique_ptr<TForm1> Start() { return std::make_unique<TForm1>(store.get()); }

    // Exit, answering the close question.
    void Exit(TForm1& form, int answer)
    {
        // Queued first, because the question is asked and answered inside Click.
        platform.PushAnswer(answer);
        form.ExitBtn.Click();
    }

    std::string FileText() const
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Given(const std::string& text) const
    {
        // A stream makes no folders, so the parent has to exist first. The temporary stream
        // truncates an older file and is closed at the end of its statement, before a window reads
        // it.
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

// The whole text is compared, so a renamed key, another order or another number format fails here.
// The 89 keys are 13 + 6 + 7 + 9 + 11 + 14 + 4 + 12 + 13 over the sections. A change to what Exit
// writes needs the same change in the expected text.
TEST_F(MainWindowSettings, ExitWritesAll89KeysOfTheNineSectionsInOrder)
{
    auto form = Start();
    EXPECT_FALSE(fs::exists(path));
    form->Show();
    // The save does not depend on the answer: No keeps the window open, yet the file is there
    // afterwards.
    Exit(*form, IDNO);
    EXPECT_TRUE(platform.HasMessage("Tonalux", "Are you sure you want to close the program?"));
    EXPECT_TRUE(form->Visible());
    // The window's place follows the nine sections in one of its own.
    const std::string window = "\n[Window]\nLeft=0\nTop=0\nWidth=" + std::to_string(MainMinWidth) +
        "\nHeight=" + std::to_string(MainMinHeight) + "\nTab=Inverse Fourie\nUndoMemoryMiB=1024\n";
    EXPECT_EQ(FileText(), kDefaultFile + window);

    // Yes ends the program and writes once more; the file stays the same.
    Exit(*form, IDYES);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(FileText(), kDefaultFile + window);
}

// Saving belongs to the Exit button and not to closing as such: the typed 99 is lost even though
// the question is answered with Yes.
TEST_F(MainWindowSettings, ClosingOtherwiseWritesNothing)
{
    auto form = Start();
    form->Show();
    form->FourieRange.SetText("99");
    platform.PushAnswer(IDYES);
    EXPECT_TRUE(form->Close());
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(MainWindowSettings, ASettingsFileThatCannotBeWrittenIsReported)
{
    // Given serves here for the parent folder; its file is then replaced by a directory of the
    // same name, which exists but cannot be read as a settings file.
    Given("");
    fs::remove(path);
    fs::create_directory(path);
    auto form = Start();
    platform.PushAnswer(IDYES);
    // The save throws out of Click; Dispatch turns that into a message and returns false. The text
    // speaks of reading, as the existing file is looked at before anything is written.
    EXPECT_FALSE(Application->Dispatch([&] { form->ExitBtn.Click(); }));
    const TRecordedMessage* message = platform.LastMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->IsException);
    EXPECT_EQ(message->Text, "Cannot read the settings file \"" + path + "\"; it is left unchanged");
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(MainWindowSettings, TheWindowsPlaceSizeAndTabComeBackAtTheNextStart)
{
    {
        auto form = Start();
        form->SetBounds(30, 40, 800, 600);
        form->PageControl1.Select(&form->Sheet("Shuffle"));
        Exit(*form, IDYES);
    }
    auto form = Start();
    EXPECT_EQ(form->Left(), 30);
    EXPECT_EQ(form->Top(), 40);
    EXPECT_EQ(form->Width(), 800);
    EXPECT_EQ(form->Height(), 600);
    EXPECT_EQ(form->ActiveCaption(), "Shuffle");

    // A size too small to use, or a tab that is gone, is not taken.
    Given("[Window]\nLeft=5\nTop=5\nWidth=3\nHeight=2\nTab=Nowhere\n");
    // 3 and 2 lie below the smallest size, so the minimum is used for both, and a caption that
    // matches no tab leaves the default one.
    auto fresh = Start();
    EXPECT_EQ(fresh->Width(), MainMinWidth);
    EXPECT_EQ(fresh->Height(), MainMinHeight);
    EXPECT_EQ(fresh->ActiveCaption(), "Inverse Fourie");
}

// Each of the nine sections has at least one control moved off its default, so a section that is
// not read back shows up.
TEST_F(MainWindowSettings, ChangedParametersComeBackAtTheNextStart)
{
    {
        auto form = Start();
        form->FourieRange.SetText("90");
        form->FourieSizes.Select(2);
        form->FourieLog.SetChecked(false);
        form->MusicalPixels.Select(0);
        form->AutoPlayCheckBox.SetChecked(true);
        form->SpeedButton1.Click();
        form->ThreadFreqBar.Move(2);
        form->VibrColorCheckBox.SetChecked(false);
        // Looked up by its text, so the test does not depend on where the item stands in the list.
        form->ModelTypes.Select(form->ModelTypes.Items().IndexOf("Custom"));
        form->FormulaeEdit.SetText("sin(t*440)");
        form->ShuffleResEdit.SetText("12");
        form->EnvLogCheckBox.SetChecked(false);
        form->FiltEnvDirection.SetItemIndex(1);
        Exit(*form, IDYES);
    }
    auto form = Start();
    EXPECT_EQ(form->FourieRange.Text(), "90");
    EXPECT_EQ(form->FourieSizes.ItemIndex(), 2);
    EXPECT_FALSE(form->FourieLog.Checked());
    EXPECT_EQ(form->MusicalPixels.ItemIndex(), 0);
    EXPECT_TRUE(form->AutoPlayCheckBox.Checked());
    EXPECT_FALSE(form->SpeedButton1.Down());
    EXPECT_EQ(form->ThreadFreqBar.Position(), 2);
    EXPECT_FALSE(form->VibrColorCheckBox.Checked());
    EXPECT_EQ(form->ModelTypes.Text(), "Custom");
    EXPECT_EQ(form->FormulaeEdit.Text(), "sin(t*440)");
    EXPECT_EQ(form->ShuffleResEdit.Text(), "12");
    EXPECT_FALSE(form->EnvLogCheckBox.Checked());
    EXPECT_EQ(form->FiltEnvDirection.ItemIndex(), 1);
    // Handlers of restored check boxes ran; controls without one were brought in line.
    EXPECT_TRUE(form->VibrShowCheckBox.Visible());
    EXPECT_FALSE(form->VibrQuintCheckBox.Visible());
    EXPECT_FALSE(form->EnvRangeEdit.Enabled());
    EXPECT_EQ(form->SpeedButton1.Hint(), "Black colour corresponds to the highest sound intensity");
    // Custom takes a formula in place of the parameter, so just one of the two edits is enabled.
    EXPECT_TRUE(form->FormulaeEdit.Enabled());
    EXPECT_FALSE(form->ModelsParEdit.Enabled());
}

// The result fits a restore in file order, with the box still at its default of yes while the
// edits are filled: each edit overwrites its partner, so 0.2 goes to both and then 0.3 to both,
// likewise 0.7 and then 0.8. The box's own no comes last and changes no text.
TEST_F(MainWindowSettings, RestoredSmoothingEditsAreSynchronisedToTheFinalValues)
{
    Given("[Filters]\nFrontSmoothEdit1=0.2\nBackSmoothEdit1=0.7\nFrontSmoothEdit2=0.3\n"
          "BackSmoothEdit2=0.8\nSmoothFilterSynchroCheck=no\n");
    auto form = Start();
    EXPECT_EQ(form->FrontSmoothEdit1.Text(), "0.3");
    EXPECT_EQ(form->FrontSmoothEdit2.Text(), "0.3");
    EXPECT_EQ(form->BackSmoothEdit1.Text(), "0.8");
    EXPECT_EQ(form->BackSmoothEdit2.Text(), "0.8");
    EXPECT_FALSE(form->SmoothFilterSynchroCheck.Checked());
}

TEST_F(MainWindowSettings, AddSilenceHidesThePauseAtStart)
{
    Given("[Misc]\nModeRadio=1\n");
    auto form = Start();
    EXPECT_EQ(form->ModeRadio.ItemIndex(), 1);
    EXPECT_FALSE(form->PauseEdit.Visible());
    EXPECT_FALSE(form->PauseLabel.Visible());
}

TEST_F(MainWindowSettings, FormulaeAreCutTo259CharactersAndNeverRestoredWithDoubleQuestionMarks)
{
    const std::string defaultFormula = Start()->FormulaeEdit.Text();
    std::string longFormula;
    // Each round adds 12 characters, so 25 rounds give exactly 300, and the cut to 259 drops the
    // last 41.
    while (longFormula.size() < 300)
        longFormula += "+sin(t*1000)";
    {
        auto form = Start();
        form->FormulaeEdit.SetText(longFormula);
        // A text with two question marks is not taken back; the parameter returns to its default
        // 10.
        form->ModelsParEdit.SetText("what??");
        Exit(*form, IDYES);
    }
    auto form = Start();
    EXPECT_EQ(form->FormulaeEdit.Text(), longFormula.substr(0, 259));
    EXPECT_EQ(form->ModelsParEdit.Text(), "10");

    Given("[Model]\nFormulaeEdit=sin(t)??\n");
    EXPECT_EQ(Start()->FormulaeEdit.Text(), defaultFormula);
}

TEST_F(MainWindowSettings, ATypedBlockSizeStartsTheNextRunWithTheDefaultSize)
{
    {
        auto form = Start();
        // No item reads 20000, so the item index is -1. The file stores the index and not the
        // text, and at the next start -1 leaves the default item 8, which is 16384.
        form->ModelSizes.Edit("20000");
        form->PhysModelSizes.Edit("4096");
        Exit(*form, IDYES);
    }
    EXPECT_NE(FileText().find("ModelSizes=-1\n"), std::string::npos);
    auto form = Start();
    EXPECT_EQ(form->ModelSizes.ItemIndex(), 8);
    EXPECT_EQ(form->ModelSizes.Text(), "16384");
    // A typed text that is one of the items counts as chosen.
    EXPECT_EQ(form->PhysModelSizes.Text(), "4096");
}

TEST_F(MainWindowSettings, AHandEditedOrDamagedFileLeavesTheRestAtItsDefaults)
{
    // Section and key names match regardless of case and surrounding blanks, so 75 is taken, and
    // the line that is no key is skipped.
    Given("garbage line\n[ fourie ]\n  fourierange =  75 \nFourieLog=Yes\nFourieSizes=abc\n"
          "[Threads]\nThreadAmplBar=50\n[Model]\nModelTypes=999\n");
    auto form = Start();
    EXPECT_EQ(form->FourieRange.Text(), "75");
    // Values the controls cannot take leave their defaults.
    EXPECT_TRUE(form->FourieLog.Checked());
    // Bad values are dropped and not clamped: abc is no number, 50 lies beyond the bar and 999
    // beyond the list, so 5, 5 and Sinus remain.
    EXPECT_EQ(form->FourieSizes.ItemIndex(), 5);
    EXPECT_EQ(form->ThreadAmplBar.Position(), 5);
    EXPECT_EQ(form->ModelTypes.Text(), "Sinus");
    EXPECT_EQ(form->MusicalRange.Text(), "60");
    EXPECT_TRUE(platform.Messages.empty());
}

// A float ends near 3.4e38, so 1e300 and -1e39 are both outside its range, one on each side. The
// sampling text stays as typed, no duration is shown and the start raises no message.
TEST_F(MainWindowSettings, AFieldBeyondTheFloatRangeStillStartsTheWindow)
{
    // Exit writes what was typed, so the next start has to take it.
    Given("[Model]\nModelsSamplEdit=1e300\nPhysModelTimes=-1e39\n");
    auto form = Start();
    EXPECT_EQ(form->ModelsSamplEdit.Text(), "1e300");
    EXPECT_EQ(form->DurationText.Caption(), "");
    EXPECT_EQ(form->PhysDurationText.Caption(), "");
    EXPECT_TRUE(platform.Messages.empty());
}

// The rounds count only for reconstructed phases: as restored and as chosen.
TEST_F(MainWindowSettings, IterationsAreEnabledWithReconstructedPhasesOnly)
{
    {
        auto form = Start();
        EXPECT_FALSE(form->InvFourieIterations.Enabled());
        EXPECT_FALSE(form->InvFourieIterationsUpDown.Enabled());
        form->InvFouriePhase.Select(1);
        EXPECT_TRUE(form->InvFourieIterations.Enabled());
        EXPECT_TRUE(form->InvFourieIterationsUpDown.Enabled());
    }
    Given("[Fourie]\nInvFouriePhase=1\nInvFourieIterations=100\n");
    auto form = Start();
    EXPECT_EQ(form->InvFouriePhase.Text(), "Reconstructed");
    EXPECT_EQ(form->InvFourieIterations.Text(), "100");
    EXPECT_TRUE(form->InvFourieIterations.Enabled());
    form->InvFouriePhase.Select(0);
    EXPECT_FALSE(form->InvFourieIterations.Enabled());
}

} // namespace
