// The envelope tabs through the tool: two results with --out2, two sources.
#include "CliFixture.h"

TEST_F(CliTest, EnvelopesWriteTwoPicturesThatInverseEnvelopesTakeAsTwoSources)
{
    // A period of 100 samples at 44100 Hz is a tone of 441 Hz.
    const std::string sound = Wav("sine.wav", Sine(44100, 100.0));
    const TCliResult analysed =
        Run({"--tab", "Envelopes", sound, "--out", Path("magnitude.bmp"), "--out2", Path("frequency.bmp")});
    ASSERT_EQ(analysed.Status, 0) << analysed.Err;
    const QImage magnitude = Picture(Path("magnitude.bmp"));
    const QImage frequency = Picture(Path("frequency.bmp"));
    // Time runs down the picture: each of the 85 rows stands for 512 samples, the length checked
    // on the way back.
    EXPECT_EQ(magnitude.size(), QSize(32, 85));
    EXPECT_EQ(frequency.size(), QSize(32, 85));
    // 441 Hz on the default 0 .. 1000 Hz scale.
    EXPECT_NEAR(qGray(frequency.pixel(10, 40)), 112, 2);
    EXPECT_GT(qGray(magnitude.pixel(10, 40)), 240);

    const TCliResult synthesised = Run({"--tab", "Inverse Envelopes", Path("magnitude.bmp"), Path("frequency.bmp"),
                                        "--out", Path("back.wav")});
    ASSERT_EQ(synthesised.Status, 0) << synthesised.Err;
    const TWavContents back = ReadWav(Path("back.wav"));
    EXPECT_EQ(back.Rate, 44100);
    ASSERT_EQ(back.Samples.size(), 85u * 512);
    // Grey 112 of 256 on the 1000 Hz scale reads back as 437.5 Hz, not 441, so 43520 samples
    // should change sign about 863 times, give or take 17.
    const double expected = 2.0 * back.Samples.size() * (1000.0 * 112 / 256) / 44100;
    EXPECT_NEAR(ZeroCrossings(back.Samples), expected, expected * 0.02);

    const TCliResult musical = Run({"--tab", "Musical", Path("magnitude.bmp"), "--out", Path("musical.wav")});
    ASSERT_EQ(musical.Status, 0) << musical.Err;
    // This length follows the picture's width, 32 columns of 1024 samples, where the inverse
    // envelopes follow its height.
    EXPECT_EQ(ReadWav(Path("musical.wav")).Samples.size(), 32u * 1024);
}

TEST_F(CliTest, InverseEnvelopesWithoutItsSecondPictureIsAUsageError)
{
    const TCliResult run = Run({"--tab", "Inverse Envelopes", Bmp("one.bmp", 4, 4, 1), "--out", Path("x.wav")});
    // Status 2 marks a wrong command line; a conversion that fails exits with 1.
    EXPECT_EQ(run.Status, 2);
}
