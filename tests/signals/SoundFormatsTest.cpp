// Sound files other than 8- and 16-bit PCM WAV: made by sox from a 16-bit
// reference, read through libsndfile into 16-bit samples.
#include "SignalsTest.h"
#include "WavBytes.h"

#include "core/Numbers.h"
#include "signals/SoundFileReader.h"
#include "signals/SoundFiles.h"
#include "signals/StereoWaveSignal.h"
#include "signals/WavFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

using Values = std::vector<int>;

Values SamplesOf(const WaveSignal& wave)
{
    return Values(wave.Data(), wave.Data() + wave.GetCount());
}

// Compares the common length alone, so signals of different lengths can still give 0; callers
// check the counts separately.
int MaxDifference(const WaveSignal& a, const WaveSignal& b)
{
    int worst = 0;
    for (int i = 0; i < std::min(a.GetCount(), b.GetCount()); ++i)
        worst = std::max(worst, std::abs(a.Data()[i] - b.Data()[i]));
    return worst;
}

// Start and stride pick a channel: (0, 2) is the left of a stereo signal, (1, 2) the right, and
// (0, 1) a mono signal. The result is 0 when there are no samples.
int Peak(const WaveSignal& wave, int first, int stride)
{
    int peak = 0;
    for (int i = first; i < wave.GetCount(); i += stride)
        peak = std::max(peak, std::abs(static_cast<int>(wave.Data()[i])));
    return peak;
}

// Makes its sound files while it runs, so the sox program must be on the path. The files go into
// the test's own folder and disappear with it.
class SoundFormatsTest : public SignalsTest {
protected:
    // Runs sox with args; the test fails when it does.
    void Sox(const std::string& args) const
    {
        // -D turns dithering off; with it on, noise could be added when the bit depth changes and
        // the exact comparisons would fail. Error output is merged into the normal output.
        const std::string command = "sox -D " + args + " 2>&1";
        // A failed ASSERT leaves this helper, not the test that called it, which runs on and is
        // reported as failed.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // 0.05 s at 22050 Hz: a sine at half scale, and in stereo a second one at
    // quarter scale on the right.
    std::string Reference(int channels) const
    {
        // The name carries the channel count, so the mono and stereo references exist side by side
        // and each is made once per test.
        const std::string path = PathOf("reference" + std::to_string(channels) + ".wav");
        if (!std::filesystem::exists(path))
            Sox("-n -r 22050 -b 16 -c " + std::to_string(channels) + " " + path +
                " synth 0.05 sine 441 sine 882 remix " + (channels == 1 ? "1v0.5" : "1v0.5 2v0.25"));
        return path;
    }
};

TEST_F(SoundFormatsTest, MadeFilesLoadWithTheirRateLengthAndSamples)
{
    const struct {
        const char* name;
        const char* options; // sox's output options
        const char* extension;
        int tolerance; // largest difference from the 16-bit reference
    } cases[] = {
        {"pcm-24", "-b 24 -e signed-integer", ".wav", 0},
        {"pcm-32", "-b 32 -e signed-integer", ".wav", 0},
        {"float", "-b 32 -e floating-point", ".wav", 0},
        {"double", "-b 64 -e floating-point", ".wav", 0},
        {"a-law", "-e a-law", ".wav", 1024},
        {"mu-law", "-e u-law", ".wav", 1024},
        {"flac", "", ".flac", 0},
        {"aiff", "-b 24", ".aiff", 0},
        {"vorbis", "", ".ogg", 2500},
    };
    for (const int channels : {1, 2}) {
        StereoWaveSignal reference(nullptr);
        reference.LoadFromFile(Reference(channels));
        ASSERT_EQ(reference.GetCount(), 1103 * channels);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " channels " + std::to_string(channels));
            const std::string path = PathOf(std::string(c.name) + std::to_string(channels) + c.extension);
            Sox(Reference(channels) + " " + c.options + " " + path);

            StereoWaveSignal loaded(nullptr);
            loaded.LoadFromFile(path);
            EXPECT_TRUE(platform.Messages.empty());
            EXPECT_EQ(loaded.m_Format.nChannels, channels);
            EXPECT_EQ(loaded.m_Format.nSamplesPerSec, 22050u);
            EXPECT_EQ(loaded.m_Format.wBitsPerSample, 16);
            EXPECT_EQ(loaded.GetCount(), reference.GetCount());
            EXPECT_LE(MaxDifference(loaded, reference), c.tolerance);
            if (c.tolerance == 0) {
                EXPECT_EQ(SamplesOf(loaded), SamplesOf(reference));
            }
            EXPECT_EQ(IsStereoSound(path), channels == 2);
        }
    }
}

