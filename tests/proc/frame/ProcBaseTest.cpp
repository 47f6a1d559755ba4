#include "proc/ProcFixture.h"

#include "proc/frame/ConversionFactory.h"
#include "proc/fourie/FourieProc.h"
#include "proc/invfourie/InvFourieProc.h"
#include "proc/frame/ProcBase.h"
#include "proc/frame/RangeCheck.h"
#include "proc/frame/TabTable.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"

#include <stdexcept>

namespace {

struct RangeCase {
    double value;
    bool inRange;
    double corrected;
};

class CheckParamRangeTest : public ProcTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(CheckParamRangeTest, CorrectsToTheViolatedBoundAndRefusesWithTheRangeMessage)
{
    const RangeCase c = GetParam();
    double value = c.value;
    const std::optional<TOutcome> refused = CheckParamRange("Size", value, 10, 1);
    EXPECT_EQ(!refused, c.inRange);
    EXPECT_EQ(value, c.corrected);
    if (refused) {
        EXPECT_EQ(refused->Kind, TOutcomeKind::Refused);
        EXPECT_EQ(refused->Message, "Size must be in the range from 1 to 10");
        EXPECT_EQ(refused->Box, TMessageBox::Error);
    }
    // The checker only says so; showing is the conversion's.
    EXPECT_TRUE(platform.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Bounds, CheckParamRangeTest,
                         ::testing::Values(RangeCase{0, false, 1}, RangeCase{12, false, 10}, RangeCase{1, true, 1},
                                           RangeCase{10, true, 10}, RangeCase{5.5, true, 5.5}));

TEST_F(ProcTest, CheckParamRangeWritesBoundsInTheDefaultFloatFormat)
{
    float value = 3.0f;
    const std::optional<TOutcome> refused = CheckParamRange("Gain", value, 2.5, 0.125);
    ASSERT_TRUE(refused);
    EXPECT_EQ(value, 2.5f);
    EXPECT_EQ(refused->Message, "Gain must be in the range from 0.125 to 2.5");
}

// A refusal is shown in its own box, once; other outcomes and a silent
// refusal show nothing.
TEST_F(ProcTest, ShowRefusalShowsARefusalInItsBox)
{
    // The plain box is titled with the program's name.
    const std::string plain = Application->Title() + ": ";
    const struct {
        TOutcome outcome;
        std::string shown;
    } cases[] = {
        {TOutcome::Refused("Empty data!"), "Error: Empty data!"},
        {TOutcome::Refused("Nothing to be done.", TMessageBox::Plain), plain + "Nothing to be done."},
        {TOutcome::Refused({}), ""},
        {TOutcome::Produced(), ""},
        {TOutcome::Stopped(true, TStopPoint{1.0, 2.0}), ""},
    };
    for (const auto& c : cases) {
        platform.Messages.clear();
        const TOutcome shown = ShowRefusal(c.outcome);
        EXPECT_EQ(shown.Kind, c.outcome.Kind);
        EXPECT_EQ(shown.Message, c.outcome.Message);
        EXPECT_EQ(LastMessage(), c.shown);
        EXPECT_LE(platform.Messages.size(), 1u);
    }
}

TEST_F(ProcTest, OnlyAProducedOrAKeptStoppedRunHoldsAResult)
{
    EXPECT_TRUE(TOutcome::Produced().HoldsResult());
    EXPECT_TRUE(TOutcome::Stopped(true).HoldsResult());
    EXPECT_FALSE(TOutcome::Stopped(false).HoldsResult());
    EXPECT_FALSE(TOutcome::Refused("Empty data!").HoldsResult());
}

class FactoryTest : public ProcTest {
protected:
    std::unique_ptr<WaveSignal> sound = MakeSound(std::vector<double>(4096, 0.0), 44100);
    std::unique_ptr<PictureSignal> picture = MakePicture(4, 4, 0);
};

TEST_F(FactoryTest, CaptionsSelectTheirConversions)
{
    EXPECT_TRUE(dynamic_cast<FourieProc*>(CreateConversionFor("Fourie", sound.get(), picture.get(), Inputs()).get()));
    EXPECT_TRUE(dynamic_cast<InvFourieProc*>(
        CreateConversionFor("Inverse Fourie", picture.get(), sound.get(), Inputs()).get()));
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(FactoryTest, CaptionWithoutConversionIsShownAndMakesNothing)
{
    for (const char* caption : {"Stereo", "fourie", "Fourie "}) {
        EXPECT_EQ(CreateConversionFor(caption, sound.get(), picture.get(), Inputs()), nullptr);
        EXPECT_EQ(platform.LastMessage()->Text, caption);
    }
}

TEST_F(FactoryTest, WrongSignalKindsStopTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(CreateConversionFor("Fourie", picture.get(), picture.get(), Inputs()),
                 "dynamic_cast<WaveSignal\\*>\\(Source\\)");
    EXPECT_DEATH(CreateConversionFor("Fourie", sound.get(), sound.get(), Inputs()),
                 "dynamic_cast<PictureSignal\\*>\\(Result\\)");
    EXPECT_DEATH(CreateConversionFor("Inverse Fourie", sound.get(), sound.get(), Inputs()),
                 "dynamic_cast<PictureSignal\\*>\\(Source\\)");
    EXPECT_DEATH(CreateConversionFor("Inverse Fourie", picture.get(), picture.get(), Inputs()),
                 "dynamic_cast<WaveSignal\\*>\\(Result\\)");
}

// The bar's 16-bit display range never limits a loop, and it ends at 0.
TEST_F(ProcTest, LoopOfMoreThan65535UnitsRunsToItsEnd)
{
    fourie.FourieSizes.SetItemIndex(0); // n = 32, blocks of 64
    const int blocks = 70001; // (count / 64) * 2 - 1
    auto sound = MakeSound(Tone((blocks + 1) * 32, 1000, 3, 64), 8000);
    auto picture = std::make_unique<PictureSignal>(nullptr);
    FourieProc proc(sound.get(), picture.get(), common, fourie);
    ASSERT_TRUE(proc.Process().HoldsResult());
    EXPECT_EQ(picture->GetWidth(), blocks);
    EXPECT_EQ(common.ProgressBar1.Max(), blocks);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

TEST_F(ProcTest, PolarityButtonTogglesBetweenDownAndUp)
{
    EXPECT_TRUE(common.SpeedButton1.Down());
    common.SpeedButton1.Click();
    EXPECT_FALSE(common.SpeedButton1.Down());
    common.SpeedButton1.Click();
    EXPECT_TRUE(common.SpeedButton1.Down());
}

struct SpinnerCase {
    TUpDown* spinner;
    TEdit* edit;
    const char* start;
    const char* lowest;
    const char* highest;
};

TEST_F(ProcTest, RangeSpinnersStepByTenWithinTheirLimits)
{
    for (const SpinnerCase& c :
         {SpinnerCase{&fourie.FourieUpDown, &fourie.FourieRange, "120", "10", "140"},
          SpinnerCase{&invFourie.InvFourieUpDown, &invFourie.InvFourieRange, "60", "10", "100"}}) {
        EXPECT_EQ(c.edit->Text(), c.start);
        for (int i = 0; i < 20; ++i)
            c.spinner->ClickButton(btNext);
        EXPECT_EQ(c.edit->Text(), c.highest);
        for (int i = 0; i < 20; ++i)
            c.spinner->ClickButton(btPrev);
        EXPECT_EQ(c.edit->Text(), c.lowest);
    }
}

} // namespace

TEST_F(ProcTest, WaitCursorIsPutBackOnEveryExit)
{
    {
        TWaitCursor wait(window);
        EXPECT_TRUE(window.Waiting);
    }
    EXPECT_FALSE(window.Waiting);
    try {
        TWaitCursor wait(window);
        throw std::runtime_error("stopped");
    } catch (const std::runtime_error&) {}
    EXPECT_FALSE(window.Waiting);
    // A nested wait leaves the outer one's cursor.
    TWaitCursor outer(window);
    {
        TWaitCursor inner(window);
    }
    EXPECT_TRUE(window.Waiting);
}

TEST_F(ProcTest, AnUnknownCaptionHasNoRowAndStopsALookupThatNeedsOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EQ(FindTab("Fourie "), nullptr);
    EXPECT_DEATH(TabNamed("fourie"), "tab");
}
