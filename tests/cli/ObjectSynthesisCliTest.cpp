// The two object syntheses from the command line: controls set by name,
// the sound written, and the failures that leave no file.
#include "CliFixture.h"

namespace {

// Both tabs turn each column of the picture into a run of samples, so the length expected is the
// 16 columns times the size chosen.
TEST_F(CliTest, ThreadsAndVibrationsWriteTheSoundOfAPicture)
{
    // One white row of 64: row 23 from the bottom sounds at 23/128 of the rate.
    const std::string picture = Bmp("row.bmp", 16, 64, 40);
    const TCliResult threads = Run({"--tab", "Threads", "--set", "ThreadSizes=64", "--set", "ThreadSampleEdit=22050",
                                    picture, "--out", Path("threads.wav")});
    ASSERT_EQ(threads.Status, 0) << threads.Err;
    const TWavContents sung = ReadWav(Path("threads.wav"));
    EXPECT_EQ(sung.Channels, 1);
    EXPECT_EQ(sung.Rate, 22050);
    ASSERT_EQ(sung.Samples.size(), 16u * 64);
    // The first 512 samples, 8 of the 16 columns, are left out so that the start of the sound does
    // not disturb the count.
    const std::vector<std::int16_t> steady(sung.Samples.begin() + 512, sung.Samples.end());
    // A tone crosses zero twice in each cycle. At 23/128 of the rate, 512 samples hold 92 cycles
    // and so 184 crossings; 4 either way allows for the phase at the ends.
    EXPECT_NEAR(ZeroCrossings(steady), 2 * 512 * 23 / 128.0, 4);

    const TCliResult vibrations = Run({"--tab", "Vibrations", "--set", "VibrSizes=256", "--set", "VibrPeriodEdit=50",
                                       picture, "--out", Path("vibrations.wav")});
    ASSERT_EQ(vibrations.Status, 0) << vibrations.Err;
    EXPECT_EQ(ReadWav(Path("vibrations.wav")).Samples.size(), 16u * 256);
}

TEST_F(CliTest, TheRangeFieldsThatTheSynthesesDoNotReadChangeNothing)
{
    const std::string picture = Bmp("row.bmp", 16, 64, 40);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // any run reads the file. The section for the Vibrations tab is named Vibro.
    std::ofstream(Path("stored.ini")) << "[Threads]\nThreadRangeEdit=abc\n[Vibro]\nVibrRangeEdit=0\n";
    // The values are ones that a range field in use would refuse: no number, zero and a negative.
    // They come both from --set and from a settings file, since either way could bring in a check.
    const struct {
        const char* Tab;
        std::vector<std::string> Options;
    } cases[] = {
        {"Threads", {"--set", "ThreadRangeEdit=0"}},
        {"Threads", {"--set", "ThreadRangeEdit=abc", "--set", "ThreadLogCheckBox=no"}},
        {"Threads", {"--settings", Path("stored.ini")}},
        {"Vibrations", {"--set", "VibrRangeEdit=abc"}},
        {"Vibrations", {"--set", "VibrRangeEdit=-5"}},
        {"Vibrations", {"--settings", Path("stored.ini")}},
    };
    // One plain run for each tab gives the sound that the cases below must match.
    for (const char* tab : {"Threads", "Vibrations"})
        ASSERT_EQ(Run({"--tab", tab, picture, "--out", Path(std::string(tab) + ".wav")}).Status, 0);
    for (const auto& c : cases) {
        std::vector<std::string> args{"--tab", c.Tab};
        args.insert(args.end(), c.Options.begin(), c.Options.end());
        args.insert(args.end(), {picture, "--out", Path("ranged.wav")});
        const TCliResult run = Run(args);
        // This has to stop the test, because ranged.wav is reused and a failed run could leave the
        // file of the case before it to be compared.
        ASSERT_EQ(run.Status, 0) << c.Options.back() << "\n" << run.Err;
        EXPECT_EQ(run.Err.find("Error"), std::string::npos) << run.Err;
        EXPECT_EQ(ReadText(Path("ranged.wav")), ReadText(Path(std::string(c.Tab) + ".wav"))) << c.Options.back();
    }
}

TEST_F(CliTest, ObjectSynthesesThatFailWriteNothing)
{
    const std::string picture = Bmp("row.bmp", 16, 64, 40);
    const TCliResult period =
        Run({"--tab", "Vibrations", "--set", "VibrPeriodEdit=0", picture, "--out", Path("period.wav")});
    EXPECT_EQ(period.Status, 1);
    EXPECT_NE(period.Err.find("Floating point division by zero"), std::string::npos) << period.Err;
    EXPECT_FALSE(std::filesystem::exists(Path("period.wav")));

    // The Bmp helper draws a white row, so an all-black picture is made here.
    QImage dark(16, 64, QImage::Format_RGB32);
    dark.fill(Qt::black);
    const std::string black = Path("black.bmp");
    // Without this check a picture that was not saved would make the tool fail for another reason
    // than empty data.
    ASSERT_TRUE(dark.save(QString::fromStdString(black), "BMP"));
    const TCliResult silent = Run({"--tab", "Threads", black, "--out", Path("silent.wav")});
    EXPECT_EQ(silent.Status, 1);
    EXPECT_NE(silent.Err.find("Error: Empty data!"), std::string::npos) << silent.Err;
    EXPECT_FALSE(std::filesystem::exists(Path("silent.wav")));
}

} // namespace
