// Batches run by the tool: results named after their sources, the overwrite
// question answered by --yes, clashes refused, failures in the exit status.
#include "CliFixture.h"

namespace fs = std::filesystem;

TEST_F(CliTest, BatchNamesEachResultAfterItsSourceAndEveryChannel)
{
    const std::string mono = Wav("a.wav", Sine(8192, 50.0));
    const std::string stereo = Wav("talk.wav", Interleave(Sine(8192, 50.0), Sine(8192, 10.0)), 44100, 2);
    const TCliResult run = Run({"--tab", "Fourie", "--batch", mono, stereo});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The count is of sources, not of results: the mono sound gives one picture and the stereo one
    // two, and these three pictures still read as 2 done.
    EXPECT_NE(run.Err.find("Batch processing: 2 done, 0 failed, 0 skipped."), std::string::npos) << run.Err;
    for (const char* name : {"a.bmp", "talk_L.bmp", "talk_R.bmp"})
        EXPECT_FALSE(Picture(Path(name)).isNull()) << name;
    // Periods of 50 and 10 samples make the channels differ, so equal pictures would mean that one
    // channel was written under both names.
    EXPECT_NE(Picture(Path("talk_L.bmp")), Picture(Path("talk_R.bmp")));

    const TCliResult back = Run({"--tab", "Inverse Fourie", "--batch", Path("talk_L.bmp")});
    ASSERT_EQ(back.Status, 0) << back.Err;
    EXPECT_GT(ReadWav(Path("talk_L.wav")).Samples.size(), 1000u);
}

TEST_F(CliTest, BatchOverwritesOnlyWithYesAndRefusesClashes)
{
    const std::string sound = Wav("a.wav", Sine(8192, 50.0));
    {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the tool looks for the file.
        std::ofstream(Path("a.bmp")) << "mine";
    }
    const TCliResult no = Run({"--tab", "Fourie", "--batch", sound});
    EXPECT_EQ(no.Status, 1);
    EXPECT_NE(no.Err.find("Warning: The following files exist and will be overwritten:\n\n" + Path("a.bmp")),
              std::string::npos)
        << no.Err;
    EXPECT_EQ(ReadText(Path("a.bmp")), "mine");

    const TCliResult yes = Run({"--tab", "Fourie", "--batch", "--yes", sound});
    ASSERT_EQ(yes.Status, 0) << yes.Err;
    EXPECT_FALSE(Picture(Path("a.bmp")).isNull());

    // Both write talk_L.bmp.
    const std::string stereo = Wav("talk.wav", Interleave(Sine(8192, 50.0), Sine(8192, 10.0)), 44100, 2);
    const std::string left = Wav("talk_L.wav", Sine(8192, 50.0));
    // --yes permits overwriting old files but not two sources sharing one result: talk.wav gives
    // talk_L.bmp and talk_R.bmp, and the mono talk_L.wav gives talk_L.bmp again.
    const TCliResult clash = Run({"--tab", "Fourie", "--batch", "--yes", stereo, left});
    EXPECT_EQ(clash.Status, 1);
    EXPECT_NE(clash.Err.find("\n" + Path("talk_L.bmp") + "\n"), std::string::npos) << clash.Err;
    EXPECT_FALSE(fs::exists(Path("talk_L.bmp")));
    // Only one source leads to this name, so its absence shows that the whole batch is refused,
    // not just the clashing result.
    EXPECT_FALSE(fs::exists(Path("talk_R.bmp")));
}

TEST_F(CliTest, BatchGoesOnAfterAFailedFileAndExitsOne)
{
    const std::string tooShort = Wav("short.wav", Sine(100, 10.0));
    const std::string sound = Wav("long.wav", Sine(8192, 50.0));
    // Both bad sources stand before the good one, so the picture of the last proves that the batch
    // went on.
    const TCliResult run = Run({"--tab", "Fourie", "--batch", tooShort, Path("missing.wav"), sound});
    EXPECT_EQ(run.Status, 1);
    EXPECT_FALSE(fs::exists(Path("short.bmp")));
    EXPECT_FALSE(fs::exists(Path("missing.bmp")));
    EXPECT_FALSE(Picture(Path("long.bmp")).isNull());
    EXPECT_NE(run.Err.find("1 done, 2 failed"), std::string::npos) << run.Err;
}
