// The two generator tabs driven as a user drives them: no source, Convert,
// the result and its buttons; refusals and errors keep the previous result.
#include "tlmainWorkflowFixture.h"

#include "core/Numbers.h"
#include "core/Random.h"
#include "toolkit/Application.h"

namespace {

// Runs the two tabs that make sound from parameters alone and checks samples, buttons and
// messages. Each test sets the fields, converts and reads the result; later steps enter bad values
// and compare with a copy of the earlier samples, as a failed run must leave them alone. Convert
// is called directly where a plain message is expected, and through ConvertInLoop where an error
// escapes. The decimal separator is fixed for each test because the fields are parsed with it.
class GeneratorTest : public WorkflowTest {
protected:
    void SetUp() override
    {
        WorkflowTest::SetUp();
        separator = DecimalSeparator();
        SetDecimalSeparator('.');
    }
    void TearDown() override
    {
        // The separator is shared by the whole program, so the saved one is put back for whatever
        // runs next.
        SetDecimalSeparator(separator);
        WorkflowTest::TearDown();
    }
    // Convert as the message loop runs it: an escaping error goes to the exception box.
    void ConvertInLoop()
    {
        Application->Dispatch([this] { Convert(); });
    }
    // Empty when there is no message yet, so a comparison fails cleanly instead of reading through
    // null.
    std::string LastText() const { return platform.LastMessage() ? platform.LastMessage()->Text : ""; }

    char separator = '.';
};

TEST_F(GeneratorTest, ModelsGenerateWithoutASource)
{
    SelectTab(form->Sheet("Models"));
    EXPECT_TRUE(form->RenderBtn.Enabled());
    Convert();
    EXPECT_TRUE(platform.Dialogs.empty()) << "no source is asked for";
    EXPECT_TRUE(platform.Messages.empty());
    const WaveSignal* sound = ResultSound();
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->GetCount(), 16384 * 5);
    EXPECT_EQ(sound->m_Format.nSamplesPerSec, 44100u);
    const std::vector<std::int16_t> start(sound->Data(), sound->Data() + 4);
    EXPECT_EQ(start, (std::vector<std::int16_t>{0, -46, -93, -140}));
    EXPECT_TRUE(form->SaveBtn.Enabled());
    EXPECT_TRUE(form->PlayBtn.Enabled());

    form->ModelTypes.Select(4);
    EXPECT_TRUE(form->FormulaeEdit.Enabled());
    form->FormulaeEdit.SetText("t");
    form->ModelSizes.Edit("4");
    Convert();
    ASSERT_EQ(ResultSound()->GetCount(), 20);
    EXPECT_EQ(Samples(*ResultSound())[3], 32767);
}

TEST_F(GeneratorTest, RefusalsAndErrorsKeepThePreviousResult)
{
    SelectTab(form->Sheet("Models"));
    Convert();
    const std::vector<std::int16_t> previous = Samples(*ResultSound());

    // An error ends the run before the result is touched: buttons as they were.
    form->ModelTypes.Select(4);
    form->FormulaeEdit.SetText("10^200*10^200");
    ConvertInLoop();
    ASSERT_NE(platform.LastMessage(), nullptr);
    EXPECT_TRUE(platform.LastMessage()->IsException);
    EXPECT_EQ(LastText(), "Floating point overflow");
    EXPECT_EQ(Samples(*ResultSound()), previous);
    EXPECT_TRUE(form->SaveBtn.Enabled());
    EXPECT_TRUE(form->PlayBtn.Enabled());
    EXPECT_EQ(form->ProgressBar1.Position(), 0);

    form->ModelTypes.Select(2);
    form->ModelsParEdit.SetText("101");
    Convert();
    EXPECT_EQ(LastText(), "Invalid argument.\nValid range: from 0 to 100");
    EXPECT_EQ(Samples(*ResultSound()), previous);
}

TEST_F(GeneratorTest, PhysicalModelsGenerateAndRefuse)
{
    SelectTab(form->Sheet("Physical Models"));
    Convert();
    ASSERT_NE(ResultSound(), nullptr);
    ASSERT_EQ(ResultSound()->GetCount(), 16384 * 5);
    EXPECT_NE(Samples(*ResultSound())[100], 0);
    EXPECT_TRUE(form->SaveBtn.Enabled());

    // A delay of 3 cells: silent, and still a result.
    form->PhysModelCarrier.SetText("12000");
    Convert();
    const std::vector<std::int16_t> silent = Samples(*ResultSound());
    EXPECT_EQ(silent, std::vector<std::int16_t>(16384 * 5, 0));
    EXPECT_TRUE(platform.Messages.empty());

    form->PhysModelCarrier.SetText("0,1");
    Convert();
    EXPECT_EQ(LastText(), "Invalid carrier frequency value.");
    form->PhysModelCarrier.SetText("440");
    form->PhysModelSampling.SetText("300");
    Convert();
    EXPECT_EQ(LastText(), "Invalid sampling frequency value.");
    EXPECT_EQ(Samples(*ResultSound()), silent);
}

// Defaults are written as the locale writes numbers, so that the default
// coefficients and the default formula give the same sound in every locale.
TEST_F(GeneratorTest, DefaultNumbersMeanTheSameInEveryLocale)
{
    std::vector<std::vector<std::int16_t>> sounds;
    for (const char point : {'.', ','}) {
        SetDecimalSeparator(point);
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        const std::string half = std::string("0") + point + "5";
        EXPECT_EQ(form->PhysCoeff1.Text(), half);
        EXPECT_EQ(form->PhysCoeff2.Text(), half);
        EXPECT_EQ(form->FrontSmoothEdit1.Text(), std::string("0") + point + "1");
        EXPECT_EQ(form->BackSmoothEdit2.Text(), std::string("0") + point + "9");
        EXPECT_EQ(form->FormulaeEdit.Text(), std::string("(sin(t*10050)+sin(t*10000))/(t*10+0") + point + "1)");

        SelectTab(form->Sheet("Physical Models"));
        form->PhysModelTimes.SetText("1");
        // The string is excited by random draws: the same ones in both runs.
        SetRandomState(1);
        Convert();
        sounds.push_back(Samples(*ResultSound()));
        SelectTab(form->Sheet("Models"));
        form->ModelTypes.Select(4);
        form->ModelTimes.SetText("1");
        Convert();
        sounds.push_back(Samples(*ResultSound()));
    }
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_EQ(sounds[0], sounds[2]) << "the plucked string";
    EXPECT_EQ(sounds[1], sounds[3]) << "the custom formula";
}

} // namespace
