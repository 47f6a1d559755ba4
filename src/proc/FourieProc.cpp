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
#include <cstdint>
#include <vector>

namespace {

// Level of a silent block on the decibel scale: far below any range.
constexpr double SilentBlockOffset = -1000.0;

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
    std::vector<double> store(static_cast<std::size_t>(blocks) * channels * n);
    TUnitProgress progress(m_common.ProgressBar1, blocks);
    float maximum = -1e20f;
    int analysed = 0;
    const std::int16_t* samples = wav->Data();
    double* data = block.Data();
    while (analysed < blocks) {
        const int b = analysed;
        for (int j = 0; j < channels; ++j) {
            const std::int16_t* first = samples + static_cast<std::size_t>(b) * n * channels + j;
            for (int m = 0; m < N; ++m)
                data[m] = first[static_cast<std::size_t>(m) * channels];
            block.m_eDomain = dmTime;
            block.m_dStep = 1.0;
            block.RemoveMean();
            Spectrum(block, true, decibels);
            if (!decibels)
                block.SignedSqrt();
            const double blockMax = block.MinMax(0, n - 1).dMax;
            if (blockMax > maximum)
                maximum = static_cast<float>(blockMax);
            if (decibels && blockMax == 0.0)
                block += SilentBlockOffset;
            std::copy(data, data + n, store.begin() + static_cast<std::ptrdiff_t>(b * channels + j) * n);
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

    progress.Restart();
    for (int b = 0; b < analysed; ++b) {
        const double* column = store.data() + static_cast<std::size_t>(b) * channels * n;
        if (channels == 1) {
            for (int k = 0; k < n; ++k)
                rowOfBin[k][b] = GreyPixel(level(column[k]));
        } else {
            for (int k = 0; k < n; ++k)
                rowOfBin[k][b] = RedBluePixel(level(column[k]), level(column[n + k]));
        }
        progress.Step();
    }
    bitmap->Changed();
    return true;
}
