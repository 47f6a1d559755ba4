// Conversions run by the tool: sound to picture and back, controls set by
// name, the channel of a stereo file, settings files and questions.
#include "CliFixture.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// Mean grey level of a picture, from 0 to 255.
double MeanGrey(const QImage& picture)
{
    // The sum and the pixel count are kept in double, so a large picture can't overflow an int. A
    // null picture gives 0 / 0, which is not a number, and the comparisons made with it then fail.
    double sum = 0.0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            sum += qGray(picture.pixel(x, y));
    return sum / (static_cast<double>(picture.width()) * picture.height());
}

} // namespace

TEST_F(CliTest, SoundBecomesAPictureAndThePictureBecomesTheSoundAgain)
{
    const std::string sound = Wav("sine.wav", Sine(44100, 50.0));
    const TCliResult analysed = Run({"--tab", "Fourie", sound, "--out", Path("sine.bmp")});
    ASSERT_EQ(analysed.Status, 0) << analysed.Err;
    EXPECT_EQ(analysed.Err, "");
    const QImage picture = Picture(Path("sine.bmp"));
    ASSERT_FALSE(picture.isNull());
    // The height is half the block of 2048 samples. For the width below, 44100 / 2048 is cut to 21
    // whole blocks, and with the half-overlapping ones between them that makes 21 * 2 - 1 = 41
    // columns.
    EXPECT_EQ(picture.height(), 1024);
    // Half-overlapping blocks of 2048 samples.
    EXPECT_EQ(picture.width(), (44100 / 2048) * 2 - 1);

    // Only the picture goes into the second run, so channel count, rate and pitch of the result
    // come from the picture and the tool's defaults, not from the first sound.
    const TCliResult synthesised = Run({"--tab", "Inverse Fourie", Path("sine.bmp"), "--out", Path("back.wav")});
    ASSERT_EQ(synthesised.Status, 0) << synthesised.Err;
    const TWavContents back = ReadWav(Path("back.wav"));
    EXPECT_EQ(back.Channels, 1);
    EXPECT_EQ(back.Rate, 44100);
    ASSERT_GT(back.Samples.size(), 20000u);
    // A sine of 50 samples changes sign twice in each period.
    const double expected = 2.0 * static_cast<double>(back.Samples.size()) / 50.0;
    // Counting sign changes checks the pitch without comparing samples, which a trip through a
    // picture doesn't keep. For example, 20000 samples hold 400 periods, so 800 changes are
    // expected and 40 more or fewer are accepted.
    EXPECT_NEAR(ZeroCrossings(back.Samples), expected, expected * 0.05);
}

TEST_F(CliTest, AnyNumberOfThreadsWritesTheSameFiles)
{
    const std::string sound = Wav("sine.wav", Sine(44100, 50.0));
    for (const char* threads : {"1", "3"}) {
        // The thread count is part of each name, so both rounds keep their files for the
        // comparison at the end, and each inverse run reads the picture made with its own number
        // of threads.
        const std::string picture = Path(std::string("sine") + threads + ".bmp");
        ASSERT_EQ(Run({"--tab", "Fourie", "--threads", threads, sound, "--out", picture}).Status, 0);
        ASSERT_EQ(Run({"--tab", "Inverse Fourie", "--threads", threads, picture, "--out",
                       Path(std::string("back") + threads + ".wav")})
                      .Status,
                  0);
    }
    // The files are compared whole, headers included, so a rounding difference between the threads
    // that changed a single byte would fail here.
    EXPECT_EQ(ReadText(Path("sine1.bmp")), ReadText(Path("sine3.bmp")));
    EXPECT_EQ(ReadText(Path("back1.wav")), ReadText(Path("back3.wav")));
}

