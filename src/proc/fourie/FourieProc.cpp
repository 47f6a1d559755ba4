#include "proc/fourie/FourieProc.h"

#include "core/BloFft.h"
#include "core/Block.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "core/ThreadPool.h"
#include "proc/frame/CommonControls.h"
#include "proc/fourie/FourieControls.h"
#include "proc/kernels/KeptValues.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"
#include "proc/kernels/SampleFrames.h"
#include "proc/fourie/SpectrogramColumns.h"
#include "proc/frame/Progress.h"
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
// Columns drawn together: few enough that the stored values are read as a
// few streams; the rows' cache lines stay cached from one group to the next.
constexpr int TileColumns = 4;
// Tiles each thread takes between two looks at progress and Esc.
constexpr int TilesPerThreadAndChunk = 64;
// Tiles drawn by one unit: 16 columns, 64 bytes of each row of pixels.
constexpr int TilesPerDrawUnit = 4;
// 16-bit samples in a cache line.
constexpr std::size_t SamplesPerLine = 32;

// The bin values of one block of the sound, each channel's n after the other's.
class TBlockAnalysis {
public:
    TBlockAnalysis(const std::int16_t* samples, std::size_t count, int n, int channels, bool decibels)
        : m_samples(samples), m_count(count), m_n(n), m_channels(channels), m_decibels(decibels)
    {}

    // Block b into values, its channels' largest values into maxima; block
    // is the transform's working storage, of 2 n elements.
    void Analyse(Block& block, int b, double* values, double* maxima) const
    {
        // The samples that the next block has and this one has not, fetched
        // while this one is analysed.
        const std::size_t hop = static_cast<std::size_t>(m_n) * m_channels;
        for (std::size_t i = (b + 2) * hop; i < std::min((b + 3) * hop, m_count); i += SamplesPerLine)
            __builtin_prefetch(m_samples + i);
        for (int j = 0; j < m_channels; ++j) {
            LoadWithoutMean(block, m_samples + b * hop + j, m_channels);
            double* bins = values + static_cast<std::size_t>(j) * m_n;
            const double blockMax = SpectrumLevels(block, m_decibels, bins);
            maxima[j] = blockMax;
            if (m_decibels && blockMax == 0.0)
                std::for_each(bins, bins + m_n, [](double& x) { x += SilentBlockOffset; });
        }
    }

private:
    const std::int16_t* m_samples;
    std::size_t m_count;
    int m_n;
    int m_channels;
    bool m_decibels;
};

// What each thread of the pool works in.
struct TWorkerScratch {
    TWorkerScratch(int N, std::size_t values) : block(N), values(values) {}
    Block block;
    std::vector<double> values;
};

} // namespace

FourieProc::FourieProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TFourieControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<WaveSignal*>(Source));
    TL_ASSERT(dynamic_cast<PictureSignal*>(Result));
}

