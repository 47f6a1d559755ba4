#include "SignalsTest.h"
#include "core/Block.h"
#include "signals/DblPictureSignal.h"
#include "signals/Intensity.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Bitmap.h"
#include "toolkit/EditControls.h"

#include <vector>

namespace {

using Values = std::vector<std::int16_t>;

Values SamplesOf(const WaveSignal& s)
{
    return Values(s.Data(), s.Data() + s.GetCount());
}

std::vector<double> ValuesOf(const Block& b)
{
    return std::vector<double>(b.Data(), b.Data() + b.GetSize());
}

// A bitmap whose pixel (x, y) has the grey level 10 * y + x (for small sizes).
std::unique_ptr<TBitmap> GreyRamp(int width, int height)
{
    auto bitmap = std::make_unique<TBitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The level wraps at 256: row 299, column 1 gives 2991 & 0xFF = 175.
            const std::uint32_t g = static_cast<std::uint32_t>((10 * y + x) & 0xFF);
            bitmap->ScanLine(y)[x] = 0xFF000000u | g << 16 | g << 8 | g;
        }
    return bitmap;
}

double Grey(int level)
{
    return PixelIntensity(level, level, level);
}

class SignalModelTest : public SignalsTest {};

TEST_F(SignalModelTest, IntensityOfPureColours)
{
    // White gives 255 / 256 and not 1: the weights add up to 1, but the levels are divided by 256.
    EXPECT_DOUBLE_EQ(PixelIntensity(255, 255, 255), 0.99609375);
    EXPECT_NEAR(PixelIntensity(255, 0, 0), 0.2978320, 1e-6);
    EXPECT_NEAR(PixelIntensity(0, 255, 0), 0.5847070, 1e-6);
    EXPECT_NEAR(PixelIntensity(0, 0, 255), 0.1135547, 1e-6);
    // The packed pixel holds red, green and blue from high to low below the alpha byte.
    EXPECT_DOUBLE_EQ(ScanPixelIntensity(0xFF102030u), PixelIntensity(0x10, 0x20, 0x30));
}

TEST_F(SignalModelTest, SetFromBlockRepeatsTheBlockScaledToFullRange)
{
    WaveSignal wave(nullptr);
    // The block does not set the length; its two values are repeated until these five samples are
    // filled.
    wave.SetLength(5);
    Block block(2);
    block[0] = 0.5;
    block[1] = -1.0;
    EXPECT_TRUE(wave.SetFromBlock(block, 22050));
    // The peak is 1.0, so 0.5 becomes 0.5 * 32767 = 16383.5, cut to 16383.
    EXPECT_EQ(SamplesOf(wave), (Values{16383, -32767, 16383, -32767, 16383}));
    EXPECT_EQ(wave.m_Format.nChannels, 1);
    EXPECT_EQ(wave.m_Format.nSamplesPerSec, 22050u);
    EXPECT_EQ(wave.m_Format.nAvgBytesPerSec, 44100u);
}

TEST_F(SignalModelTest, SilentInputLeavesTheSamples)
{
    WaveSignal wave(nullptr);
    wave.SetLength(3);
    // A mark that would vanish if a silent input cleared or rewrote the samples. With a peak of
    // zero there is nothing to scale by, so the calls return false.
    wave.Data()[1] = 5;
    EXPECT_FALSE(wave.SetFromBlock(Block(4), 8000));
    EXPECT_FALSE(wave.SetFromBlock(Block(), 8000));
    // This overload gets no count and goes by the signal's length, so the array must hold at least
    // as many values.
    const float zeros[3] = {0, 0, 0};
    EXPECT_FALSE(wave.SetFromFloats(zeros, 8000, 1));
    EXPECT_EQ(SamplesOf(wave), (Values{0, 5, 0}));
}

TEST_F(SignalModelTest, SetFromFloatsNormalisesInterleavedChannels)
{
    WaveSignal wave(nullptr);
    wave.SetLength(4);
    // One peak, 2.0, serves both channels, which keeps their balance: 0.25 / 2 * 32767 = 4095.875
    // is cut to 4095, and 1.0 becomes 16383.
    const float values[4] = {0.25f, -2.0f, 1.0f, 0.0f};
    EXPECT_TRUE(wave.SetFromFloats(values, 11025, 2));
    EXPECT_EQ(SamplesOf(wave), (Values{4095, -32767, 16383, 0}));
    EXPECT_EQ(wave.m_Format.nChannels, 2);
    EXPECT_EQ(wave.m_Format.nBlockAlign, 4);
    EXPECT_EQ(wave.m_Format.nAvgBytesPerSec, 44100u);
}

