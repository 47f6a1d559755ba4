// The two generator tabs run by the tool: no source, the result file, and
// their refusals and errors on standard error.
#include "CliFixture.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Widening to int before abs lets -32768 count as 32768, which a 16-bit sample cannot hold. No
// samples give 0.
int Peak(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

} // namespace

TEST_F(CliTest, ModelsWriteTheirSoundWithoutASource)
{
    const TCliResult sinus = Run({"--tab", "Models", "--out", Path("sinus.wav")});
    // The run must succeed before its file is read; the tool's own error text becomes the failure
    // message.
    ASSERT_EQ(sinus.Status, 0) << sinus.Err;
    const TWavContents sine = ReadWav(Path("sinus.wav"));
    EXPECT_EQ(sine.Channels, 1);
    EXPECT_EQ(sine.Rate, 44100);
    // The default run is five times 16384 samples, 81920 in all. Asserting the size keeps the
    // iterators below inside the vector.
    ASSERT_EQ(sine.Samples.size(), 16384u * 5);
    EXPECT_EQ(std::vector<std::int16_t>(sine.Samples.begin(), sine.Samples.begin() + 4),
              (std::vector<std::int16_t>{0, -46, -93, -140}));

    // The formula has a period of 100 samples, and size 100 taken 3 times gives 300 samples.
    // Sample 225 is two periods and a quarter, so the sine is 1 and gives 32767; sample 275 is at
    // three quarters, where it is -1.
    const TCliResult custom =
        Run({"--tab", "Models", "--set", "ModelTypes=Custom", "--set", "FormulaeEdit=sin(2*pi*i/100)", "--set",
             "ModelSizes=100", "--set", "ModelTimes=3", "--out", Path("custom.wav")});
    ASSERT_EQ(custom.Status, 0) << custom.Err;
    const TWavContents formula = ReadWav(Path("custom.wav"));
    ASSERT_EQ(formula.Samples.size(), 300u);
    EXPECT_EQ(formula.Samples[225], 32767);
    EXPECT_LE(formula.Samples[275], -32766);

    const TCliResult plucked =
        Run({"--tab", "Physical Models", "--set", "PhysModelSizes=1024", "--out", Path("plucked.wav")});
    ASSERT_EQ(plucked.Status, 0) << plucked.Err;
    const TWavContents string = ReadWav(Path("plucked.wav"));
    ASSERT_EQ(string.Samples.size(), 1024u * 5);
    // The peak may miss full scale by one step of rounding.
    EXPECT_GE(Peak(string.Samples), 32766);
}

TEST_F(CliTest, GeneratorRefusalsAndErrorsExitOne)
{
    // Positions in formula errors count from 1, so the unclosed "sin(" is reported at 5, just
    // after its four characters. Each 10^200 fits a double, but their product, 10^400, does not.
    const struct {
        std::vector<std::string> Args;
        const char* Message;
    } cases[] = {
        {{"--tab", "Physical Models", "--set", "PhysModelCarrier=0"}, "Invalid carrier frequency value."},
        {{"--tab", "Models", "--set", "ModelsSamplEdit=0"}, "Invalid sampling frequency value."},
        {{"--tab", "Models", "--set", "ModelTypes=Custom", "--set", "FormulaeEdit=10^200*10^200"},
         "Floating point overflow"},
        {{"--tab", "Models", "--set", "ModelTypes=Custom", "--set", "FormulaeEdit=" + std::string(40000, 't')},
         "The formula is longer than 32767 characters."},
        {{"--tab", "Models", "--set", "ModelTypes=Custom", "--set", "FormulaeEdit=sin("},
         "Error: Missing ) at character 5\n"},
        {{"--tab", "Models", "--set", "ModelTypes=Custom", "--set", "FormulaeEdit=foo(t)"},
         "Error: Unknown function foo at character 1\n"},
        {{"--tab", "Models", "--set", "ModelTypes=Custom", "--set", "FormulaeEdit="}, "Error: The formula is empty.\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.Args;
        // The cases share one output name, so the file is looked for after each run and not once
        // at the end.
        args.insert(args.end(), {"--out", Path("refused.wav")});
        const TCliResult run = Run(args);
        EXPECT_EQ(run.Status, 1) << c.Message;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        EXPECT_FALSE(std::filesystem::exists(Path("refused.wav")));
    }
}