TEST_F(CliTest, SetSelectsAListItemByItsTextOrByItsIndex)
{
    const std::string sound = Wav("sine.wav", Sine(8192, 50.0));
    // Plain text must match an item, while # marks an index counted from 0: #0 is the item 32 and
    // #2 the item 128. The chosen size shows directly as the number of rows in the picture.
    const struct {
        const char* Value;
        int Rows;
    } cases[] = {{"256", 256}, {"#2", 128}, {"#0", 32}};
    for (const auto& c : cases) {
        // Each round writes sizes.bmp again without --yes and must still exit 0: a file named with
        // --out is replaced without the question that a batch asks.
        const TCliResult run =
            Run({"--tab", "Fourie", "--set", std::string("FourieSizes=") + c.Value, sound, "--out", Path("sizes.bmp")});
        ASSERT_EQ(run.Status, 0) << c.Value << ": " << run.Err;
        EXPECT_EQ(Picture(Path("sizes.bmp")).height(), c.Rows) << c.Value;
    }
}

TEST_F(CliTest, SetTicksACheckBoxAndTogglesTheNegativeButton)
{
    const std::string picture = Bmp("row.bmp", 16, 64, 40);
    const TCliResult stereo =
        Run({"--tab", "Inverse Fourie", "--set", "InvFourStereo=yes", picture, "--out", Path("stereo.wav")});
    ASSERT_EQ(stereo.Status, 0) << stereo.Err;
    // Without the check box the same tab writes one channel, so two channels here can come only
    // from the setting.
    EXPECT_EQ(ReadWav(Path("stereo.wav")).Channels, 2);

    const std::string sound = Wav("sine.wav", Sine(8192, 50.0));
    // 1 stands for the button held down and 0 for the button up. The same sound goes through both
    // runs, so the button is the only difference between the two pictures.
    ASSERT_EQ(Run({"--tab", "Fourie", "--set", "SpeedButton1=1", sound, "--out", Path("white.bmp")}).Status, 0);
    ASSERT_EQ(Run({"--tab", "Fourie", "--set", "SpeedButton1=0", sound, "--out", Path("black.bmp")}).Status, 0);
    // Up, the picture is written as its negative.
    const double white = MeanGrey(Picture(Path("white.bmp")));
    const double black = MeanGrey(Picture(Path("black.bmp")));
    // This check tells which picture is the negative, since the sum below would hold with the two
    // swapped. A pixel and its negative add up to 255, so a mean of 20 in one calls for about 235
    // in the other.
    EXPECT_LT(white, 128.0);
    EXPECT_NEAR(white + black, 255.0, 1.0);
}

