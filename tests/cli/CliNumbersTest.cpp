// Numbers that would break a file, and result files that do not fit.
#include "CliFixture.h"

namespace {

// The 64-bit FNV-1a hash: each byte is mixed in by xor and then multiplied, wrapping modulo 2^64.
// Reading bytes as unsigned char matters, since a negative char would be sign-extended and change
// the upper bits of the hash.
std::uint64_t Fnv1a(const std::string& bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3ull;
    return hash;
}

} // namespace

TEST_F(CliTest, RatesAndRangesThatWouldBreakAFileAreRefusedAndNothingIsWritten)
{
    const std::string bmp = Bmp("row.bmp", 16, 64, 40);
    const std::string sound = Wav("sine.wav", Sine(8192, 50.0));
    const std::string rates = "Error: Sampling rate must be in the range from 1 to 1073741823\n";
    const std::string ranges = "Error: Decibel range must be in the range from 1 to 1000\n";
    // 5000000000 does not fit 32 bits: cut to them it would be 705032704, inside the allowed
    // range, so the case passes only if the value is checked before it is narrowed. The last two
    // cases are not numbers at all, and their message gives the control's caption as well as its
    // name.
    const struct {
        const char* Tab;
        const char* Set;
        std::string Source;
        const char* Out;
        std::string Message;
    } cases[] = {
        {"Inverse Fourie", "InvFourieSampling=0", bmp, "a.wav", rates},
        {"Inverse Fourie", "InvFourieSampling=-44100", bmp, "b.wav", rates},
        {"Inverse Fourie", "InvFourieSampling=5000000000", bmp, "c.wav", rates},
        {"Inverse Fourie", "InvFourieRange=0", bmp, "d.wav", ranges},
        {"Inverse Fourie", "InvFourieRange=-5", bmp, "e.wav", ranges},
        {"Fourie", "FourieRange=0", sound, "f.bmp", ranges},
        {"Fourie", "FourieRange=-5", sound, "g.bmp", ranges},
        {"Inverse Fourie", "InvFourieSampling=abc", bmp, "h.wav",
         "Tonalux: Sampling, Hz (InvFourieSampling): 'abc' is not a valid floating point value\n"},
        {"Fourie", "FourieRange=12x", sound, "i.bmp",
         "Tonalux: Range, dB (FourieRange): '12x' is not a valid floating point value\n"},
    };
    // Bad field values end with status 1, like a failed conversion; status 2 is for commands that
    // are wrong in themselves, as in the tests below. Each case has its own output name, so a file
    // left by one cannot be taken for another's.
    for (const auto& c : cases) {
        const TCliResult run = Run({"--tab", c.Tab, "--set", c.Set, c.Source, "--out", Path(c.Out)});
        EXPECT_EQ(run.Status, 1) << c.Set << "\n" << run.Err;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << c.Set << "\n" << run.Err;
        EXPECT_FALSE(std::filesystem::exists(Path(c.Out))) << c.Set;
    }
}

TEST_F(CliTest, OutputFilesMustFitTheResultAndBeNoSource)
{
    const std::string sound = Wav("sine.wav", Sine(8192, 50.0));
    const std::string bmp = Bmp("row.bmp", 16, 64, 40);
    // In the last case ./m.bmp spells the path of --out in another way. No run here creates m.bmp,
    // so the tool has to see that the two names meet without an existing file to compare.
    const struct {
        std::vector<std::string> Args;
        std::string Reason;
    } cases[] = {
        {{"--tab", "Fourie", sound, "--out", Path("x.wav")},
         "the \"Fourie\" tab makes a picture, written to a file ending in .bmp or .png"},
        {{"--tab", "Fourie", sound, "--out", Path("x")}, "ending in .bmp or .png"},
        {{"--tab", "Inverse Fourie", bmp, "--out", Path("x.bmp")},
         "the \"Inverse Fourie\" tab makes a sound, written to a file ending in .wav"},
        {{"--tab", "Models", "--out", Path("x.jpg")}, "makes a sound"},
        {{"--tab", "Envelopes", sound, "--out", Path("m.bmp"), "--out2", Path("f.wav")}, "--out2 " + Path("f.wav")},
        {{"--tab", "Inverse Fourie", bmp, "--out", bmp}, "is one of the sources"},
        {{"--tab", "Fourie", sound, "--out", sound}, "is one of the sources"},
        {{"--tab", "Envelopes", sound, "--out", Path("m.bmp"), "--out2", Path("./m.bmp")}, "is the file of --out"},
    };
    // Two cases name a source as their output, so the bytes are kept from before the runs to show
    // that a refused command has not even truncated it.
    const std::string soundBytes = ReadText(sound), bmpBytes = ReadText(bmp);
    for (const auto& c : cases) {
        const TCliResult run = Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Reason << "\n" << run.Err;
        // Only the first line is searched, so the reason must stand there and not in the text
        // after it. With no newline, substr takes the whole text.
        EXPECT_NE(run.Err.substr(0, run.Err.find('\n')).find(c.Reason), std::string::npos) << run.Err;
    }
    EXPECT_EQ(ReadText(sound), soundBytes);
    EXPECT_EQ(ReadText(bmp), bmpBytes);
    // m.bmp is a valid --out in both Envelopes cases and only --out2 is wrong, yet neither file
    // may appear: the outputs are judged together before one is written.
    for (const char* name : {"x.wav", "x", "x.bmp", "x.jpg", "m.bmp", "f.wav"})
        EXPECT_FALSE(std::filesystem::exists(Path(name))) << name;

    // The extension's case does not matter.
    EXPECT_EQ(Run({"--tab", "Inverse Fourie", bmp, "--out", Path("y.WAV")}).Status, 0);
}

