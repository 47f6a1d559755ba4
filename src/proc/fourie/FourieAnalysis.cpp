#include "proc/fourie/FourieAnalysis.h"

#include "core/AlignedValues.h"
#include "core/Block.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "core/SpreadChunks.h"
#include "core/StreamCopy.h"
#include "core/ThreadPool.h"
#include "proc/fourie/DecibelLevelTable.h"
#include "proc/fourie/SpectrogramBlocks.h"
#include "proc/fourie/SpectrogramColumns.h"
#include "proc/frame/Progress.h"
#include "proc/kernels/KeptValues.h"
#include "signals/PictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Columns drawn together: few enough that the stored values are read as a
// few streams; the rows' cache lines stay cached from one group to the next.
constexpr int TileColumns = 4;
// Tiles each thread takes between two looks at progress and Esc.
constexpr int TilesPerThreadAndChunk = 64;
// Tiles drawn by one unit: 16 columns, 64 bytes of each row of pixels.
constexpr int TilesPerDrawUnit = 4;

// What each thread of the pool works in: the transform, and the values of
// the tile it analyses.
struct TWorkerScratch {
    TWorkerScratch(int N, std::size_t values) : block(N), values(NewUnsetValues(values)) {}
    Block block;
    TAlignedValues values;
};

} // namespace