// Given the count, the floats replace whatever samples there were, of any
// length; silent floats leave silence, not the old samples.
TEST_F(SignalModelTest, SetFromFloatsOfACountReplacesTheOldSamples)
{
    WaveSignal wave(nullptr);
    wave.SetLength(5);
    for (int i = 0; i < 5; ++i)
        wave.Data()[i] = static_cast<std::int16_t>(100 + i);
    const float values[3] = {0.5f, -1.0f, 0.25f};
    // The last argument equals the largest magnitude among the values, here 1.0 and in the silent
    // call below 0. The length follows the count, from 5 samples to 3.
    EXPECT_TRUE(wave.SetFromFloats(values, 3, 8000, 1, 1.0f));
    EXPECT_EQ(SamplesOf(wave), (Values{16383, -32767, 8191}));
    const float zeros[4] = {0, 0, 0, 0};
    // The result is false, as for other silent input, yet the signal is still resized to four
    // zeros.
    EXPECT_FALSE(wave.SetFromFloats(zeros, 4, 8000, 1, 0.0f));
    EXPECT_EQ(SamplesOf(wave), (Values{0, 0, 0, 0}));
}

TEST_F(SignalModelTest, FormatsOfNewSignals)
{
    StereoWaveSignal stereo(nullptr);
    EXPECT_EQ(stereo.m_Format.nChannels, 2);
    EXPECT_EQ(stereo.m_Format.nSamplesPerSec, 44100u);
    // 44100 frames of two channels with two bytes each.
    EXPECT_EQ(stereo.m_Format.nAvgBytesPerSec, 176400u);
    EXPECT_EQ(stereo.m_Format.nBlockAlign, 4);
    EXPECT_EQ(stereo.m_Format.wBitsPerSample, 16);
    EXPECT_EQ(stereo.GetCount(), 0);

    WaveSignal wave(nullptr);
    EXPECT_EQ(wave.GetCount(), 0);
    EXPECT_FALSE(wave.IsPlaying());
    wave.m_Format.wBitsPerSample = 8;
    EXPECT_EQ(wave.GetMaxSample(), 255);
    wave.SetLength(3);
    EXPECT_EQ(SamplesOf(wave), (Values{0, 0, 0}));
}

TEST_F(SignalModelTest, ReadColumnReadsFromTheBottomRow)
{
    PictureSignal picture(nullptr);
    picture.SetBitmap(GreyRamp(3, 300));

    Block tall(512);
    // A non-zero filling shows that ReadColumn itself clears the elements beyond the picture's
    // height.
    tall.Fill(7.0);
    EXPECT_EQ(picture.ReadColumn(tall, 1), 300);
    EXPECT_DOUBLE_EQ(tall[0], Grey((10 * 299 + 1) & 0xFF));
    EXPECT_DOUBLE_EQ(tall[299], Grey(1));
    for (int i = 300; i < 512; ++i)
        ASSERT_EQ(tall[i], 0.0) << i;

    // With fewer elements than rows, the last element still belongs to the top row. The block
    // therefore covers rows 255 up to 0, and the lowest 44 rows are left out.
    Block shorter(256);
    EXPECT_EQ(picture.ReadColumn(shorter, 2), 256);
    EXPECT_DOUBLE_EQ(shorter[0], Grey((10 * 255 + 2) & 0xFF));
    EXPECT_DOUBLE_EQ(shorter[255], Grey(2));
}

