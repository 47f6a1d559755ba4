/*
 * Builds WAV files byte by byte, loads them through WaveSignal and StereoWaveSignal, and compares
 * the samples, the format fields and the reported messages with worked values. The saving tests go
 * the other way and compare the written bytes with a file put together by hand. WriteFile returns
 * the path it wrote, so its result goes straight into a load call. Messages pile up in the
 * fixture's platform during a test, so loops that expect an exact list clear it before each case.
 */
#include "WavBytes.h"
#include "signals/StereoWaveSignal.h"
#include "signals/WavFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

using Values = std::vector<std::int16_t>;

// Copies the sound into a vector, so that one comparison covers both length and content. GetCount
// counts single values, not frames: the three stereo frames of StereoFile give six entries.
Values SamplesOf(const WaveSignal& s)
{
    return Values(s.Data(), s.Data() + s.GetCount());
}

// Left values are positive and right values negative, so a reader that takes the wrong channel
// shows up by sign alone.
class WavFileTest : public SignalsTest {
protected:
    // A stereo 16-bit file of three frames (L, R): (1, -1), (2, -2), (3, -3).
    std::string StereoFile(const std::string& name = "stereo.wav")
    {
        // Three frames of four bytes make 12 data bytes behind a 44-byte header; HeaderProbes
        // checks both numbers.
        return WriteFile(name, SimpleWav(2, 8000, 16, Samples16({1, -1, 2, -2, 3, -3})));
    }
};