TOutcome AnalyseSpectrogram(const WaveSignal& sound, PictureSignal& picture, const TFourieSettings& settings,
                            TProgress& progress)
{
    const int channels = dynamic_cast<const StereoWaveSignal*>(&sound) ? 2 : 1;
    const int n = settings.rows;
    const int N = 2 * n;

    const int count = sound.GetCount();
    int blocks = (count / N) * 2 - 1;
    if (channels == 2)
        blocks /= 2;
    if (blocks <= 0)
        return TOutcome::Refused("Not enough data: " + IntToStr(count) + " samples only.", TMessageBox::Plain);

    const bool decibels = settings.decibels;
    const double rate = sound.m_Format.nSamplesPerSec;
    // Blocks, and so columns, start n frames apart.
    const double timeScale = MDiv(n, rate);
    const double freqScale = rate / N;

    // Bin values by block; a line more than the channels' bins per block keeps
    // neighbouring blocks off the same cache sets.
    const std::size_t blockStride = static_cast<std::size_t>(channels) * n + 8;
    const TBlockAnalysis analysis(sound.Data(), static_cast<std::size_t>(count), n, channels, decibels);
    // Tiles are analysed in the worker's own values. Those of every block
    // are stored when they fit the limit; otherwise the second pass analyses
    // its tiles again.
    const bool keep = blockStride * blocks * sizeof(double) <= KeptValuesLimit();
    const TAlignedValues store = NewUnsetValues(keep ? blockStride * blocks : 0);
    const auto storedTile = [&](int tile) { return store.get() + tile * TileColumns * blockStride; };
    TThreadPool& pool = ThreadPool();
    std::vector<TWorkerScratch> scratch;
    for (int worker = 0; worker < pool.Threads(); ++worker)
        scratch.emplace_back(N, TileColumns * blockStride);
    const int tiles = (blocks + TileColumns - 1) / TileColumns;
    TBlockFacts facts(static_cast<std::size_t>(blocks) * channels);
    const auto columnsOfTile = [&](int tile) { return std::min(TileColumns, blocks - tile * TileColumns); };
    const auto analyseTile = [&](int tile, int worker) {
        double* values = scratch[worker].values.get();
        analysis.Analyse(scratch[worker].block, tile * TileColumns, columnsOfTile(tile), values, blockStride, facts);
        return values;
    };

    // First pass: the largest value, taken block by block in order, with a
    // step and a look for Esc after each block as a loop over them gives.
    TUnitProgress unitProgress(progress, blocks);
    float maximum = -1e20f;
    int analysed = 0;
    const int chunk = pool.Threads() * TilesPerThreadAndChunk;
    ParallelForInSpreadChunks(
        pool, tiles, chunk,
        [&](int tile, int worker) {
            const double* values = analyseTile(tile, worker);
            if (keep)
                StreamCopy(values, static_cast<std::size_t>(columnsOfTile(tile)) * blockStride, storedTile(tile));
        },
        [&](int, int endTile) {
            for (const int end = std::min(blocks, endTile * TileColumns); analysed < end;) {
                for (int j = 0; j < channels; ++j) {
                    const std::size_t at = static_cast<std::size_t>(analysed) * channels + j;
                    if (facts.kinds[at] == TBinValues::Levels && facts.maxima[at] > maximum)
                        maximum = static_cast<float>(facts.maxima[at]);
                }
                ++analysed;
                if (unitProgress.StepAndPollEscape())
                    return false;
            }
            return true;
        });

    const auto factsEnd = facts.largestPowers.begin() + static_cast<std::ptrdiff_t>(analysed) * channels;
    const double largestPower = *std::max_element(facts.largestPowers.begin(), factsEnd);
    const double largestOfPowers =
        analysis.LargestLevelOfPowers(facts, analysed, largestPower, [&](int b) -> const double* {
            const int tile = b / TileColumns;
            const std::size_t column = static_cast<std::size_t>(b % TileColumns) * blockStride;
            if (keep)
                return storedTile(tile) + column;
            analysis.Analyse(scratch[0].block, b, 1, scratch[0].values.get(), blockStride, facts);
            return scratch[0].values.get();
        });
    if (largestOfPowers > maximum)
        maximum = static_cast<float>(largestOfPowers);
    if (maximum == 0.0f) {
        unitProgress.Restart();
        return TOutcome::Refused("Empty data!");
    }

    const TLevelScale level(decibels, settings.range, maximum, settings.negative);
    const TDecibelLevelTable table(level, largestPower);
    const TBinPixels binPixels(level, table, channels);
    TBitmap& bitmap = picture.SetBitmapAndScales(std::make_unique<TBitmap>(), timeScale, freqScale);
    // Every pixel is drawn below; columns of blocks left out by Esc are not there.
    bitmap.SetSizeForOverwrite(analysed, n);
    std::vector<std::uint32_t*> rowOfBin(n);
    for (int k = 0; k < n; ++k)
        rowOfBin[k] = bitmap.ScanLine(n - 1 - k);

    // Second pass: a few neighbouring tiles at a time, 64 bytes of each row.
    // Rows do not start on a cache line, so neighbouring units share a line
    // in every row: the units running at once are taken far apart.
    unitProgress.Restart();
    const int drawnTiles = (analysed + TileColumns - 1) / TileColumns;
    const int unitColumns = TilesPerDrawUnit * TileColumns;
    ParallelForInSpreadChunks(
        pool, (drawnTiles + TilesPerDrawUnit - 1) / TilesPerDrawUnit, chunk / TilesPerDrawUnit,
        [&](int unit, int worker) {
            for (int tile = unit * TilesPerDrawUnit; tile < std::min(drawnTiles, (unit + 1) * TilesPerDrawUnit);
                 ++tile) {
                const double* values = keep ? storedTile(tile) : analyseTile(tile, worker);
                const int first = tile * TileColumns;
                DrawColumns(binPixels, values, blockStride,
                            facts.kinds.data() + static_cast<std::size_t>(first) * channels,
                            std::min(TileColumns, analysed - first), n, rowOfBin.data(), first);
            }
        },
        [&](int, int endUnit) {
            unitProgress.Reach(std::min(analysed, endUnit * unitColumns));
            return true;
        });
    bitmap.Changed();
    if (analysed < blocks)
        return TOutcome::Stopped(true,
                                 TStopPoint{static_cast<double>(analysed + 1) * n / rate, count / channels / rate});
    return TOutcome::Produced();
}