TEST_F(CliTest, ChannelChoosesTheSideOfAStereoFileWithoutAsking)
{
    // Silence on the left, a sine on the right.
    const std::string sound =
        Wav("sides.wav", Interleave(std::vector<std::int16_t>(8192, 0), Sine(8192, 50.0)), 44100, 2);
    // With the left side silent, a picture can come only from the right channel. The empty error
    // output shows that the choice was made without a question or a notice.
    const TCliResult right = Run({"--tab", "Fourie", "--channel", "right", sound, "--out", Path("right.bmp")});
    EXPECT_EQ(right.Status, 0) << right.Err;
    EXPECT_EQ(right.Err, "");

    // The left channel by default: silence gives no picture.
    const TCliResult left = Run({"--tab", "Fourie", sound, "--out", Path("left.bmp")});
    EXPECT_EQ(left.Status, 1);
    EXPECT_NE(left.Err.find("Error: Empty data!\n"), std::string::npos) << left.Err;
    EXPECT_FALSE(std::filesystem::exists(Path("left.bmp")));

    // The Stereo tab's channel sounds read the same side.
    const TCliResult composed = Run({"--tab", "Stereo", "--channel", "right", sound, sound, "--out", Path("both.wav")});
    ASSERT_EQ(composed.Status, 0) << composed.Err;
    const TWavContents both = ReadWav(Path("both.wav"));
    ASSERT_EQ(both.Channels, 2);
    // The left side holds nothing but zeros, so a peak above 5000 can come only from the sine on
    // the right.
    EXPECT_GT(*std::max_element(both.Samples.begin(), both.Samples.end()), 5000);

    // In colour mode the stereo sound is taken whole.
    const TCliResult colour = Run({"--tab", "Fourie", "--set", "FourColors=yes", sound, "--out", Path("colour.bmp")});
    ASSERT_EQ(colour.Status, 0) << colour.Err;
    const QImage picture = Picture(Path("colour.bmp"));
    bool blue = false;
    // Both loops also test the flag, so the search ends at the first pixel with strong blue. No
    // --channel is given here, and the default left side alone would have been silence.
    for (int y = 0; y < picture.height() && !blue; ++y)
        for (int x = 0; x < picture.width() && !blue; ++x)
            blue = qBlue(picture.pixel(x, y)) > 128;
    EXPECT_TRUE(blue) << "the right channel gives the blue";

    // A mono sound in colour mode converts in grey, and the tool says why.
    const std::string mono = Wav("mono.wav", Sine(8192, 50.0));
    const TCliResult grey = Run({"--tab", "Fourie", "--set", "FourColors=yes", mono, "--out", Path("grey.bmp")});
    ASSERT_EQ(grey.Status, 0) << grey.Err;
    // Falling back to grey is a notice and not a failure: the text goes to the error output while
    // the exit status stays 0 and the picture is written.
    EXPECT_NE(grey.Err.find("tonalux-cli: grey: colours need a stereo sound\n"), std::string::npos) << grey.Err;
    EXPECT_TRUE(std::filesystem::exists(Path("grey.bmp")));
}

TEST_F(CliTest, AFailedConversionExitsOneWithItsMessage)
{
    const std::string shortSound = Wav("short.wav", Sine(100, 50.0));
    const TCliResult run = Run({"--tab", "Fourie", shortSound, "--out", Path("short.bmp")});
    EXPECT_EQ(run.Status, 1);
    // The message carries the real sample count, 100, which is less than one block, so no column
    // can be made and no file may appear.
    EXPECT_NE(run.Err.find("Tonalux: Not enough data: 100 samples only.\n"), std::string::npos) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(Path("short.bmp")));
}

TEST_F(CliTest, FilesThatCannotBeReadOrWrittenExitOne)
{
    const TCliResult missing = Run({"--tab", "Fourie", Path("missing.wav"), "--out", Path("x.bmp")});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("Error: Can not load " + Path("missing.wav")), std::string::npos) << missing.Err;

    const std::string sound = Wav("sine.wav", Sine(8192, 50.0));
    // The source is good here and the folder of the result is missing, so the failure comes from
    // the writing side, first for a picture and below for a sound.
    const TCliResult picture = Run({"--tab", "Fourie", sound, "--out", Path("no/such/folder.bmp")});
    EXPECT_EQ(picture.Status, 1);
    EXPECT_NE(picture.Err.find("folder.bmp"), std::string::npos) << picture.Err;

    const std::string bmp = Bmp("row.bmp", 16, 64, 40);
    const TCliResult wav = Run({"--tab", "Inverse Fourie", bmp, "--out", Path("no/such/folder.wav")});
    EXPECT_EQ(wav.Status, 1);
    EXPECT_NE(wav.Err.find("Error: Can not create " + Path("no/such/folder.wav")), std::string::npos) << wav.Err;

    for (const std::string& settings : {Path("none.ini"), Path("home")}) {
        const TCliResult run = Run({"--tab", "Fourie", "--settings", settings, sound, "--out", Path("x.bmp")});
        EXPECT_EQ(run.Status, 1) << settings;
        // The whole error output is compared, so the settings message must be the only one: the
        // tool stops there instead of going on with the default settings.
        EXPECT_EQ(run.Err, "tonalux-cli: cannot read the settings file " + settings + "\n");
    }
    // The run with the missing source and both runs with bad settings all name x.bmp, so this one
    // check covers the three of them.
    EXPECT_FALSE(std::filesystem::exists(Path("x.bmp")));
}

