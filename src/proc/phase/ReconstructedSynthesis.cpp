/*
 * Turns magnitudes into 16-bit sound chunk by chunk, with one TPhaseReconstruction reused for
 * every chunk and channel. Each chunk reads its magnitudes, starts from the row phases, runs the
 * rounds and synthesises just the columns it keeps. The tail of the last kept frame is saved per
 * channel and given to the next chunk, so the overlap continues across the border. With several
 * chunks the loudest peak is known only at the end, so a last pass rescales the stored samples.
 */
#include "proc/phase/ReconstructedSynthesis.h"

#include "core/Block.h"
#include "core/ThreadPool.h"
#include "proc/kernels/ColumnMagnitudes.h"
#include "proc/kernels/InvFourieFrames.h"
#include "proc/kernels/KeptValues.h"
#include "proc/phase/PhaseReconstruction.h"
#include "proc/kernels/SynthesisFrames.h"
#include "proc/frame/Progress.h"
#include "signals/WaveSignal.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Columns a chunk works on beyond those it keeps, so that its last kept
// frames have neighbours on both sides.
constexpr int MarginColumns = 16;
// Columns whose magnitudes are read together.
constexpr int ReadColumns = 16;

// The working store: an eighth of the sound's samples, so that a long
// recording needs little more than its sound and its picture, but no less
// than 16 MiB and no more than the kept-values limit.
std::size_t ChunkBytes(std::size_t soundBytes)
{
    // 800 MiB of sound asks for 100 MiB. The limit is applied last, so it wins even over the 16
    // MiB floor.
    return std::min(KeptValuesLimit(), std::max(std::size_t(16) << 20, soundBytes / 8));
}

// The columns of the chunks: those each keeps and those it works on.
struct TChunk {
    // Columns from kept up to worked are only neighbours; the next chunk works on them again.
    int first, kept, worked;
};

std::vector<TChunk> ChunksOf(int width, int capacity)
{
    std::vector<TChunk> chunks;
    if (capacity >= width)
        return {TChunk{0, width, width}};
    for (int first = 0; first < width;) {
        const int worked = std::min(capacity, width - first);
        // Width 100 and capacity 40 give chunks at 0, 24 and 48 that keep 24 each, and one at 72
        // that keeps its 28. The capacity must exceed MarginColumns, or first would not advance.
        const int kept = first + worked == width ? worked : worked - MarginColumns;
        chunks.push_back({first, kept, worked});
        first += kept;
    }
    return chunks;
}

// The magnitudes and the starting spectra of the chunk's columns of channel j.
void StartChunk(TPhaseReconstruction& reconstruction, const TColumnMagnitudes& magnitudes, const TRowPhases& phases,
                const TReconstructedSound& sound, const TChunk& chunk, int j, TThreadPool& pool)
{
    const int n = sound.n;
    const std::size_t stride = static_cast<std::size_t>(n);
    // One tile and one spectrum per worker, so parallel reads share no buffer.
    std::vector<std::vector<double>> tiles(pool.Threads(), std::vector<double>(ReadColumns * stride));
    std::vector<Block> spectra(pool.Threads(), Block(2 * n));
    const int reads = (chunk.worked + ReadColumns - 1) / ReadColumns;
    pool.ParallelFor(0, reads, [&](int read, int worker) {
        const int first = read * ReadColumns;
        const int columns = std::min(ReadColumns, chunk.worked - first);
        double* tile = tiles[worker].data();
        magnitudes.Read(j, chunk.first + first, columns, tile, stride);
        for (int t = 0; t < columns; ++t) {
            const double* m = tile + t * stride;
            std::copy(m, m + n, reconstruction.Magnitudes(first + t));
            double* spectrum = spectra[worker].Data();
            // The turn is taken from the column's place in the whole sound, so a margin column
            // gets the same index in both chunks that work on it.
            BuildColumnFrame(spectrum, m, phases.cosine.data(), phases.minusSine.data(), n,
                             OddRowTurn(j * sound.width + chunk.first + first + t));
            reconstruction.Start(first + t, spectrum);
        }
    });
}

} // namespace

