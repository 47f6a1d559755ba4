/*
 * Convolves a sine with a single centred click and expects the same sine back at full 16-bit
 * scale, then leaves the window out and expects a refusal that names the control to set.
 */
#include "CliFixture.h"

#include <algorithm>

namespace {

TEST_F(CliTest, ConvolutionTakesItsWindowFromTheNamedFile)
{
    std::vector<std::int16_t> click(512, 0);
    click[256] = 30000; // the centre: the source comes out unmoved
    const std::string source = Wav("source.wav", Sine(3000, 30));
    const TCliResult made = Run({"--tab", "Convolution", "--set", "ConvolutionWindowLabel=" + Wav("click.wav", click),
                                 source, "--out", Path("out.wav")});
    ASSERT_EQ(made.Status, 0) << made.Err;
    const TWavContents out = ReadWav(Path("out.wav"));
    ASSERT_EQ(out.Samples.size(), 3000u);
    const std::vector<std::int16_t> sine = Sine(3000, 30);
    // With a period of 30 no sample falls on the crest: the largest is 10000 * sin(84 degrees),
    // cut to 9945, so the scale is 32767 / 9945.
    const double peak = *std::max_element(sine.begin(), sine.end());
    for (std::size_t i = 0; i < sine.size(); ++i)
        ASSERT_NEAR(out.Samples[i], sine[i] * 32767.0 / peak, 1.0) << i;

    const TCliResult none = Run({"--tab", "Convolution", source, "--out", Path("none.wav")});
    EXPECT_EQ(none.Status, 1);
    EXPECT_NE(none.Err.find("Convolution window must be specified first!"), std::string::npos) << none.Err;
    EXPECT_NE(none.Err.find("--set ConvolutionWindowLabel=FILE"), std::string::npos) << none.Err;
}

} // namespace
