// Every tab's conversion with every control at its default, on small fixtures
// made here, must write the same bytes as before: a digest of each result file
// against the values recorded when the results were last known good.
#include "cli/CliFixture.h"

#include <QImage>

#include <cstdio>

namespace {

// 64-bit FNV-1a of a file's bytes, in hex.
std::string Digest(const std::string& bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// A pseudo-random sequence in integers alone, the same on every machine.
class TIntegerNoise {
public:
    explicit TIntegerNoise(std::uint32_t seed) : m_state(seed) {}
    int Next(int range)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 8) % static_cast<std::uint32_t>(range));
    }

private:
    std::uint32_t m_state;
};

// A sawtooth whose period falls from 200 to 40 samples, with a little noise.
std::vector<std::int16_t> Sweep(int n, std::uint32_t seed)
{
    TIntegerNoise noise(seed);
    std::vector<std::int16_t> samples(n);
    int phase = 0;
    for (int i = 0; i < n; ++i) {
        const int period = 200 - 160 * i / n;
        phase = (phase + 1) % period;
        samples[i] = static_cast<std::int16_t>(12000 * (2 * phase - period) / period + noise.Next(2001) - 1000);
    }
    return samples;
}

// A short decaying click, the window "Convolution" cuts from.
std::vector<std::int16_t> Click(int n)
{
    std::vector<std::int16_t> samples(n, 0);
    for (int i = 0; i < n / 4; ++i)
        samples[n / 2 + i] = static_cast<std::int16_t>((i % 2 ? -1 : 1) * 20000 * (n / 4 - i) / (n / 4));
    return samples;
}

// Diagonal bands of colour over noise, one bright row and one bright column.
QImage Bands(int width, int height, std::uint32_t seed)
{
    TIntegerNoise noise(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int band = (x * 3 + y * 5) % 256;
            const int grain = noise.Next(48);
            image.setPixel(x, y, qRgb(band, (band + grain) % 256, (255 - band + grain) % 256));
        }
    for (int x = 0; x < width; ++x)
        image.setPixel(x, height / 3, 0xFFFFFFFFu);
    for (int y = 0; y < height; ++y)
        image.setPixel(width / 2, y, 0xFFFFFFFFu);
    return image;
}

struct TGoldenCase {
    const char* Tab;
    std::vector<std::string> Sources; // fixture names
    std::vector<std::string> Results; // --out, then --out2
    std::vector<std::string> Digests; // one per result
    std::vector<std::string> Options = {};
};

class DefaultConversionDigestTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        Wav("sound.wav", Sweep(16384, 1));
        Wav("second.wav", Sweep(12000, 2));
        Wav("click.wav", Click(1024));
        Bands(48, 64, 3).save(QString::fromStdString(Path("picture.bmp")), "BMP");
        Bands(48, 64, 4).save(QString::fromStdString(Path("second.bmp")), "BMP");
    }
};

TEST_F(DefaultConversionDigestTest, EveryTabWritesTheRecordedBytes)
{
    const TGoldenCase cases[] = {
        {"Fourie", {"sound.wav"}, {"out.bmp"}, {"548f1b61b219c06f"}},
        {"Inverse Fourie", {"picture.bmp"}, {"out.wav"}, {"c573ee38f1126aa3"}},
        {"Musical", {"picture.bmp"}, {"out.wav"}, {"908e0e44802a62ed"}},
        {"Stereo", {"sound.wav", "second.wav"}, {"out.wav"}, {"405af9afbc597196"}},
        {"Filters", {"picture.bmp"}, {"out.bmp"}, {"00a3289276723137"}},
        {"Threads", {"picture.bmp"}, {"out.wav"}, {"1a4e3464bb12bb6a"}},
        {"Vibrations", {"picture.bmp"}, {"out.wav"}, {"7314d57e306ffc26"}},
        {"Morphing", {"picture.bmp", "second.bmp"}, {"out.bmp"}, {"7fa6c9df27236d8f"}},
        {"Convolution",
         {"sound.wav"},
         {"out.wav"},
         {"1a8e145caddcb913"},
         {"--set", "ConvolutionWindowLabel=" + Path("click.wav")}},
        {"Models", {}, {"out.wav"}, {"ba84abeccc749989"}},
        {"Physical Models", {}, {"out.wav"}, {"dfd8e69cbbf00a00"}},
        {"Shuffle", {"sound.wav"}, {"out.wav"}, {"533dc1159a8412dc"}},
        {"Envelopes", {"sound.wav"}, {"magnitude.bmp", "frequency.bmp"}, {"ac4b211c74b3033f", "d0f7a165d1b4ba6d"}},
        {"Inverse Envelopes", {"picture.bmp", "second.bmp"}, {"out.wav"}, {"6b32b79707b6b798"}},
    };
    for (const TGoldenCase& golden : cases) {
        std::vector<std::string> args{"--tab", golden.Tab};
        args.insert(args.end(), golden.Options.begin(), golden.Options.end());
        for (const std::string& source : golden.Sources)
            args.push_back(Path(source));
        const char* const outFlags[] = {"--out", "--out2"};
        for (std::size_t i = 0; i < golden.Results.size(); ++i) {
            std::filesystem::remove(Path(golden.Results[i]));
            args.insert(args.end(), {outFlags[i], Path(golden.Results[i])});
        }
        const TCliResult run = Run(args);
        EXPECT_EQ(run.Status, 0) << "\"" << golden.Tab << "\": " << run.Err;
        if (run.Status != 0)
            continue;
        for (std::size_t i = 0; i < golden.Results.size(); ++i)
            EXPECT_EQ(Digest(ReadText(Path(golden.Results[i]))), golden.Digests[i])
                << "the default conversion of \"" << golden.Tab << "\" wrote other bytes to " << golden.Results[i];
    }
}

} // namespace
