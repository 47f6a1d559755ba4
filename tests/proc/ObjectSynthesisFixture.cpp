/*
 * Runs the two object syntheses on the fixture's controls and rebuilds their sound by a plain
 * column walk to compare against. PlainObjectWalk returns raw floats; ExpectSamplesOf scales them
 * through a WaveSignal and compares them with sound, so a run has to fill sound first. The other
 * helpers select sizes, paint pixels and reduce samples to peaks and spectra.
 */
#include "proc/ObjectSynthesisFixture.h"

#include "core/Block.h"
#include "proc/objects/PictureObjects.h"
#include "proc/threads/ThreadsProc.h"
#include "proc/vibrations/VibrationsProc.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool ObjectSynthesisTest::RunThreads(PictureSignal& picture)
{
    ThreadsProc proc(&picture, &sound, common, threads);
    return proc.Process().HoldsResult();
}

bool ObjectSynthesisTest::RunVibrations(PictureSignal& picture)
{
    VibrationsProc proc(&picture, &sound, common, vibrations);
    return proc.Process().HoldsResult();
}

// The level of the floats does not matter, because SetFromFloats normalises them. A failed ASSERT
// leaves just this function, and the calling test goes on.
void ObjectSynthesisTest::ExpectSamplesOf(const std::vector<float>& floats) const
{
    WaveSignal expected(nullptr);
    expected.SetLength(static_cast<int>(floats.size()));
    ASSERT_TRUE(expected.SetFromFloats(floats.data(), 44100, 1));
    const std::vector<double> samples = Samples();
    ASSERT_EQ(samples.size(), floats.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_NEAR(samples[i], expected.Data()[i], 1) << i;
}

std::vector<float> PlainObjectWalk(PictureSignal& picture, const TPlainWalk& how)
{
    const int width = picture.GetWidth();
    // With N 64 and a height of 40, rowsByBlock gives 40 rows and 40 samples a column; without it
    // there are 40 rows and 64 samples.
    const int rows = how.rowsByBlock ? std::min(how.N, picture.GetHeight()) : picture.GetHeight();
    const int samples = how.rowsByBlock ? rows : how.N;
    const Filter smooth = SmoothingTemplate(5);
    Block current(rows), next(rows), blended(rows), out(samples);
    std::vector<float> red(rows), green(rows), blue(rows);
    TRangeArray first(TRangeArray::CapacityFor(rows)), second(TRangeArray::CapacityFor(rows));
    picture.ReadColumn(current, 0);
    std::vector<float> sound;
    int previousCount = 0;
    for (int c = 0; c < width; ++c) {
        TRangeArray& objects = c % 2 ? first : second;
        // The last column has no successor and is read again: width 3 reads columns 1, 2, 2. The
        // colours belong to this next column, not to current.
        picture.ReadColumn(next, std::min(c + 1, width - 1), blue.data(), green.data(), red.data());
        current.Blend(next, blended, 0.5f);
        const int count = objects.Build(blended, smooth, smooth);
        // The two arrays take turns, so the other one still holds the previous column's objects.
        // At column 0 it has not been built yet, and previousCount 0 skips the match.
        if (previousCount != 0)
            objects.Match(c % 2 ? second : first);
        previousCount = count;
        out.Fill(0.0);
        for (int j = 0; j < samples; ++j) {
            // Samples sit at the middle of their steps: 4 samples blend at 0.125, 0.375, 0.625 and
            // 0.875.
            current.Blend(next, blended, static_cast<float>((j + 0.5) / samples));
            for (int i = 0; i < count; ++i) {
                TRange& o = objects.At(i);
                if (how.sweepStep == 0.0f)
                    o.PickRandom(blended, 0.0f);
                else
                    o.PickSweep(blended, 0.0f, how.sweepStep);
                if (how.colours) {
                    // The colours are read at the row just picked, so this has to follow the pick.
                    // Red 0.5 over blue 0.2 gives 1, the reverse 2, and a near tie 0.
                    const float r = red[o.position], b = blue[o.position];
                    o.SetAccord(r == 0 && b == 0 ? 0 : r > b + 0.000001 ? 1 : r < b - 0.000001 ? 2 : 0);
                }
                out[j] += how.colours ? o.NextChordSample(how.quint) : o.NextSample();
            }
        }
        for (int j = 0; j < samples; ++j)
            sound.push_back(static_cast<float>(out[j]));
        current.Copy(next);
    }
    return sound;
}

void SelectSize(TComboBox& sizes, int size)
{
    sizes.SetItemIndex(sizes.Items().IndexOf(std::to_string(size)));
}

void PaintFromBottom(PictureSignal& picture, int x, int y, std::uint32_t colour)
{
    TBitmap* bitmap = picture.GetBitmap();
    bitmap->ScanLine(bitmap->Height() - 1 - y)[x] = 0xFF000000u | colour;
}

double PeakOf(const std::vector<double>& samples, std::size_t from, std::size_t to)
{
    double peak = 0;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

std::vector<double> WindowedPowerOf(const std::vector<double>& samples, int offset, int N)
{
    std::vector<double> windowed(samples.begin() + offset, samples.begin() + offset + N);
    // Blackman-Harris: side lobes below -92 dB.
    for (int i = 0; i < N; ++i) {
        // The weight runs from 0.00006 at i = 0 to 1 at i = N/2.
        const double t = 2 * std::numbers::pi * i / N;
        windowed[static_cast<std::size_t>(i)] *=
            0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
    }
    return PowerSpectrumOf(windowed, 0, N);
}

std::vector<int> PeaksWithin(const std::vector<double>& power, double dB)
{
    // These are powers, so dB = 20 puts the floor at a hundredth of the peak. power must not be
    // empty.
    const double floor = power[static_cast<std::size_t>(PeakBin(power))] * std::pow(10.0, -dB / 10);
    std::vector<int> peaks;
    // The two end bins are not tested, and a flat top counts once, at its last bin.
    for (std::size_t i = 1; i + 1 < power.size(); ++i)
        if (power[i] > floor && power[i] >= power[i - 1] && power[i] > power[i + 1])
            peaks.push_back(static_cast<int>(i));
    return peaks;
}