TEST_F(WavFileTest, SavedMonoFileIsTheCanonicalHeaderAndTheSamples)
{
    WaveSignal wave(nullptr);
    wave.SetLength(3);
    wave.Data()[0] = 1;
    wave.Data()[1] = -2;
    // The two bytes differ, so a swapped byte order would show: the file must hold 34 12.
    wave.Data()[2] = 0x1234;
    wave.SetFormatMono16(22050);
    const std::string path = PathOf("out.wav");
    wave.SaveToFile(path);

    Bytes expected = Text("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk, 8 for
    // the data header and 6 for the samples make 42.
    Append(expected, Le32(42));
    Append(expected, Text("WAVEfmt "));
    Append(expected, Le32(16));
    Append(expected, FormatBody(1, 1, 22050, 16));
    Append(expected, Text("data"));
    Append(expected, Le32(6));
    Append(expected, Samples16({1, -2, 0x1234}));
    EXPECT_EQ(ReadFile(path), expected);
    // The 42 bytes counted by the RIFF size plus the 8 of the RIFF header itself.
    EXPECT_EQ(expected.size(), 50u);
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(WavFileTest, SavedStereoFileDescribesTwoChannels)
{
    StereoWaveSignal wave(nullptr);
    // The length is in values, so 4 means two stereo frames: 8 data bytes, and 44 + 8 = 52 bytes
    // in the file.
    wave.SetLength(4);
    // Index 1 is the right value of the first frame. In the file it follows the two zero bytes of
    // the left value.
    wave.Data()[1] = 7;
    const std::string path = PathOf("stereo.wav");
    wave.SaveToFile(path);

    const Bytes bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 52u);
    // Bytes 20 to 35 are the body of the format chunk. No format was set above, so 44100 is the
    // rate a new stereo sound starts with.
    EXPECT_EQ(Bytes(bytes.begin() + 20, bytes.begin() + 36), FormatBody(1, 2, 44100, 16));
    // From byte 40 on come the data size, 8 in little-endian order, and then the values 0, 7, 0,
    // 0.
    EXPECT_EQ(Bytes(bytes.begin() + 40, bytes.end()), (Bytes{8, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0}));
}

TEST_F(WavFileTest, SaveToAnUncreatableFileSaysSo)
{
    WaveSignal wave(nullptr);
    wave.SetLength(2);
    wave.SetFormatMono16(8000);
    // The folder does not exist and saving does not make it, so creating the file fails.
    const std::string path = PathOf("missing-folder/out.wav");
    wave.SaveToFile(path);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error: Can not create " + path});
}

TEST_F(WavFileTest, ACountBeyondTheRiffSizeFieldCreatesNoFile)
{
    // Refused before any sample is read, so one sample stands in for them all.
    const std::int16_t sample = 0;
    const std::string path = PathOf("huge.wav");
    EXPECT_FALSE(WriteWavFile(path, Pcm16Format(8000, 1), &sample, static_cast<int>(kLargestWavSamples + 1)));
    // The count has to be checked before the file is opened for writing; otherwise a refused save
    // could leave an empty file or wipe an existing one.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(WavFileTest, SaveThenLoadGivesTheSameSound)
{
    WaveSignal wave(nullptr);
    wave.SetLength(1000);
    // Steps of 65 from -32000 run over nearly the whole 16-bit range, so both signs and both bytes
    // of a sample take part in the round trip.
    for (int i = 0; i < 1000; ++i)
        wave.Data()[i] = static_cast<std::int16_t>(i * 65 - 32000);
    wave.SetFormatMono16(48000);
    const std::string path = PathOf("round.wav");
    wave.SaveToFile(path);

    WaveSignal loaded(nullptr);
    loaded.LoadFromFile(path);
    EXPECT_EQ(SamplesOf(loaded), SamplesOf(wave));
    EXPECT_EQ(loaded.m_Format.nSamplesPerSec, 48000u);
}

TEST_F(WavFileTest, EightBitSamplesAreCentredAndScaled)
{
    WaveSignal wave(nullptr);
    wave.LoadFromFile(WriteFile("eight.wav", SimpleWav(1, 11025, 8, {0x80, 0xFF, 0x00})));
    // An 8-bit sample is unsigned with its middle at 128 and becomes (v - 128) * 256: 0x80 gives
    // 0, 0xFF gives 127 * 256 = 32512, and 0x00 gives -32768.
    EXPECT_EQ(SamplesOf(wave), (Values{0, 32512, -32768}));
    // The format describes the sound in memory, not the file: 16 bits, 2 bytes a frame and 11025 *
    // 2 = 22050 bytes a second.
    EXPECT_EQ(wave.m_Format.wBitsPerSample, 16);
    EXPECT_EQ(wave.m_Format.nBlockAlign, 2);
    EXPECT_EQ(wave.m_Format.nAvgBytesPerSec, 22050u);
    EXPECT_EQ(wave.GetMaxSample(), 32767);
}

TEST_F(WavFileTest, MonoReaderKeepsTheChosenChannelOfAStereoFile)
{
    const std::string path = StereoFile();
    WaveSignal wave(nullptr);
    // Channels count from 0, so 1 is the right one, which holds the negative values.
    EXPECT_TRUE(wave.LoadChannelFromFile(path, 1));
    EXPECT_EQ(SamplesOf(wave), (Values{-1, -2, -3}));
    EXPECT_EQ(wave.m_Format.nChannels, 1);
    EXPECT_EQ(wave.m_Format.wBitsPerSample, 16);
    EXPECT_EQ(wave.m_Format.nBlockAlign, 2);
    // Follows the one channel kept, 8000 * 2; the stereo file itself runs at 32000 bytes a second.
    EXPECT_EQ(wave.m_Format.nAvgBytesPerSec, 16000u);
}

TEST_F(WavFileTest, WithoutAChannelTheLeftChannelIsKept)
{
    WaveSignal wave(nullptr);
    EXPECT_TRUE(wave.LoadFromFile(StereoFile()));
    EXPECT_EQ(SamplesOf(wave), (Values{1, 2, 3}));
}

// A channel means nothing to a mono file or to the stereo reader.
TEST_F(WavFileTest, MonoFilesAndTheStereoReaderIgnoreTheChannel)
{
    WaveSignal mono(nullptr);
    // A mono file has no channel 1, yet the load must give its only channel rather than fail or
    // come back empty.
    mono.LoadChannelFromFile(WriteFile("mono.wav", SimpleWav(1, 8000, 16, Samples16({5, 6}))), 1);
    StereoWaveSignal stereo(nullptr);
    stereo.LoadChannelFromFile(StereoFile(), 1);
    EXPECT_EQ(SamplesOf(mono), (Values{5, 6}));
    EXPECT_EQ(SamplesOf(stereo), (Values{1, -1, 2, -2, 3, -3}));
    EXPECT_EQ(stereo.m_Format.nChannels, 2);
    EXPECT_EQ(stereo.m_Format.nBlockAlign, 4);
    EXPECT_EQ(stereo.m_Format.nAvgBytesPerSec, 32000u);
}

TEST_F(WavFileTest, EightBitStereoKeepsBothChannelsInterleaved)
{
    StereoWaveSignal stereo(nullptr);
    // Two frames of two bytes. With the middle at 128, 0x81 is one step above and gives 256, and
    // 0x7F is one step below and gives -256.
    stereo.LoadFromFile(WriteFile("st8.wav", SimpleWav(2, 8000, 8, {0x81, 0x7F, 0x80, 0x00})));
    EXPECT_EQ(SamplesOf(stereo), (Values{256, -256, 0, -32768}));
}

// The samples come from the data chunk however the chunks before it look.
TEST_F(WavFileTest, ChunksBeforeTheDataAreSkipped)
{
    const Bytes fmt = Chunk("fmt ", FormatBody(1, 1, 8000, 16));
    const Bytes data = Chunk("data", Samples16({100, -100, 7}));
    Bytes listWithDataText = Text("INFOICMT");
    // 12 is the length of "data: speech". A reader that searches for the text "data" instead of
    // stepping from chunk to chunk by size would stop inside this one.
    Append(listWithDataText, Le32(12));
    Append(listWithDataText, Text("data: speech"));
    // Each case breaks a shortcut: 10000 bytes of JUNK push the data far from the start of the
    // file, a three-byte chunk needs a pad byte before the next header, and a LIST may come even
    // before the format.
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"list-with-data-text", Riff({fmt, Chunk("LIST", listWithDataText), data})},
        {"long-header-chunk", Riff({fmt, Chunk("JUNK", Bytes(10000, 'd')), data})},
        {"odd-size-chunk-padded", Riff({fmt, Chunk("note", Text("abc")), data})},
        {"list-before-format", Riff({Chunk("LIST", listWithDataText), fmt, Chunk("fact", Le32(3)), data})},
        {"format-chunk-with-extra-bytes",
         Riff({Chunk("fmt ",
                     [] {
                         Bytes b = FormatBody(1, 1, 8000, 16);
                         // Two more bytes make the format body 18 long, so the next chunk is found
                         // only by its stated size, not by assuming 16.
                         Append(b, Le16(0));
                         return b;
                     }()),
               data})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WaveSignal wave(nullptr);
        wave.LoadFromFile(WriteFile(std::string(c.name) + ".wav", c.file));
        EXPECT_EQ(SamplesOf(wave), (Values{100, -100, 7}));
    }
    EXPECT_TRUE(platform.Messages.empty());
}

// 8- and 16-bit PCM through our reader, other sample kinds through
// libsndfile; what neither reads is a strange kind of data.
TEST_F(WavFileTest, EverySampleKindAReaderTakesIsAccepted)
{
    // Twelve bytes divide evenly by every frame size the accepted cases use. So pcm-24 gives 12 /
    // 3 = 4 frames, three 16-bit channels give 12 / 6 = 2, and A-law gives 12 / 1 = 12.
    const Bytes data = Bytes(12, 0x10);
    const struct {
        const char* name;
        Bytes format;
        int count; // frames loaded by the mono reader; 0 when refused
    } cases[] = {
        {"pcm-16", FormatBody(1, 1, 8000, 16), 6},
        {"pcm-8-four-channels", FormatBody(1, 4, 8000, 8), 3},
        {"extensible-pcm", ExtensibleBody(2, 8000, 16, 1), 3},
        {"pcm-24", FormatBody(1, 1, 8000, 24), 4},
        {"pcm-32", FormatBody(1, 1, 8000, 32), 3},
        {"pcm-16-three-channels", FormatBody(1, 3, 8000, 16), 2},
        {"float", FormatBody(3, 1, 8000, 32), 3},
        {"a-law", FormatBody(6, 1, 8000, 8), 12},
        {"mu-law", FormatBody(7, 1, 8000, 8), 12},
        {"no-channels", FormatBody(1, 0, 8000, 16), 0},
        {"adpcm", FormatBody(2, 1, 8000, 4), 0},
        {"extensible-float", ExtensibleBody(1, 8000, 16, 3), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The refused cases follow one another and each expects exactly one message, so those of
        // the case before must go.
        platform.Messages.clear();
        WaveSignal wave(nullptr);
        const bool loaded = wave.LoadFromFile(
            WriteFile(std::string(c.name) + ".wav", Riff({Chunk("fmt ", c.format), Chunk("data", data)})));
        EXPECT_EQ(loaded, c.count > 0);
        if (c.count) {
            EXPECT_TRUE(platform.Messages.empty());
            EXPECT_EQ(wave.GetCount(), c.count);
            // Float, A-law and mu-law are converted while loading, so the sound in memory is
            // tagged as plain PCM whatever the file's tag was.
            EXPECT_EQ(wave.m_Format.wFormatTag, WAVE_FORMAT_PCM);
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{"Error: Strange kind of data!"});
            EXPECT_EQ(wave.GetCount(), 0);
        }
    }
}

TEST_F(WavFileTest, UnreadableFilesSayCanNotLoadAndChangeNothing)
{
    const Bytes fmt = Chunk("fmt ", FormatBody(1, 1, 8000, 16));
    // The reason depends on how far the reader gets. Without a format or a data chunk the file is
    // no sound file; with both, but not one whole frame, it has no samples. One byte is less than
    // the two of a 16-bit mono frame, and a header that declares 1000 bytes at the end of the file
    // has none behind it.
    const struct {
        const char* name;
        Bytes file;
        const char* reason;
    } cases[] = {
        {"no-data.wav", Riff({fmt}), "not a sound file"},
        {"no-format.wav", Riff({Chunk("data", Samples16({1}))}), "not a sound file"},
        {"empty-data.wav", Riff({fmt, Chunk("data", {})}), "no samples in the file"},
        {"data-header-at-end.wav", Riff({fmt, Chunk("data", {}, 1000)}), "no samples in the file"},
        {"less-than-a-frame.wav", Riff({fmt, Chunk("data", {0x16})}), "no samples in the file"},
        {"empty.wav", {}, "not a sound file"},
        {"text.wav", Text("this is no sound at all"), "not a sound file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.Messages.clear();
        WaveSignal wave(nullptr);
        // A rate and samples that no case contains mark the old sound. A failed load must leave
        // both, so the file has to be judged before the signal is changed.
        wave.SetFormatMono16(1234);
        wave.SetLength(2);
        wave.Data()[0] = 9;
        const std::string path = WriteFile(c.name, c.file);
        EXPECT_FALSE(wave.LoadFromFile(path));
        EXPECT_EQ(Messages(), std::vector<std::string>{"Error: Can not load " + path + "\n" + c.reason});
        EXPECT_EQ(SamplesOf(wave), (Values{9, 0}));
        EXPECT_EQ(wave.m_Format.nSamplesPerSec, 1234u);
    }
}

TEST_F(WavFileTest, ShortMissingAndEmptyPaths)
{
    WaveSignal wave(nullptr);
    EXPECT_FALSE(wave.LoadFromFile(""));
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_FALSE(wave.LoadFromFile("a.wa"));
    const std::string missing = PathOf("missing.wav");
    EXPECT_FALSE(wave.LoadFromFile(missing));
    // Checked once after all the calls, so the order counts too. The short name is refused without
    // a reason, while the longer missing path gets one on a second line.
    EXPECT_EQ(
        Messages(),
        (std::vector<std::string>{"Error: Can not load a.wa", "Error: Can not load " + missing + "\nfile not found"}));
}

// The file's contents decide, not its extension: other names go through libsndfile.
TEST_F(WavFileTest, AWavLoadsUnderAnyExtension)
{
    const Bytes file = SimpleWav(1, 8000, 16, Samples16({42}));
    // The same bytes go in under each name, so only the choice of reader can differ; the name is
    // printed with a failure to tell which one broke.
    for (const char* name : {"a.wav", "b.WAV", "c.Wav", "d.wave", "e.mp3", "f.raw"}) {
        WaveSignal wave(nullptr);
        wave.LoadFromFile(WriteFile(name, file));
        EXPECT_EQ(SamplesOf(wave), Values{42}) << name;
    }
    EXPECT_TRUE(platform.Messages.empty());
}

// Files that only our reader takes as it always did: a damaged RIFF tag, and
// four 8-bit channels kept whole by the stereo reader.
TEST_F(WavFileTest, EightAndSixteenBitFilesStayWithOurReader)
{
    Bytes damaged = SimpleWav(1, 8000, 16, Samples16({7, -7}));
    // Overwrites the four letters of "RIFF" in place. The length stays the same, so all later
    // chunks keep their offsets.
    std::copy_n("JUNK", 4, damaged.begin());
    WaveSignal mono(nullptr);
    mono.LoadFromFile(WriteFile("damaged.wav", damaged));
    EXPECT_EQ(SamplesOf(mono), (Values{7, -7}));

    StereoWaveSignal four(nullptr);
    // One frame of four 8-bit channels. The stereo reader keeps the file's channel count of 4 and
    // scales each byte as usual.
    four.LoadFromFile(WriteFile(
        "four.wav", Riff({Chunk("fmt ", FormatBody(1, 4, 8000, 8)), Chunk("data", {0x80, 0xFF, 0x00, 0x81})})));
    EXPECT_EQ(four.m_Format.nChannels, 4);
    EXPECT_EQ(SamplesOf(four), (Values{0, 32512, -32768, 256}));
    EXPECT_TRUE(platform.Messages.empty());
}

// A data size beyond the end of the file reads what is there.
TEST_F(WavFileTest, TruncatedDataLoadsTheSamplesPresent)
{
    // 1000 is merely too large. 0xFFFFFFFF turns into -1 when taken as a signed 32-bit number, and
    // 0x7FFFFFFF overflows one as soon as an offset is added.
    for (const std::uint32_t declared : {1000u, 0xFFFFFFFFu, 0x7FFFFFFFu}) {
        SCOPED_TRACE(declared);
        Bytes file = Riff({Chunk("fmt ", FormatBody(1, 2, 8000, 16))});
        Append(file, Text("data"));
        Append(file, Le32(declared));
        // Five values of two bytes in a two-channel file are two and a half frames.
        Append(file, Samples16({1, 2, 3, 4, 5}));
        WaveSignal mono(nullptr);
        StereoWaveSignal stereo(nullptr);
        const std::string path = WriteFile("truncated.wav", file);
        mono.LoadFromFile(path);
        stereo.LoadFromFile(path);
        // Mono loading counts whole frames and takes the left value of each: 1 from (1, 2) and 3
        // from (3, 4). The lone 5 is dropped.
        EXPECT_EQ(SamplesOf(mono), (Values{1, 3}));
        // The stereo reader counts values, so the 5 of the half frame stays.
        EXPECT_EQ(SamplesOf(stereo), (Values{1, 2, 3, 4, 5}));
    }
}

// Rates that no writer takes, on both readers and on libsndfile's path.
TEST_F(WavFileTest, RatesOutsideTheWritableRangeAreRefused)
{
    // 1073741824 is 2^30. At four bytes a stereo frame it would need 2^32 bytes a second, one more
    // than a 32-bit field can hold; 1073741823 still fits with 4294967292.
    for (const std::uint32_t rate : {0u, 0xFFFFFFFFu, 1073741824u}) {
        // 16 bits go through our own reader and 24 bits through libsndfile; both must refuse in
        // the same words.
        for (const unsigned bits : {16u, 24u}) {
            SCOPED_TRACE(std::to_string(rate) + " Hz, " + std::to_string(bits) + " bits");
            platform.Messages.clear();
            // Twelve bytes are whole frames at either width, six of 2 bytes or four of 3, so the
            // rate is the only thing to object to.
            const std::string path = WriteFile("rate.wav", SimpleWav(1, rate, bits, Bytes(12, 1)));
            WaveSignal mono(nullptr);
            mono.SetFormatMono16(1234);
            StereoWaveSignal stereo(nullptr);
            mono.LoadFromFile(path);
            stereo.LoadFromFile(path);
            const std::string expected = "Error: Can not load " + path +
                "\nSampling rate must be in the range from 1 to 1073741823; the file says " + std::to_string(rate);
            // One message from each of the two loads, equal because the text names the path and
            // the rate but not the reader.
            EXPECT_EQ(Messages(), (std::vector<std::string>{expected, expected}));
            EXPECT_EQ(mono.GetCount(), 0);
            EXPECT_EQ(mono.m_Format.nSamplesPerSec, 1234u);
            EXPECT_EQ(stereo.GetCount(), 0);
        }
    }
    // The last refused rate leaves its two messages behind, and the check after the loop wants
    // none.
    platform.Messages.clear();
    // Both ends of the range belong to it.
    for (const std::uint32_t rate : {1u, 1073741823u}) {
        WaveSignal wave(nullptr);
        wave.LoadFromFile(WriteFile("edge.wav", SimpleWav(1, rate, 16, Samples16({3}))));
        EXPECT_EQ(wave.m_Format.nSamplesPerSec, rate);
    }
    EXPECT_TRUE(platform.Messages.empty());
}

// A cut file keeps what it holds and says how much of the declared length that is.
TEST_F(WavFileTest, ATruncatedFileSaysHowMuchIsThere)
{
    // Declares one data size and writes another, so that the stated and the real length can be
    // chosen apart.
    const auto cut = [](unsigned channels, unsigned bits, std::uint32_t declared, std::size_t present) {
        Bytes file = Riff({Chunk("fmt ", FormatBody(1, channels, 8000, bits))});
        Append(file, Text("data"));
        Append(file, Le32(declared));
        Append(file, Bytes(present, 0x11));
        return file;
    };
    // The first three cases have the same times at different frame sizes. At 16000 bytes a second,
    // 32000 bytes are 2.000 s and 896 are 0.056 s; 24-bit mono runs at 24000, so 48000 and 1344
    // give the same.
    const struct {
        const char* name;
        Bytes file;
        const char* note;
    } cases[] = {
        {"mono16.wav", cut(1, 16, 32000, 896), "truncated: 0.056 s of 2.000 s"},
        {"stereo8.wav", cut(2, 8, 32000, 896), "truncated: 0.056 s of 2.000 s"},
        {"mono24.wav", cut(1, 24, 48000, 1344), "truncated: 0.056 s of 2.000 s"},
        {"whole.wav", cut(1, 16, 896, 896), ""},
        {"stream.wav", cut(1, 16, 0xFFFFFFFFu, 896), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(c.name, c.file);
        WaveSignal mono(nullptr);
        StereoWaveSignal stereo(nullptr);
        mono.LoadFromFile(path);
        stereo.LoadFromFile(path);
        // Each case holds 448 whole frames: 896 / 2, or 1344 / 3 for 24 bits.
        EXPECT_EQ(mono.GetCount(), 448);
        EXPECT_EQ(mono.LoadNote(), c.note);
        EXPECT_EQ(stereo.LoadNote(), c.note);
    }
    EXPECT_TRUE(platform.Messages.empty());
}

// More 8-bit values than one sound holds: refused from the header, before
// anything is read (the file is sparse).
TEST_F(WavFileTest, ASoundLongerThanOneSoundHoldsIsRefusedByItsLength)
{
    const std::string path = WriteFile("long.wav", SimpleWav(1, 8000, 8, Bytes(4, 0x80)));
    // 4294967280 one-byte samples, about twice what the largest int can count.
    const std::uint32_t dataBytes = 0xFFFFFFF0u;
    {
        Bytes header = ReadFile(path);
        // Byte 40 is the data size field of the 44-byte header; only this field changes.
        std::copy_n(Le32(dataBytes).begin(), 4, header.begin() + 40);
        // "r+b" writes over the start of the existing file; "wb" would empty it first.
        std::FILE* f = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fwrite(header.data(), 1, 44, f);
        std::fclose(f);
    }
    // The file must really be this long, since a declared size beyond the end is cut to what is
    // there and four samples would load. The sum is taken in a wide type because 44 + 4294967280
    // does not fit 32 bits.
    std::filesystem::resize_file(path, 44 + std::uintmax_t(dataBytes));
    WaveSignal wave(nullptr);
    wave.LoadFromFile(path);
    // 4294967280 samples at 8000 a second are 536870.91 s: 149 hours, 7 minutes and 50 seconds,
    // with the fraction dropped.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Error: Can not load " + path +
                                       "\ntoo long: 149:07:50 (4294967280 samples), one sound holds at "
                                       "most 2147483647"});
    EXPECT_EQ(wave.GetCount(), 0);
}

TEST_F(WavFileTest, HeaderProbes)
{
    const std::string stereo = StereoFile();
    const std::string mono = WriteFile("mono.wav", SimpleWav(1, 8000, 16, Samples16({1, 2})));
    EXPECT_TRUE(IsStereoWav(stereo));
    EXPECT_FALSE(IsStereoWav(mono));
    EXPECT_FALSE(IsStereoWav(PathOf("missing.wav")));

    WaveFormat format;
    std::int64_t offset = 0;
    // The result is the number of data bytes, three frames of four, and the offset is where the
    // first sample starts. A file that can not be read gives 0.
    EXPECT_EQ(ReadWavHeader(stereo, format, offset), 12u);
    EXPECT_EQ(offset, 44);
    EXPECT_EQ(format.nChannels, 2);
    EXPECT_EQ(format.nSamplesPerSec, 8000u);
    EXPECT_EQ(ReadWavHeader(PathOf("missing.wav"), format, offset), 0u);
}

} // namespace