// Sources a user may name by mistake or a hostile file: a message that says
// why and exit 1, never a wait or a file written.
TEST_F(CliTest, SourcesThatCannotBeLoadedSayWhy)
{
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. The tool has to notice the kind of file first, or this test would hang instead of
    // failing.
    const std::string fifo = Path("f.wav");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The last argument is the sampling rate put in the header. The samples themselves are sound,
    // so the rate is the only ground for the refusal.
    const std::string rate0 = Wav("rate0.wav", Sine(800, 50.0), 0);
    const std::string empty = Path("empty.bmp");
    TempFolder::Write(empty, "");
    const struct {
        const char* tab;
        std::string source;
        const char* out;
        std::string message;
    } cases[] = {
        {"Fourie", fifo, "out.bmp", "Can not load " + fifo + "\nnot a regular file"},
        {"Shuffle", rate0, "out.wav",
         "Can not load " + rate0 + "\nSampling rate must be in the range from 1 to 1073741823; the file says 0"},
        {"Inverse Fourie", empty, "out.wav", "Can not load " + empty + "\nempty file"},
    };
    // Each case has its own source but out.wav serves two of them, which works because no case may
    // leave a file behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const TCliResult run = Run({"--tab", c.tab, c.source, "--out", Path(c.out)});
        EXPECT_EQ(run.Status, 1);
        EXPECT_NE(run.Err.find(c.message), std::string::npos) << run.Err;
        EXPECT_FALSE(std::filesystem::exists(Path(c.out)));
    }
}

// A source is opened by the name given, and a cut one says what it lacks.
TEST_F(CliTest, ASourceIsTakenAsNamedAndACutOneSaysSo)
{
    const std::string noext = Path("noext");
    // The copy has the same bytes under a name without an extension, so the tool must open exactly
    // that name and tell the format by the contents.
    std::filesystem::copy_file(Wav("sine.wav", Sine(8192, 50.0)), noext);
    const TCliResult named = Run({"--tab", "Fourie", noext, "--out", Path("noext.bmp")});
    EXPECT_EQ(named.Status, 0) << named.Err;
    EXPECT_EQ(named.Err, "");

    const std::string cut = Wav("cut.wav", Sine(16000, 50.0), 8000);
    // This leaves the 44 bytes of the header and 4480 samples of 2 bytes, while the header still
    // promises 16000. At 8000 samples a second that is 0.560 s of 2.000 s, the figures in the
    // message below.
    std::filesystem::resize_file(cut, 44 + 2 * 4480);
    const TCliResult truncated = Run({"--tab", "Fourie", "--set", "FourieSizes=256", cut, "--out", Path("cut.bmp")});
    // A cut source is still converted as far as it goes, so the notice doesn't change the exit
    // status.
    EXPECT_EQ(truncated.Status, 0) << truncated.Err;
    EXPECT_EQ(truncated.Err, "tonalux-cli: truncated: 0.560 s of 2.000 s\n");
}

// Checked by the mode bits, so root is refused too.
TEST_F(CliTest, AReadOnlyOutputIsRefusedAndALinkedOneWrittenThroughTheLink)
{
    const std::string bmp = Bmp("row.bmp", 16, 64, 40);
    const std::string locked = Path("locked.wav");
    // The known text shows afterwards whether a refused save has touched the file, which an exit
    // status alone would not tell.
    TempFolder::Write(locked, "mine");
    chmod(locked.c_str(), 0444);
    const TCliResult refused = Run({"--tab", "Inverse Fourie", bmp, "--out", locked});
    EXPECT_EQ(refused.Status, 1);
    EXPECT_NE(refused.Err.find("Error: " + locked + " is read-only"), std::string::npos) << refused.Err;
    EXPECT_EQ(ReadText(locked), "mine");

    std::filesystem::create_directory(Path("takes"));
    // The target is relative to the folder of the link, and the file doesn't exist yet. The folder
    // must be there first, because the tool is expected to create only the file in it.
    std::filesystem::create_symlink("takes/row.wav", Path("link.wav"));
    const TCliResult linked = Run({"--tab", "Inverse Fourie", bmp, "--out", Path("link.wav")});
    ASSERT_EQ(linked.Status, 0) << linked.Err;
    // Saving to a temporary file and renaming it onto the given name would replace the link by a
    // plain file, so the link has to be resolved before the rename.
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.wav")));
    EXPECT_EQ(ReadWav(Path("takes/row.wav")).Channels, 1);
}