TEST_F(SoundFormatsTest, MonoReaderKeepsTheChosenChannel)
{
    const std::string flac = PathOf("stereo.flac");
    // FLAC is lossless, so the channel read from it can be compared exactly with the samples of
    // the WAV reference.
    Sox(Reference(2) + " " + flac);
    StereoWaveSignal stereo(nullptr);
    stereo.LoadFromFile(Reference(2));
    for (const int channel : {0, 1}) {
        WaveSignal mono(nullptr);
        mono.LoadChannelFromFile(flac, channel);
        ASSERT_EQ(mono.GetCount(), stereo.GetCount() / 2);
        EXPECT_EQ(mono.m_Format.nChannels, 1);
        EXPECT_EQ(mono.m_Format.nBlockAlign, 2);
        // Frames are interleaved: sample i of a channel stands at 2 * i + channel in the stereo
        // signal.
        for (int i = 0; i < mono.GetCount(); ++i)
            ASSERT_EQ(mono.Data()[i], stereo.Data()[2 * i + channel]) << i;
    }
}

TEST_F(SoundFormatsTest, MoreThanTwoChannelsKeepTheFirstTwoWithANote)
{
    const std::string path = PathOf("three.flac");
    // 0.01 s at 8000 Hz is 80 frames. The three channels have different peaks, about 16384, 8192
    // and 4096, so the checks below can tell which ones were kept.
    Sox("-n -r 8000 -b 16 -c 3 " + path + " synth 0.01 sine 100 sine 200 sine 300 remix 1v0.5 2v0.25 3v0.125");
    EXPECT_TRUE(IsStereoSound(path));
    StereoWaveSignal stereo(nullptr);
    stereo.LoadFromFile(path);
    EXPECT_EQ(stereo.m_Format.nChannels, 2);
    // Two samples for each of the 80 frames; with the third channel there would be 240.
    EXPECT_EQ(stereo.GetCount(), 160);
    EXPECT_EQ(stereo.LoadNote(), "The first two of 3 channels kept");
    EXPECT_NEAR(Peak(stereo, 0, 2), 16384, 200);
    EXPECT_NEAR(Peak(stereo, 1, 2), 8192, 200);

    WaveSignal right(nullptr);
    // Choosing a channel also works on a file with more than two; the peak near 8192 identifies
    // the second.
    right.LoadChannelFromFile(path, 1);
    EXPECT_EQ(right.GetCount(), 80);
    EXPECT_NEAR(Peak(right, 0, 1), 8192, 200);
}

TEST_F(SoundFormatsTest, CommittedMp3Loads)
{
    StereoWaveSignal stereo(nullptr);
    stereo.LoadFromFile(DataFile("sine.mp3"));
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_EQ(stereo.m_Format.nChannels, 2);
    EXPECT_EQ(stereo.m_Format.nSamplesPerSec, 22050u);
    // The encoder's delay and padding keep the length within a frame of 1152.
    EXPECT_NEAR(stereo.GetCount() / 2, 4410, 1152);
    // MP3 is lossy, so the peaks are allowed to be off by about a tenth.
    EXPECT_NEAR(Peak(stereo, 0, 2), 16384, 1600);
    EXPECT_NEAR(Peak(stereo, 1, 2), 8192, 800);
}

