/*
 * Builds the surroundings a conversion needs and the sounds and pictures tests feed to it. SetUp
 * installs the platform and fixes the random state before it describes the controls, so a derived
 * fixture calls it before its own setup. The free helpers carry samples as doubles and pixels as
 * 0xRRGGBB, which lets a test compute what it expects and compare directly.
 */
#include "proc/ProcFixture.h"

#include "core/BloFft.h"
#include "core/Block.h"
#include "core/Random.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void ProcTest::SetUp()
{
    SetPlatform(&platform);
    // A fixed state makes the random draws of a test repeat, whatever tests ran before it.
    SetRandomState(1);
    common.DescribeCommonControls(&panel);
    for (const TTab& tab : Tabs()) {
        // Pages are held by pointer, so the address given to Describe stays the same while the
        // vector grows.
        pages.push_back(std::make_unique<TControl>());
        tab.Describe(controls, pages.back().get());
    }
    // Inputs dereferences both curves, so they have to exist before a test calls it.
    morphCurve = std::make_unique<MorphCoeffs>(11, 0.5);
    profileCurve = std::make_unique<MorphCoeffs>(100, 1.0);
}

TConversionInputs ProcTest::Inputs()
{
    return {.Controls = controls, .Window = window, .MorphCurve = *morphCurve, .ProfileCurve = *profileCurve};
}

void ProcTest::TearDown()
{
    // The platform is a member of the fixture and must not stay installed after the fixture is
    // gone.
    SetPlatform(nullptr);
}

std::string ProcTest::LastMessage() const
{
    const TRecordedMessage* message = platform.LastMessage();
    // A message without title and text still gives ": ", so an empty string means that no box was
    // shown.
    return message ? message->Title + ": " + message->Text : std::string();
}

std::vector<double> Tone(int count, double amplitude, double cycles, int period)
{
    std::vector<double> samples(count);
    // With cycles 4 and period 16, t = 1 is a quarter turn and gives the full amplitude. Rounding
    // here keeps the later cast to 16 bits from cutting towards zero.
    for (int t = 0; t < count; ++t)
        samples[t] = std::round(amplitude * std::sin(2 * std::numbers::pi * cycles * t / period));
    return samples;
}

std::vector<double> Sum(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> sum(a);
    // The length is that of a; b must be at least as long, and its surplus is ignored.
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] += b[i];
    return sum;
}

std::vector<double> Interleave(const std::vector<double>& left, const std::vector<double>& right)
{
    std::vector<double> both;
    for (std::size_t i = 0; i < left.size(); ++i) {
        both.push_back(left[i]);
        both.push_back(right[i]);
    }
    return both;
}

std::unique_ptr<WaveSignal> MakeSound(const std::vector<double>& samples, int rate, bool stereo)
{
    std::unique_ptr<WaveSignal> sound =
        stereo ? std::make_unique<StereoWaveSignal>(nullptr) : std::make_unique<WaveSignal>(nullptr);
    // A stereo sound keeps the format its class gives it, apart from the rate set below.
    if (!stereo)
        sound->SetFormatMono16(rate);
    sound->m_Format.nSamplesPerSec = rate;
    sound->SetLength(static_cast<int>(samples.size()));
    // The length counts samples of both channels, so two stereo frames take four entries. Values
    // must fit 16 bits.
    for (std::size_t i = 0; i < samples.size(); ++i)
        sound->Data()[i] = static_cast<std::int16_t>(samples[i]);
    return sound;
}

std::vector<double> Channel(const WaveSignal& sound, int ch, int channels)
{
    std::vector<double> samples;
    for (int i = ch; i < sound.GetCount(); i += channels)
        samples.push_back(sound.Data()[i]);
    return samples;
}

std::unique_ptr<PictureSignal> MakePicture(int width, int height, std::uint32_t colour)
{
    auto picture = std::make_unique<PictureSignal>(nullptr);
    // The picture takes ownership of the bitmap first; size and pixels are then set through the
    // returned reference.
    TBitmap& bitmap = picture->SetBitmapAndScales(std::make_unique<TBitmap>(), 1.0, 1.0);
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        std::fill(bitmap.ScanLine(y), bitmap.ScanLine(y) + width, 0xFF000000u | colour);
    return picture;
}

void PaintRowFromBottom(PictureSignal& picture, int y, std::uint32_t colour)
{
    TBitmap* bitmap = picture.GetBitmap();
    std::uint32_t* row = bitmap->ScanLine(bitmap->Height() - 1 - y);
    std::fill(row, row + bitmap->Width(), 0xFF000000u | colour);
}

std::uint32_t PixelAt(PictureSignal& picture, int x, int y)
{
    // Dropping the alpha byte lets the result compare equal to a plain 0xRRGGBB value.
    return picture.GetBitmap()->ScanLine(y)[x] & 0xFFFFFFu;
}
int Red(std::uint32_t pixel)
{
    return static_cast<int>((pixel >> 16) & 0xFF);
}
int Green(std::uint32_t pixel)
{
    return static_cast<int>((pixel >> 8) & 0xFF);
}
int Blue(std::uint32_t pixel)
{
    return static_cast<int>(pixel & 0xFF);
}

std::vector<double> PowerSpectrumOf(const std::vector<double>& samples, int offset, int N)
{
    Block block(N);
    std::copy(samples.begin() + offset, samples.begin() + offset + N, block.Data());
    // The block is transformed in place, and its first N/2 values are then read as the powers.
    Spectrum(block, false, false);
    return std::vector<double>(block.Data(), block.Data() + N / 2);
}

int PeakBin(const std::vector<double>& power)
{
    // The lowest bin wins a tie, and an empty list gives 0.
    return static_cast<int>(std::max_element(power.begin(), power.end()) - power.begin());
}