// A signal in the middle of saving a large sound: the hidden temporary file
// goes with the tool, which exits with 128 + the signal.
TEST_F(CliTest, AnInterruptedSaveLeavesNoTemporaryFile)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The tool is started without waiting for it, since the test must act while it runs.
        // 400000 samples times 100 make a sound of 80 million bytes, long enough to be caught in
        // the middle of its save.
        const pid_t tool = Start(
            {"--tab", "Models", "--set", "ModelSizes=400000", "--set", "ModelTimes=100", "--out", Path("big.wav")});
        ASSERT_GT(tool, 0);
        bool seen = false;
        // The folder is polled until a name beginning with .big.wav. turns up or the tool ends.
        // The flag is only ever raised within a scan, so entries listed after the temporary file
        // don't clear it.
        while (!seen && !Finished(tool))
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path("")))
                seen = seen || entry.path().filename().string().rfind(".big.wav.", 0) == 0;
        ASSERT_TRUE(seen) << "the save ended before its temporary file was seen";
        // The signal goes out only once the temporary file has been seen. Sent earlier, it could
        // end the tool before the save began, and the clean-up would not be tested.
        kill(tool, signal);
        // On a busy machine the save, or the whole run, may have ended before
        // the signal came: then the result is whole. A part of it is never left.
        const int status = Wait(tool).Status;
        // With the usual signal numbers this is 130 for SIGINT, 143 for SIGTERM and 129 for
        // SIGHUP.
        EXPECT_TRUE(status == 128 + signal || status == 0) << status;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path(""))) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.rfind(".big.wav.", 0), std::string::npos) << entry.path();
            if (name == "big.wav") {
                // A result under its final name must be complete: 44 bytes of header and 40000000
                // samples of 2 bytes, 80000044 bytes in all.
                EXPECT_EQ(std::filesystem::file_size(entry.path()), 44u + 2u * 400000u * 100u);
            }
        }
        // A result finished in spite of the signal is removed, so the next signal starts from a
        // folder without it. Removing a file that isn't there is no error.
        std::filesystem::remove(Path("big.wav"));
    }
}

