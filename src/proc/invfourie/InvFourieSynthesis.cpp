#include "proc/invfourie/InvFourieSynthesis.h"

#include "core/AlignedValues.h"
#include "core/BloFft.h"
#include "core/Block.h"
#include "core/EdgeChunks.h"
#include "core/ThreadPool.h"
#include "core/WindowedOverlap.h"
#include "proc/frame/Progress.h"
#include "proc/kernels/ColumnMagnitudes.h"
#include "proc/kernels/InvFourieFrames.h"
#include "proc/kernels/KeptValues.h"
#include "proc/kernels/PictureData.h"
#include "proc/kernels/SynthesisFrames.h"
#include "proc/phase/ReconstructedSynthesis.h"
#include "signals/PictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A whole sound, or the part that Esc left.
TOutcome Finished(const std::optional<TStopPoint>& stop)
{
    return stop ? TOutcome::Stopped(true, stop) : TOutcome::Produced();
}

// Columns whose pixels are read together: two cache lines of each row.
constexpr int TileColumns = 32;
// The tiles of a chunk, between two looks at progress and Esc: up to 32 for
// each thread, fewer when the first and last half-frames that they leave
// would pass 4 MiB, and as many in every chunk, give or take one, so that a
// short last chunk leaves no thread idle.
int TilesPerChunk(int units, int threads, int n)
{
    constexpr std::size_t EdgeBytes = std::size_t(4) << 20;
    const std::size_t perTile = 2 * static_cast<std::size_t>(n) * sizeof(double);
    const int most = threads * static_cast<int>(std::clamp<std::size_t>(EdgeBytes / (perTile * threads), 1, 32));
    const int chunks = (units + most - 1) / most;
    return (units + chunks - 1) / chunks;
}

// The shared, read-only inputs of the synthesis and how one tile of columns
// of one channel is made from them.
class TColumnSynthesis {
public:
    // streamed: out is a whole sound's floats, read again only once all are made.
    TColumnSynthesis(const TColumnMagnitudes& magnitudes, int n, int width, bool streamed)
        : m_magnitudes(magnitudes), m_n(n), m_width(width), m_streamed(streamed), m_window(2 * n), m_phases(n)
    {
        MakeSynthesisWindow(m_window);
    }

    // The working storage of one thread, on cache lines of its own: its
    // frames' headers are written with each column.
    struct alignas(64) TWorker {
        TWorker(int n, std::size_t floats)
            : frames{Block(2 * n), Block(2 * n)}, tile(NewUnsetValues(TileColumns * (static_cast<std::size_t>(n) + 8))),
              floats(floats)
        {}
        // A column's frame and the one before it, in turn.
        Block frames[2];
        // Every value a column reads is written first.
        TAlignedValues tile;
        std::vector<float> floats;
    };

    // Columns first .. first + columns - 1 of channel j. The first column's
    // windowed first half goes to head, since the half it overlaps is the
    // previous tile's; each later column goes to out + t * columnStride,
    // every stride-th value, its largest magnitude to peaks[t]. tail keeps
    // the last column's second half.
    void Tile(TWorker& worker, int j, int first, int columns, double* head, double* tail, float* out,
              std::size_t columnStride, int stride, float* peaks) const
    {
        const int n = m_n;
        // Magnitudes of the columns at once, so that each row of pixels is
        // fetched once for all of them; a line more than n per column keeps
        // the columns off the same cache sets.
        const std::size_t tileStride = static_cast<std::size_t>(n) + 8;
        m_magnitudes.Read(j, first, columns, worker.tile.get(), tileStride);
        const double* w = m_window.Data();
        for (int t = 0; t < columns; ++t) {
            Block& frame = worker.frames[t % 2];
            double* f = frame.Data();
            BuildColumnFrame(f, worker.tile.get() + t * tileStride, m_phases.cosine.data(), m_phases.minusSine.data(),
                             n, OddRowTurn(j * m_width + first + t));
            frame.m_eDomain = dmComp;
            FftInverse(frame);
            if (t == 0)
                ApplyWindow(f, w, head, n);
            else
                peaks[t] = OverlapAddColumn(f, worker.frames[(t - 1) % 2].Data(), w, out + t * columnStride, n, stride,
                                            m_streamed);
        }
        ApplyWindow(worker.frames[(columns - 1) % 2].Data() + n, w + n, tail, n);
    }

private:
    const TColumnMagnitudes& m_magnitudes;
    int m_n;
    int m_width;
    bool m_streamed;
    Block m_window;
    TRowPhases m_phases;
};