void SynthesiseReconstructed(const TReconstructedSound& sound, const TColumnMagnitudes& magnitudes, WaveSignal& wav,
                             TProgress& bar, std::optional<TStopPoint>& stopped)
{
    const int n = sound.n, channels = sound.channels;
    // The output buffer counts too: for n = 1024 and two channels a column takes 20480 + 8192 =
    // 28672 bytes, so 16 MiB hold 585.
    const std::size_t perColumn = TPhaseReconstruction::BytesPerColumn(n) + sizeof(float) * channels * n;
    const std::size_t fitting =
        ChunkBytes(static_cast<std::size_t>(channels) * n * sound.width * sizeof(std::int16_t)) / perColumn;
    // At least two margins wide, so a chunk with a margin keeps 16 columns or more; a narrower
    // picture becomes a single chunk.
    const int capacity = static_cast<int>(
        std::min(static_cast<std::size_t>(sound.width), std::max<std::size_t>(fitting, 2 * MarginColumns)));
    const std::vector<TChunk> chunks = ChunksOf(sound.width, capacity);
    const TRowPhases phases(n);
    TThreadPool& pool = ThreadPool();
    TPhaseReconstruction reconstruction(n, capacity);
    std::vector<float> out(static_cast<std::size_t>(channels) * n * capacity);
    std::vector<std::vector<float>> halfBefore(channels);

    TUnitProgress progress(bar, static_cast<int>(chunks.size()) * channels * sound.iterations);
    bool escaped = false;
    // Per chunk: the factor its samples were stored with and its peak.
    std::vector<float> factors, peaks;
    for (const TChunk& chunk : chunks) {
        float peak = 0.0f;
        for (int j = 0; j < channels; ++j) {
            reconstruction.Begin(chunk.worked);
            StartChunk(reconstruction, magnitudes, phases, sound, chunk, j, pool);
            if (!halfBefore[j].empty())
                reconstruction.SetHalfBefore(halfBefore[j].data());
            // After Esc this loop is skipped, but later channels and chunks are still started and
            // synthesised, so the sound reaches its full length.
            for (int round = 0; round < sound.iterations && !escaped; ++round) {
                reconstruction.Round(pool);
                if (progress.StepAndPollEscape()) {
                    escaped = true;
                    // Times are in seconds, columns times n over the rate. The chunk under way
                    // does not count as finished.
                    stopped = TStopPoint{static_cast<double>(chunk.first) * n / sound.rate,
                                         static_cast<double>(sound.width) * n / sound.rate};
                }
            }
            peak = std::max(peak, reconstruction.Synthesise(pool, chunk.kept, out.data() + j, channels));
            const float* half = reconstruction.LastHalf();
            // Copied, because the next channel's Synthesise overwrites the buffer.
            halfBefore[j].assign(half, half + n);
        }
        const std::size_t count = static_cast<std::size_t>(channels) * n * chunk.kept;
        // A single chunk knows its final peak already and needs no rescaling.
        if (chunks.size() == 1) {
            wav.SetFromFloats(out.data(), count, sound.rate, channels, peak);
            return;
        }
        if (factors.empty())
            wav.SetLength(channels * n * sound.width);
        factors.push_back(wav.SetFormatForFloats(sound.rate, channels, peak));
        peaks.push_back(peak);
        if (factors.back() != 0.0f)
            wav.StoreFloats(out.data(), count, factors.back(), static_cast<std::size_t>(channels) * n * chunk.first, 1);
    }

    // Each chunk stored at its own peak, brought to the loudest one's.
    const float loudest = *std::max_element(peaks.begin(), peaks.end());
    // The format was last set for the final chunk's peak, so it is set again for the loudest.
    wav.SetFormatForFloats(sound.rate, channels, loudest);
    std::int16_t* const all = wav.Data();
    pool.ParallelFor(0, static_cast<int>(chunks.size()), [&](int c, int) {
        // Equal peaks leave early, which also avoids dividing by zero when the loudest is 0.
        if (peaks[c] == loudest || factors[c] == 0.0f)
            return;
        // The ratio is below 1, so no sample can overflow: peak 0.5 against 2 turns 32000 into
        // 8000.
        const float ratio = peaks[c] / loudest;
        std::int16_t* samples = all + static_cast<std::size_t>(channels) * n * chunks[c].first;
        const std::size_t count = static_cast<std::size_t>(channels) * n * chunks[c].kept;
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = static_cast<std::int16_t>(samples[i] * ratio);
    });
}