TEST_F(CliTest, SettingsAreRestoredFromTheGivenFileAndNoFileIsWritten)
{
    const std::string ini = Path("tonalux.ini");
    // The file stores a list by the index of its item, so FourieSizes=2 is listed below as the
    // text 128, the same item that #2 selects with --set.
    const std::string text = "[Fourie]\nFourieSizes=2\nFourieLog=no\n[Misc]\nSpeedButton1=0\n";
    std::ofstream(ini) << text;
    const std::string sound = Wav("sine.wav", Sine(8192, 50.0));

    const TCliResult listed = Run({"--list-controls", "Fourie", "--settings", ini});
    ASSERT_EQ(listed.Status, 0) << listed.Err;
    EXPECT_NE(listed.Out.find("FourieSizes\tTComboBox\t128\t"), std::string::npos) << listed.Out;
    EXPECT_NE(listed.Out.find("FourieLog\tTCheckBox\tno\n"), std::string::npos) << listed.Out;
    EXPECT_NE(listed.Out.find("SpeedButton1\tTSpeedButton\t0\n"), std::string::npos) << listed.Out;

    // --set comes after the settings.
    const TCliResult run =
        Run({"--tab", "Fourie", "--settings", ini, "--set", "FourieSizes=#3", sound, "--out", Path("set.bmp")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The file asks for 128 and the command line for #3, which is 256, so the height tells which
    // of the two was applied last.
    EXPECT_EQ(Picture(Path("set.bmp")).height(), 256);

    // Without --settings the form's defaults apply, whatever the user's file says.
    const std::string user = Path("home/.config/tonalux/tonalux.ini");
    std::filesystem::create_directories(Path("home/.config/tonalux"));
    std::ofstream(user) << text;
    const TCliResult defaults = Run({"--tab", "Fourie", sound, "--out", Path("defaults.bmp")});
    ASSERT_EQ(defaults.Status, 0) << defaults.Err;
    // The user's file holds the same text as the other one and would have given 128 rows had it
    // been read.
    EXPECT_EQ(Picture(Path("defaults.bmp")).height(), 1024);

    EXPECT_EQ(ReadText(ini), text);
    EXPECT_EQ(ReadText(user), text);
    // Unchanged texts don't rule out a new file, so the regular files under home are counted too:
    // the one written by this test must be the only one.
    int homeFiles = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Path("home")))
        homeFiles += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(homeFiles, 1);
}

TEST_F(CliTest, QuestionsAreAnsweredNoUnlessYesIsGiven)
{
    // Channels of different sampling rates make the Stereo tab ask.
    const std::string left = Wav("left.wav", Sine(4410, 50.0), 44100);
    // Both sounds last 0.1 s and have a pitch of 882 Hz, so the sampling rate is the only thing
    // left for the tool to ask about.
    const std::string right = Wav("right.wav", Sine(2205, 25.0), 22050);
    const TCliResult no = Run({"--tab", "Stereo", left, right, "--out", Path("no.wav")});
    EXPECT_EQ(no.Status, 1);
    EXPECT_NE(no.Err.find("Warning: "), std::string::npos) << no.Err;
    EXPECT_FALSE(std::filesystem::exists(Path("no.wav")));

    const TCliResult yes = Run({"--tab", "Stereo", "--yes", left, right, "--out", Path("yes.wav")});
    ASSERT_EQ(yes.Status, 0) << yes.Err;
    // --yes answers the question but doesn't hide it, so the warning is still printed in a run
    // that succeeds.
    EXPECT_NE(yes.Err.find("Warning: "), std::string::npos) << yes.Err;
    EXPECT_EQ(ReadWav(Path("yes.wav")).Channels, 2);
}

TEST_F(CliTest, AFlacRecordingBecomesAPngWithTheBmpsPixels)
{
    const std::string flac = Path("sine.flac");
    // This test needs the sox program. Going from 16 to 24 bits only widens the samples, so the
    // recording holds the same sound as the WAV file and must give the same picture.
    const std::string command = "sox " + Wav("sine.wav", Sine(44100, 50.0)) + " -b 24 " + flac;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const TCliResult png = Run({"--tab", "Fourie", flac, "--out", Path("sine.png")});
    ASSERT_EQ(png.Status, 0) << png.Err;
    ASSERT_EQ(Run({"--tab", "Fourie", Path("sine.wav"), "--out", Path("sine.bmp")}).Status, 0);
    // Naming the format makes the reader accept nothing but PNG data, so a BMP saved under a .png
    // name would fail here.
    const QImage fromPng(QString::fromStdString(Path("sine.png")), "PNG");
    ASSERT_FALSE(fromPng.isNull());
    EXPECT_EQ(fromPng.height(), 1024);
    // Both pictures are brought to one pixel format first, so the comparison is about colours and
    // not about how each file stores them.
    EXPECT_EQ(fromPng.convertToFormat(QImage::Format_RGB32),
              Picture(Path("sine.bmp")).convertToFormat(QImage::Format_RGB32));
}
