// The envelope tabs through the tool: two results with --out2, two sources.
#include "CliFixture.h"

TEST_F(CliTest, EnvelopesWriteTwoPicturesThatInverseEnvelopesTakeAsTwoSources)
{
    const std::string sound = Wav("sine.wav", Sine(44100, 100.0));
    const TCliResult analysed =
        Run({"--tab", "Envelopes", sound, "--out", Path("magnitude.bmp"), "--out2", Path("frequency.bmp")});
    ASSERT_EQ(analysed.Status, 0) << analysed.Err;
    const QImage magnitude = Picture(Path("magnitude.bmp"));
    const QImage frequency = Picture(Path("frequency.bmp"));
    // Time runs down these pictures: 85 rows of 512 samples each, with 32 bands across. The
    // inverse run below turns the same rows back into 85 * 512 = 43520 samples.
    EXPECT_EQ(magnitude.size(), QSize(32, 85));
    EXPECT_EQ(frequency.size(), QSize(32, 85));
    // 441 Hz on the default 0 .. 1000 Hz scale.
    EXPECT_NEAR(qGray(frequency.pixel(10, 40)), 112, 2);
    // The sine of 100 samples is 441 Hz, and 441 / 1000 * 256 = 112.9 gives the grey near 112 in
    // the frequency picture. The same pixel must be bright here, since the band that reports this
    // pitch has to carry the sound.
    EXPECT_GT(qGray(magnitude.pixel(10, 40)), 240);

    const TCliResult synthesised =
        Run({"--tab", "Inverse Envelopes", Path("magnitude.bmp"), Path("frequency.bmp"), "--out", Path("back.wav")});
    ASSERT_EQ(synthesised.Status, 0) << synthesised.Err;
    const TWavContents back = ReadWav(Path("back.wav"));
    EXPECT_EQ(back.Rate, 44100);
    ASSERT_EQ(back.Samples.size(), 85u * 512);
    // The pitch is computed from the grey level and not from the first sound: 112 stands for 437.5
    // Hz, which makes about 863 sign changes in 43520 samples. The original 441 Hz would give
    // about 870, still within the 2 percent allowed.
    const double expected = 2.0 * back.Samples.size() * (1000.0 * 112 / 256) / 44100;
    EXPECT_NEAR(ZeroCrossings(back.Samples), expected, expected * 0.02);

    // This tab takes a single picture and reads time from left to right, so the 32 columns set the
    // length, with 1024 samples for each.
    const TCliResult musical = Run({"--tab", "Musical", Path("magnitude.bmp"), "--out", Path("musical.wav")});
    ASSERT_EQ(musical.Status, 0) << musical.Err;
    EXPECT_EQ(ReadWav(Path("musical.wav")).Samples.size(), 32u * 1024);
}

TEST_F(CliTest, InverseEnvelopesWithoutItsSecondPictureIsAUsageError)
{
    const TCliResult run = Run({"--tab", "Inverse Envelopes", Bmp("one.bmp", 4, 4, 1), "--out", Path("x.wav")});
    // The missing source is found from the arguments alone, hence 2 and not the 1 of a failed
    // conversion.
    EXPECT_EQ(run.Status, 2);
}

TEST_F(CliTest, PacksThatLeaveNoPixelOrNoSampleAreRefusedAndWriteNothing)
{
    const std::string sound = Wav("sine.wav", Sine(44100, 100.0));
    const std::string picture = Bmp("row.bmp", 8, 16, 3);
    // The arguments leave out --out, which the loop adds. 513 is the first value above the limit
    // of 512, while 0 and -4 lie below the lowest allowed value of 1.
    const struct {
        std::vector<std::string> Args;
        const char* Message;
    } cases[] = {
        // With the block size 256 a row holds 512 samples.
        {{"--tab", "Envelopes", "--set", "EnvPackEdit=513", sound, "--out2", Path("f.bmp")},
         "Pack must be in the range from 1 to 512\n"},
        {{"--tab", "Musical", "--set", "MusicalPack=0", picture},
         "Block size must be in the range from 1 to 2147483647\n"},
        {{"--tab", "Musical", "--set", "MusicalPack=-4", picture},
         "Block size must be in the range from 1 to 2147483647\n"},
        {{"--tab", "Inverse Envelopes", "--set", "InvEnvPackEdit=0", picture, picture},
         "Pack must be in the range from 1 to 2147483647\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.Args;
        // The kind of result follows from the tab, so each case must begin with --tab and its name
        // for args[1] to be right.
        const bool picture = args[1] == "Envelopes";
        args.insert(args.end(), {"--out", Path(picture ? "refused.bmp" : "refused.wav")});
        const TCliResult run = Run(args);
        EXPECT_EQ(run.Status, 1) << c.Message;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        // All three names are checked after each case, so a second result written before the
        // refusal would be noticed too.
        for (const char* name : {"refused.bmp", "refused.wav", "f.bmp"})
            EXPECT_FALSE(std::filesystem::exists(Path(name))) << name;
    }

    // A batch counts such a source failed and writes neither picture.
    const TCliResult batch = Run({"--tab", "Envelopes", "--batch", "--set", "EnvPackEdit=1000", sound});
    EXPECT_EQ(batch.Status, 1);
    EXPECT_NE(batch.Err.find("0 done, 1 failed"), std::string::npos) << batch.Err;
    // A batch names the two envelope pictures after the source with _A and _F added, so both names
    // have to stay free.
    EXPECT_FALSE(std::filesystem::exists(Path("sine_A.bmp")));
    EXPECT_FALSE(std::filesystem::exists(Path("sine_F.bmp")));
}