TOutcome FourieProc::Process()
{
    const WaveSignal* wav = dynamic_cast<const WaveSignal*>(Source);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Result);
    TL_ASSERT(wav && pic);
    const int channels = dynamic_cast<const StereoWaveSignal*>(wav) ? 2 : 1;
    const bool negative = !m_common.SpeedButton1.Down();
    const int n = ControlInt(m_controls.FourieSizes);
    const int N = 2 * n;

    const int count = wav->GetCount();
    int blocks = (count / N) * 2 - 1;
    if (channels == 2)
        blocks /= 2;
    if (blocks <= 0)
        return ShowRefusal(
            TOutcome::Refused("Not enough data: " + IntToStr(count) + " samples only.", TMessageBox::Plain));

    const bool decibels = m_controls.FourieLog.Checked();
    const double checkedRange = ControlFloat(m_controls.FourieRange);
    if (decibels)
        if (std::optional<TOutcome> refused = CheckDecibelRange(checkedRange))
            return ShowRefusal(*refused);
    const float range = static_cast<float>(checkedRange);
    const double rate = wav->m_Format.nSamplesPerSec;
    // Blocks, and so columns, start n frames apart.
    const double timeScale = MDiv(n, rate);
    const double freqScale = rate / N;

    // Bin values by block; a line more than the channels' bins per block keeps
    // neighbouring blocks off the same cache sets.
    const std::size_t blockStride = static_cast<std::size_t>(channels) * n + 8;
    const TBlockAnalysis analysis(wav->Data(), static_cast<std::size_t>(count), n, channels, decibels);
    // The values of every block when they fit the limit; otherwise each
    // pass analyses its tiles again into the worker's own store.
    const bool keep = blockStride * blocks * sizeof(double) <= KeptValuesLimit();
    const std::unique_ptr<double[]> store = std::make_unique_for_overwrite<double[]>(keep ? blockStride * blocks : 0);
    TThreadPool& pool = ThreadPool();
    std::vector<TWorkerScratch> scratch;
    for (int worker = 0; worker < pool.Threads(); ++worker)
        scratch.emplace_back(N, keep ? 0 : TileColumns * blockStride);
    const auto valuesOfTile = [&](int tile, int worker) {
        return keep ? store.get() + tile * TileColumns * blockStride : scratch[worker].values.data();
    };
    const int tiles = (blocks + TileColumns - 1) / TileColumns;
    const auto analyseTile = [&](int tile, int worker, double* maxima) {
        const int first = tile * TileColumns;
        const int columns = std::min(TileColumns, blocks - first);
        double* values = valuesOfTile(tile, worker);
        for (int t = 0; t < columns; ++t)
            analysis.Analyse(scratch[worker].block, first + t, values + t * blockStride,
                             maxima + static_cast<std::size_t>(first + t) * channels);
    };

    // First pass: the largest value, taken block by block in order, with a
    // step and a look for Esc after each block as a loop over them gives.
    std::vector<double> blockMaxima(static_cast<std::size_t>(blocks) * channels);
    TUnitProgress progress(m_common.Progress, blocks);
    float maximum = -1e20f;
    int analysed = 0;
    const int chunk = pool.Threads() * TilesPerThreadAndChunk;
    pool.ParallelForInChunks(
        tiles, chunk, [&](int tile, int worker) { analyseTile(tile, worker, blockMaxima.data()); },
        [&](int, int endTile) {
            for (const int end = std::min(blocks, endTile * TileColumns); analysed < end;) {
                for (int j = 0; j < channels; ++j) {
                    const double blockMax = blockMaxima[static_cast<std::size_t>(analysed) * channels + j];
                    if (blockMax > maximum)
                        maximum = static_cast<float>(blockMax);
                }
                ++analysed;
                if (progress.StepAndPollEscape())
                    return false;
            }
            return true;
        });

    if (maximum == 0.0f) {
        progress.Restart();
        return ShowRefusal(TOutcome::Refused("Empty data!"));
    }

    const TLevelScale level(decibels, range, maximum, negative);
    TBitmap& bitmap = pic->SetBitmapAndScales(std::make_unique<TBitmap>(), timeScale, freqScale);
    // Every pixel is drawn below; columns of blocks left out by Esc are not there.
    bitmap.SetSizeForOverwrite(analysed, n);
    std::vector<std::uint32_t*> rowOfBin(n);
    for (int k = 0; k < n; ++k)
        rowOfBin[k] = bitmap.ScanLine(n - 1 - k);

    // Second pass: a few neighbouring tiles at a time, whose columns are whole
    // cache lines of most rows, so that threads seldom write the same line.
    progress.Restart();
    const int drawnTiles = (analysed + TileColumns - 1) / TileColumns;
    const int unitColumns = TilesPerDrawUnit * TileColumns;
    pool.ParallelForInChunks(
        (drawnTiles + TilesPerDrawUnit - 1) / TilesPerDrawUnit, chunk / TilesPerDrawUnit,
        [&](int unit, int worker) {
            for (int tile = unit * TilesPerDrawUnit; tile < std::min(drawnTiles, (unit + 1) * TilesPerDrawUnit);
                 ++tile) {
                if (!keep)
                    analyseTile(tile, worker, blockMaxima.data());
                const int first = tile * TileColumns;
                DrawColumns(level, valuesOfTile(tile, worker), blockStride, std::min(TileColumns, analysed - first), n,
                            channels, rowOfBin.data(), first);
            }
        },
        [&](int firstUnit, int endUnit) {
            for (int b = firstUnit * unitColumns; b < std::min(analysed, endUnit * unitColumns); ++b)
                progress.Step();
            return true;
        });
    bitmap.Changed();
    if (analysed < blocks)
        return TOutcome::Stopped(true,
                                 TStopPoint{static_cast<double>(analysed + 1) * n / rate, count / channels / rate});
    return TOutcome::Produced();
}