TEST_F(SignalModelTest, ReadColumnGivesTheColoursWhenAllThreeArraysAreThere)
{
    PictureSignal picture(nullptr);
    auto bitmap = std::make_unique<TBitmap>(1, 2);
    bitmap->ScanLine(0)[0] = 0xFFFF8000u; // top: orange
    bitmap->ScanLine(1)[0] = 0xFF0000FFu; // bottom: blue
    picture.SetBitmap(std::move(bitmap));
    Block block(2);
    // The 9 is a mark: it must be overwritten when all three arrays are given, and must survive
    // when one is given alone.
    float blue[2] = {9, 9};
    float green[2] = {9, 9};
    float red[2] = {9, 9};
    picture.ReadColumn(block, 0, blue, green, red);
    EXPECT_EQ(std::vector<float>(blue, blue + 2), (std::vector<float>{1.0f, 0.0f}));
    // Element 0 is the bottom pixel. The colours are divided by 255, so full level gives exactly
    // 1, unlike the intensity.
    EXPECT_EQ(std::vector<float>(green, green + 2), (std::vector<float>{0.0f, 128 / 255.0f}));
    EXPECT_EQ(std::vector<float>(red, red + 2), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_DOUBLE_EQ(block[0], PixelIntensity(0, 0, 255));

    float onlyBlue[2] = {9, 9};
    picture.ReadColumn(block, 0, onlyBlue, nullptr, nullptr);
    EXPECT_EQ(onlyBlue[0], 9.0f);
}

TEST_F(SignalModelTest, ReadRowReadsFromTheLeft)
{
    PictureSignal picture(nullptr);
    picture.SetBitmap(GreyRamp(4, 3));
    Block wide(6);
    wide.Fill(1.0);
    EXPECT_EQ(picture.ReadRow(wide, 2), 4);
    EXPECT_EQ(ValuesOf(wide), (std::vector<double>{Grey(20), Grey(21), Grey(22), Grey(23), 0, 0}));
    // A block narrower than the picture limits the reading, and the result is the number of pixels
    // read.
    Block narrow(2);
    EXPECT_EQ(picture.ReadRow(narrow, 1), 2);
    EXPECT_EQ(ValuesOf(narrow), (std::vector<double>{Grey(10), Grey(11)}));
}

TEST_F(SignalModelTest, SetBitmapAndScalesReplacesTheBitmap)
{
    PictureSignal picture(nullptr);
    EXPECT_EQ(picture.GetBitmap(), nullptr);
    EXPECT_EQ(picture.GetWidth(), 0);
    picture.SetBitmap(GreyRamp(2, 2));
    auto held = std::make_unique<TBitmap>(5, 7);
    // Taken before the move, which leaves held empty, to show that the signal keeps this very
    // bitmap and no copy.
    TBitmap* next = held.get();
    EXPECT_EQ(&picture.SetBitmapAndScales(std::move(held), 0.25, 43.0), next);
    EXPECT_EQ(picture.GetBitmap(), next);
    EXPECT_EQ(picture.GetWidth(), 5);
    EXPECT_EQ(picture.GetHeight(), 7);
    EXPECT_EQ(picture.m_dTimeScale, 0.25);
    EXPECT_EQ(picture.m_dFreqScale, 43.0);
}

TEST_F(SignalModelTest, DoublePictureActsOnTheSelectedPicture)
{
    DblPictureSignal pair(nullptr, nullptr);
    pair.SetBitmap(GreyRamp(2, 3));
    EXPECT_EQ(pair.GetWidth(), 2);
    pair.m_bFirst = false;
    EXPECT_EQ(pair.GetBitmap(), nullptr);
    pair.SetBitmapAndScales(GreyRamp(4, 1), 1.0, 1.0);
    EXPECT_EQ(pair.GetWidth(), 4);
    Block row(4);
    pair.ReadRow(row, 0);
    EXPECT_DOUBLE_EQ(row[3], Grey(3));
    pair.m_bFirst = true;
    // The first picture is unchanged by what was done while the second was selected.
    EXPECT_EQ(pair.GetHeight(), 3);

    TEdit first;
    TEdit second;
    // Both controls are filled in one call, whichever picture is selected.
    pair.ShowInfo(&first, &second);
    EXPECT_EQ(first.Hint(), "2 X 3\nDouble click to enlarge");
    EXPECT_EQ(second.Hint(), "4 X 1\nDouble click to enlarge");
    EXPECT_TRUE(second.ShowHint());

    {
        TPictureSelection other(pair, false);
        EXPECT_EQ(pair.GetWidth(), 4);
    }
    EXPECT_TRUE(pair.m_bFirst) << "the selection ends with its scope";
}

TEST_F(SignalModelTest, HintsDescribeTheSignal)
{
    TEdit control;
    // Switched on beforehand, so that the check shows ShowInfo turning the hint off for an empty
    // signal.
    control.SetShowHint(true);
    WaveSignal wave(nullptr);
    wave.ShowInfo(&control);
    EXPECT_FALSE(control.ShowHint());
    wave.SetLength(1234);
    wave.ShowInfo(&control);
    EXPECT_TRUE(control.ShowHint());
    EXPECT_EQ(control.Hint(), "1234 counts \nDouble click to see the spectrum");
    // A missing control is accepted.
    wave.ShowInfo(nullptr);

    PictureSignal picture(nullptr);
    picture.ShowInfo(&control);
    EXPECT_FALSE(control.ShowHint());
    picture.SetBitmap(std::make_unique<TBitmap>(640, 480));
    picture.ShowInfo(&control);
    EXPECT_TRUE(control.ShowHint());
    EXPECT_EQ(control.Hint(), "640 X 480\nDouble click to enlarge");
}

} // namespace