// The first column of a tile: its first half plus the previous tile's last
// second half (none at a channel's start), as floats to out, every
// stride-th value. Returns the largest magnitude.
float CompleteFirstColumn(const double* head, const double* previousTail, float* out, int n, int stride)
{
    float peak = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float sample = static_cast<float>(head[i] + (previousTail ? previousTail[i] : 0.0));
        out[static_cast<std::size_t>(i) * stride] = sample;
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

} // namespace

TOutcome SynthesiseInvFourie(PictureSignal& picture, WaveSignal& sound, const TInvFourieSettings& settings,
                             TProgress& progress)
{
    const TBitmap* bitmap = picture.GetBitmap();
    if (std::optional<TOutcome> refused = CheckPictureData(bitmap))
        return *refused;
    WaveSignal* wav = &sound;
    const int channels = settings.stereo && dynamic_cast<StereoWaveSignal*>(wav) ? 2 : 1;
    const int n = settings.rows;
    const int N = 2 * n;
    const int width = bitmap->Width();
    const double checkedRate = settings.rate;
    const float rate = static_cast<float>(checkedRate);
    std::optional<TStopPoint> stop;
    const TColumnMagnitudes magnitudes(*bitmap, n, ShiftInRows(settings.shiftHz, rate / static_cast<float>(N), n),
                                       channels, settings.negative, settings.decibels, settings.range);
    if (settings.iterations > 0) {
        SynthesiseReconstructed({n, width, channels, settings.iterations, static_cast<int>(checkedRate)}, magnitudes,
                                *wav, progress, stop);
        return Finished(stop);
    }
    // The floats of the whole sound when they fit the limit; otherwise the
    // first pass finds their peak and the second makes them again and
    // stores them as samples.
    const std::size_t length = static_cast<std::size_t>(channels) * n * width;
    const bool keep = length * sizeof(float) <= KeptValuesLimit();
    const TColumnSynthesis synthesis(magnitudes, n, width, keep);
    // Every value is written, by a column or as the silence of columns left out by Esc.
    const std::unique_ptr<float[]> output = std::make_unique_for_overwrite<float[]>(keep ? length : 0);
    TThreadPool& pool = ThreadPool();
    std::vector<TColumnSynthesis::TWorker> workers;
    for (int worker = 0; worker < pool.Threads(); ++worker)
        workers.emplace_back(n, keep ? 0 : static_cast<std::size_t>(TileColumns) * n);

    // Units: the tiles of channel 0, then those of channel 1; a unit's edge
    // is its last column's second half. A chunk's units keep their heads and
    // peaks in slots of their own.
    const int tiles = (width + TileColumns - 1) / TileColumns;
    const int units = tiles * channels;
    const int chunk = TilesPerChunk(units, pool.Threads(), n);
    const TAlignedValues heads = NewUnsetValues(static_cast<std::size_t>(chunk) * n);
    const std::unique_ptr<float[]> peaks =
        std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(chunk) * TileColumns);
    // Columns synthesised, counted over both channels; in the second pass
    // only these are stored.
    int columnsDone = 0;
    // The samples of the pass: none in the first, stored with factor in the second.
    float factor = 0.0f;
    const TEdgeChunksWork work{
        [&](int unit, int slot, int worker, double* tail) {
            const int j = unit / tiles, first = unit % tiles * TileColumns;
            const int columns = std::min(TileColumns, width - first);
            TColumnSynthesis::TWorker& scratch = workers[worker];
            float* out =
                keep ? output.get() + static_cast<std::size_t>(first) * n * channels + j : scratch.floats.data();
            synthesis.Tile(scratch, j, first, columns, heads.get() + static_cast<std::size_t>(slot) * n, tail, out,
                           keep ? static_cast<std::size_t>(n) * channels : n, keep ? channels : 1,
                           peaks.get() + static_cast<std::size_t>(slot) * TileColumns);
            if (factor != 0.0f)
                for (int t = 1; t < columns && j * width + first + t < columnsDone; ++t)
                    wav->StoreFloats(scratch.floats.data() + static_cast<std::size_t>(t) * n, n, factor,
                                     (static_cast<std::size_t>(first + t) * n) * channels + j, channels);
        },
        // The first column of a unit, to out or as samples, from the unit's
        // head and the tail of the one before.
        [&](int unit, int slot, int worker, const double* previous) {
            const int j = unit / tiles, first = unit % tiles * TileColumns;
            const std::size_t position = static_cast<std::size_t>(first) * n * channels + j;
            // The worker's own floats leave their first column free.
            float* floats = workers[worker].floats.data();
            float* out = keep ? output.get() + position : floats;
            peaks[static_cast<std::size_t>(slot) * TileColumns] = CompleteFirstColumn(
                heads.get() + static_cast<std::size_t>(slot) * n, previous, out, n, keep ? channels : 1);
            if (factor != 0.0f)
                wav->StoreFloats(floats, n, factor, position, channels);
        },
        // Each channel starts with its first tile.
        [&](int unit) { return unit % tiles == 0; }};

    // First pass: the peak, column by column in order, with a step and a look
    // for Esc after each column as a loop over them gives.
    TUnitProgress unitProgress(progress, width * channels);
    float peak = 0.0f;
    ParallelForWithEdges(pool, units, chunk, static_cast<std::size_t>(n), work, [&](int firstUnit, int endUnit) {
        for (int unit = firstUnit; unit < endUnit; ++unit) {
            const std::size_t slot = unit % chunk;
            const int columns = std::min(TileColumns, width - unit % tiles * TileColumns);
            for (int t = 0; t < columns; ++t) {
                peak = std::max(peak, peaks[slot * TileColumns + t]);
                ++columnsDone;
                if (unitProgress.StepAndPollEscape())
                    return false;
            }
        }
        return true;
    });

    // Stopped by Esc, the sound ends with the last column of the first
    // channel made; the rest of a second channel stays silent.
    const int keptColumns = std::min(columnsDone, width);
    if (columnsDone < channels * width)
        stop = TStopPoint{static_cast<double>(columnsDone % width) * n / rate, static_cast<double>(width) * n / rate};
    const std::size_t samples = static_cast<std::size_t>(channels) * n * keptColumns;
    if (keep) {
        for (int c = columnsDone; c < channels * width; ++c) {
            if (c % width >= keptColumns)
                continue;
            float* out = output.get() + static_cast<std::size_t>(c % width) * n * channels + c / width;
            for (int i = 0; i < n; ++i)
                out[static_cast<std::size_t>(i) * channels] = 0.0f;
        }
        wav->SetFromFloats(output.get(), samples, static_cast<int>(checkedRate), channels, peak);
        return Finished(stop);
    }
    wav->SetLength(static_cast<int>(samples));

    // Second pass: the columns done again, stored as samples; those left
    // out by Esc stay silent.
    factor = wav->SetFormatForFloats(static_cast<int>(checkedRate), channels, peak);
    if (factor == 0.0f)
        return Finished(stop);
    int unitsDone = 0;
    while (unitsDone < units && (unitsDone / tiles) * width + unitsDone % tiles * TileColumns < columnsDone)
        ++unitsDone;
    unitProgress.Restart();
    ParallelForWithEdges(pool, unitsDone, chunk, static_cast<std::size_t>(n), work, [&](int firstUnit, int endUnit) {
        for (int unit = firstUnit; unit < endUnit; ++unit) {
            for (int t = 0; t < std::min(TileColumns, width - unit % tiles * TileColumns); ++t)
                unitProgress.Step();
        }
        return true;
    });
    return Finished(stop);
}