TEST_F(SoundFormatsTest, ConversionToSixteenBitsRoundsAndClips)
{
    const struct {
        double in;
        int out;
    } cases[] = {
        {0.0, 0},         {0.5, 16384},     {-1.0, -32768},     {1.0, 32767},      {2.5, 32767},        {-7.0, -32768},
        {0.4 / 32768, 0}, {0.6 / 32768, 1}, {-0.6 / 32768, -1}, {INFINITY, 32767}, {-INFINITY, -32768}, {NAN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SampleTo16(c.in), c.out) << c.in;
}

// Cut, damaged and foreign files: a message with its reason, or what the file
// holds; the signal stays as it was on a message.
TEST_F(SoundFormatsTest, BadFilesSayWhyAndChangeNothing)
{
    const std::string flac = PathOf("whole.flac");
    Sox(Reference(1) + " " + flac);
    const Bytes whole = ReadFile(flac);
    Bytes damaged = whole;
    for (std::size_t i = 8; i < damaged.size(); ++i)
        damaged[i] = static_cast<std::uint8_t>(i * 131);
    Bytes wavFloatNoData = Riff({Chunk("fmt ", FormatBody(3, 1, 8000, 32)), Chunk("data", Bytes(2, 0))});

    const struct {
        const char* name;
        Bytes file;
        std::string reason; // empty: "Strange kind of data!"
    } cases[] = {
        {"text.mp3", Text("this is no sound at all, only some words"), "not a sound file"},
        {"damaged.flac", damaged, "not a sound file"},
        {"empty.ogg", {}, "not a sound file"},
        {"header-only.flac", Bytes(whole.begin(), whole.begin() + 42), "no samples in the file"},
        {"float-short.wav", wavFloatNoData, "no samples in the file"},
        {"no-channels.wav", Riff({Chunk("fmt ", FormatBody(1, 0, 8000, 24)), Chunk("data", Bytes(12, 1))}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.Messages.clear();
        const std::string path = WriteFile(c.name, c.file);
        StereoWaveSignal wave(nullptr);
        wave.SetFormatMono16(1234);
        wave.SetLength(2);
        wave.Data()[0] = 9;
        wave.LoadFromFile(path);
        const std::string expected =
            c.reason.empty() ? "Strange kind of data!" : "Can not load " + path + "\n" + c.reason;
        EXPECT_EQ(Messages(), std::vector<std::string>{"Error: " + expected});
        EXPECT_EQ(SamplesOf(wave), (Values{9, 0}));
        EXPECT_EQ(wave.m_Format.nSamplesPerSec, 1234u);
    }

    platform.Messages.clear();
    WaveSignal missing(nullptr);
    missing.LoadFromFile(PathOf("missing.flac"));
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Error: Can not load " + PathOf("missing.flac") + "\nfile not found"});
}

TEST_F(SoundFormatsTest, TruncatedFileReadsWhatIsThere)
{
    // Long enough for several FLAC frames.
    const std::string whole16 = PathOf("long.wav");
    Sox("-n -r 22050 -b 16 " + whole16 + " synth 1 sine 441");
    for (const char* extension : {".flac", ".wav"}) {
        SCOPED_TRACE(extension);
        platform.Messages.clear();
        const std::string path = PathOf(std::string("whole") + extension);
        Sox(whole16 + " -b 24 " + path);
        const Bytes whole = ReadFile(path);
        const std::string cut =
            WriteFile(std::string("cut") + extension, Bytes(whole.begin(), whole.begin() + whole.size() / 2));
        WaveSignal wave(nullptr);
        wave.LoadFromFile(cut);
        EXPECT_TRUE(platform.Messages.empty());
        EXPECT_GT(wave.GetCount(), 4000);
        EXPECT_LT(wave.GetCount(), 22050);
        EXPECT_EQ(wave.LoadNote(),
                  "truncated: " + FloatToStrF(wave.GetCount() / 22050.0, ffFixed, 18, 3) + " s of 1.000 s");
    }
}

// The reference mono FLAC with the frame count of its header replaced.
Bytes FlacClaiming(const Bytes& flac, std::uint64_t frames)
{
    Bytes claiming = flac;
    // The 36-bit frame count ends the 8 bytes at 18 of the stream information.
    std::uint64_t packed = 0;
    for (int i = 0; i < 8; ++i)
        packed = packed << 8 | claiming[18 + i];
    packed = (packed & ~((std::uint64_t(1) << 36) - 1)) | frames;
    for (int i = 7; i >= 0; --i, packed >>= 8)
        claiming[18 + i] = static_cast<std::uint8_t>(packed);
    return claiming;
}

// A FLAC whose header claims more frames than one sound holds is refused
// before a frame is decoded.
TEST_F(SoundFormatsTest, AClaimedLengthBeyondOneSoundIsRefusedBeforeDecoding)
{
    const std::string whole = PathOf("short.flac");
    Sox(Reference(1) + " " + whole);
    const std::string path = WriteFile("claims-long.flac", FlacClaiming(ReadFile(whole), std::uint64_t(1) << 33));
    WaveSignal wave(nullptr);
    wave.LoadFromFile(path);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Error: Can not load " + path +
                                       "\ntoo long: 108:12:46 (8589934592 samples), one sound holds at "
                                       "most 2147483647"});
    EXPECT_EQ(wave.GetCount(), 0);
}

// A claim that one sound could hold but the small file could not: its frames
// load, and no room is taken for the billion it claims.
TEST_F(SoundFormatsTest, ASmallFileClaimingALongSoundTakesNoRoomForIt)
{
    const std::string whole = PathOf("short.flac");
    Sox(Reference(1) + " " + whole);
    const std::uint64_t claimed = std::uint64_t(1) << 30;
    const std::string path = WriteFile("claims-a-billion.flac", FlacClaiming(ReadFile(whole), claimed));
    TDecodedSound honest, sound;
    ASSERT_EQ(ReadSoundFile(whole, -1, honest), TSoundFault::None);
    ASSERT_EQ(ReadSoundFile(path, -1, sound), TSoundFault::None);
    EXPECT_EQ(sound.samples, honest.samples);
    EXPECT_LT(sound.samples.capacity(), claimed / 4);
}

} // namespace