// Whatever names it, by another path, a link or a hard link: a file the
// command reads is never one that it writes.
TEST_F(CliTest, AnOutputThatIsAFileTheCommandReadsIsAUsageError)
{
    const std::string sound = Wav("voice.wav", Sine(8192, 50.0));
    // voice_P.wav is the name the batch gives the result for voice.wav, so the batch case below
    // collides with its window without naming any output.
    const std::string window = Wav("voice_P.wav", Sine(512, 20.0));
    const std::string bmp = Bmp("a.bmp", 16, 64, 40);
    // The folder has to exist for sub/../fade.bmp to lead back to fade.bmp.
    std::filesystem::create_directory(Path("sub"));
    // A hard link has a path of its own that resolves to nothing else, so only comparing the files
    // themselves shows that it is the source.
    std::filesystem::create_hard_link(sound, Path("hard.bmp"));
    TempFolder::Write(Path("params.ini"), "[Fourie]\n");
    // The link's target is relative and is resolved from the folder of the link, which also holds
    // params.ini.
    std::filesystem::create_symlink("params.ini", Path("params.bmp"));
    TempFolder::Write(Path("fade.bmp"), "a curve");
    const struct {
        std::vector<std::string> Args;
        std::string Reason;
    } cases[] = {
        {{"--tab", "Convolution", "--set", "ConvolutionWindowLabel=" + window, sound, "--out", window},
         "--out " + window + " is the convolution window"},
        {{"--tab", "Convolution", "--batch", "--set", "ConvolutionWindowLabel=" + window, sound},
         "the batch's result " + window + " is the convolution window"},
        {{"--tab", "Morphing", "--curve", "MorphCurve=" + Path("fade.bmp"), bmp, bmp, "--out", Path("sub/../fade.bmp")},
         "--out " + Path("sub/../fade.bmp") + " is the curve file of MorphCurve"},
        {{"--tab", "Fourie", "--settings", Path("params.ini"), sound, "--out", Path("params.bmp")},
         "--out " + Path("params.bmp") + " is the settings file"},
        {{"--tab", "Fourie", sound, "--out", Path("hard.bmp")}, "--out " + Path("hard.bmp") + " is one of the sources"},
        {{"--tab", "Envelopes", sound, "--out", Path("m.bmp"), "--out2", Path("hard.bmp")},
         "--out2 " + Path("hard.bmp") + " is one of the sources"},
    };
    const std::string soundBytes = ReadText(sound), windowBytes = ReadText(window);
    for (const auto& c : cases) {
        const TCliResult run = Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Reason << "\n" << run.Err;
        // The whole line is compared here, not a part of it. The message repeats the path as it
        // was typed, for example sub/../fade.bmp, and not its resolved form.
        EXPECT_EQ(run.Err.substr(0, run.Err.find('\n')), "tonalux-cli: " + c.Reason);
    }
    EXPECT_EQ(ReadText(sound), soundBytes);
    EXPECT_EQ(ReadText(window), windowBytes);
    // Writing to params.bmp would go through the link, so damage would show in params.ini.
    EXPECT_EQ(ReadText(Path("params.ini")), "[Fourie]\n");
    EXPECT_EQ(ReadText(Path("fade.bmp")), "a curve");
    EXPECT_FALSE(std::filesystem::exists(Path("m.bmp")));
}

// Rows without picture data are silent now; a picture that fills every row
// gives the same bytes as it always did.
TEST_F(CliTest, APictureThatFillsEveryRowGivesTheSameSoundAsBefore)
{
    const std::string bmp = Bmp("row.bmp", 16, 64, 40);
    // Size 64 equals the picture's 64 rows, so there is no row without picture data.
    const TCliResult run =
        Run({"--tab", "Inverse Fourie", "--set", "InvFourieSizes=64", bmp, "--out", Path("row.wav")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string bytes = ReadText(Path("row.wav"));
    // The 44 header bytes and 16 columns of 64 two-byte samples: 44 + 16 * 64 * 2 = 2092.
    EXPECT_EQ(bytes.size(), 2092u);
    // The hash covers the header and every sample, so a change of one rounding step in the
    // synthesis fails here. The size is checked first to tell a wrong length from wrong contents.
    EXPECT_EQ(Fnv1a(bytes), 0x1e8cadaa57a31122ull);
}
