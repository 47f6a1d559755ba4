#include "proc/FourieProc.h"

#include "core/BloFft.h"
#include "core/Block.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "proc/CommonControls.h"
#include "proc/FourieControls.h"
#include "proc/UnitProgress.h"
#include "signals/PictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Level of a silent block on the decibel scale: far below any range.
constexpr double SilentBlockOffset = -1000.0;
// Columns whose pixels are written together: one cache line of each row.
constexpr int TileColumns = 16;

// Grey levels from the stored bin values, with the scale chosen for the run.
class TLevelScale {
public:
    TLevelScale(bool decibels, float range, float maximum, bool negative)
        : m_decibels(decibels), m_negative(negative), m_kLin(255.0f / maximum),
          m_kLog(range != 0.0f ? 255.0f / range : 1.0f), m_offset(range - maximum)
    {
    }

    std::uint32_t operator()(double x) const
    {
        const float t = m_decibels ? static_cast<float>((x + m_offset) * m_kLog) : static_cast<float>(x * m_kLin);
        const std::uint32_t v = t > 0.0f ? static_cast<std::uint32_t>(std::min(t, 255.0f)) : 0;
        return m_negative ? 255 - v : v;
    }

private:
    bool m_decibels;
    bool m_negative;
    float m_kLin;
    float m_kLog;
    float m_offset;
};

// One channel's samples from first on, every channels-th value, into the
// block, less their mean (summed exactly as integers).
void LoadWithoutMean(Block& block, const std::int16_t* first, int channels)
{
    double* data = block.Data();
    const int N = block.GetSize();
    std::int64_t sum = 0;
    if (channels == 1) {
        for (int m = 0; m < N; ++m) {
            data[m] = first[m];
            sum += first[m];
        }
    } else {
        for (int m = 0; m < N; ++m) {
            const int sample = first[static_cast<std::size_t>(m) * channels];
            data[m] = sample;
            sum += sample;
        }
    }
    block.m_eDomain = dmTime;
    block.m_dStep = 1.0;
    block += -(static_cast<double>(sum) / N);
}

std::uint32_t GreyPixel(std::uint32_t v) { return 0xFF000000u | (v << 16) | (v << 8) | v; }
std::uint32_t RedBluePixel(std::uint32_t red, std::uint32_t blue) { return 0xFF000000u | (red << 16) | blue; }

} // namespace

FourieProc::FourieProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TFourieControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<WaveSignal*>(Source));
    TL_ASSERT(dynamic_cast<PictureSignal*>(Result));
}

bool FourieProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Source);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Result);
    TL_ASSERT(wav && pic);
    const int channels = dynamic_cast<StereoWaveSignal*>(wav) ? 2 : 1;
    const bool negative = !m_common.SpeedButton1.Down();
    const int n = StrToInt(m_controls.FourieSizes.Text());
    const int N = 2 * n;

    const int count = wav->GetCount();
    int blocks = (count / N) * 2 - 1;
    if (channels == 2)
        blocks /= 2;
    if (blocks <= 0) {
        ShowMessage("Not enough data: " + IntToStr(count) + " samples only.");
        return false;
    }

    const bool decibels = m_controls.FourieLog.Checked();
    const float range = static_cast<float>(StrToFloat(m_controls.FourieRange.Text()));
    const double rate = wav->m_Format.nSamplesPerSec;
    const double timeScale = MDiv(N, rate);
    const double freqScale = rate / N;

    Block block(N);
    // Bin values by block; a line more than the channels' bins per block keeps
    // neighbouring blocks off the same cache sets.
    const std::size_t blockStride = static_cast<std::size_t>(channels) * n + 8;
    // Every value read later is written first.
    const std::unique_ptr<double[]> store = std::make_unique_for_overwrite<double[]>(blockStride * blocks);
    TUnitProgress progress(m_common.ProgressBar1, blocks);
    float maximum = -1e20f;
    int analysed = 0;
    const std::int16_t* samples = wav->Data();
    while (analysed < blocks) {
        const int b = analysed;
        for (int j = 0; j < channels; ++j) {
            LoadWithoutMean(block, samples + static_cast<std::size_t>(b) * n * channels + j, channels);
            Spectrum(block, true, decibels);
            if (!decibels)
                block.SignedSqrt();
            double* values = store.get() + b * blockStride + static_cast<std::size_t>(j) * n;
            std::copy(block.Data(), block.Data() + n, values);
            const double blockMax = *std::max_element(values, values + n);
            if (blockMax > maximum)
                maximum = static_cast<float>(blockMax);
            if (decibels && blockMax == 0.0)
                std::for_each(values, values + n, [](double& x) { x += SilentBlockOffset; });
        }
        ++analysed;
        if (progress.StepAndPollEscape())
            break;
    }

    if (maximum == 0.0f) {
        progress.Restart();
        Application->ShowError("Empty data!");
        return false;
    }

    const TLevelScale level(decibels, range, maximum, negative);
    TBitmap* bitmap = pic->SetBitmapAndScales(new TBitmap(), timeScale, freqScale);
    // Columns of blocks left out by Esc are not drawn.
    bitmap->SetSize(analysed, n);
    std::vector<std::uint32_t*> rowOfBin(n);
    for (int k = 0; k < n; ++k)
        rowOfBin[k] = bitmap->ScanLine(n - 1 - k);

    // A few neighbouring columns at a time, so that each row of pixels is
    // written once for all of them.
    progress.Restart();
    for (int first = 0; first < analysed; first += TileColumns) {
        const int columns = std::min(TileColumns, analysed - first);
        const double* tile = store.get() + first * blockStride;
        for (int k = 0; k < n; ++k) {
            std::uint32_t* row = rowOfBin[k] + first;
            const double* bin = tile + k;
            if (channels == 1) {
                for (int t = 0; t < columns; ++t)
                    row[t] = GreyPixel(level(bin[t * blockStride]));
            } else {
                for (int t = 0; t < columns; ++t)
                    row[t] = RedBluePixel(level(bin[t * blockStride]), level(bin[t * blockStride + n]));
            }
        }
        for (int t = 0; t < columns; ++t)
            progress.Step();
    }
    bitmap->Changed();
    return true;
}
