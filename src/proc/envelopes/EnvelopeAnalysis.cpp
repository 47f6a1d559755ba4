/*
 * Draws the amplitude envelope and the frequency of a sound as two grey pictures, one row per hop.
 * Workers analyse half-overlapping frames into the slots of a shared buffer; the calling thread
 * then overlap-adds these in order and keeps every pack-th value. The loudest magnitude is known
 * after the last row, so the pictures are drawn in a second pass, which scales magnitudes to it
 * and frequencies to the chosen band. Esc ends the first pass, and the rows done by then are still
 * drawn.
 */
#include "proc/envelopes/EnvelopeAnalysis.h"

#include "core/AnalyticSignal.h"
#include "core/BloFft.h"
#include "core/Block.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "core/ThreadPool.h"
#include "core/WindowedOverlap.h"
#include "proc/frame/Progress.h"
#include "proc/kernels/SampleFrames.h"
#include "signals/DblPictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double TwoPi = 6.283185307179586;

// The periodic Hann window of N samples with its peak at 1.0.
Block HannWindow(int N)
{
    Block window(N);
    // The window is made from its spectrum: 1 at DC and -0.5 at bin 1 give 1 - cos(2 pi i / N) up
    // to the transform's scale, which the division by the maximum removes.
    window[0] = 1.0;
    if (N > 1)
        window[1] = -0.5;
    window.m_eDomain = dmComp;
    FftInverse(window);
    window *= 1.0 / window.MinMax().dMax;
    return window;
}

// Grey 0xFFgggggg of level g.
std::uint32_t Grey(int g)
{
    const std::uint32_t v = static_cast<std::uint32_t>(g);
    return 0xFF000000u | v << 16 | v << 8 | v;
}

// What one thread analyses a frame in.
struct TFrameScratch {
    explicit TFrameScratch(int N) : frame(N), magnitude(N), frequency(N) {}
    Block frame, magnitude, frequency;
};

// Frames windowed ahead of their overlap: a few per thread, at most 32 MiB of them.
int FramesPerChunk(int threads, int N)
{
    constexpr int FramesPerThread = 32;
    // 2^22 doubles are 32 MiB, and a frame takes 2 * N of them. N = 4096 allows 512 frames, so 8
    // threads get their full 256; N = 65536 allows 32.
    constexpr std::size_t MaxValues = std::size_t(1) << 22;
    return static_cast<int>(std::clamp<std::size_t>(MaxValues / (2 * static_cast<std::size_t>(N)), 1,
                                                    static_cast<std::size_t>(threads) * FramesPerThread));
}

std::unique_ptr<TBitmap> NewPicture(int width, int height)
{
    auto bitmap = std::make_unique<TBitmap>();
    // Every pixel is drawn.
    bitmap->SetSizeForOverwrite(width, height);
    return bitmap;
}

} // namespace

TOutcome AnalyseEnvelopes(const WaveSignal& sound, DblPictureSignal& pictures, const TEnvelopeSettings& settings,
                          TProgress& progress)
{
    const int h = settings.halfHop;
    const int hop = 2 * h;
    // A frame is two hops long; at that distance Hann windows with a peak of 1 add up to 1, so the
    // overlap needs no gain.
    const int N = 4 * h;
    const float minimum = settings.lowestHz;
    const float maximum = settings.highestHz;
    // Grey levels per Hz: a band of 0 to 5100 Hz gives 0.05.
    const float frequencyFactor = static_cast<float>(MDiv(255.0, maximum - minimum));

    const int count = sound.GetCount();
    // One less than the whole hops, as each frame spans two: with a hop of 512, 10000 samples hold
    // 19 hops and give 18 frames, the last ending at sample 9728.
    const int frames = count / hop - 1;
    if (frames <= 0)
        return TOutcome::Refused("Not enough data: " + IntToStr(count) + " samples only.", TMessageBox::Plain);
    const int step = settings.pack;
    const int pixels = hop / step;
    const double fullScale = sound.GetMaxSample();

    const Block window = HannWindow(N);
    const double* w = window.Data();
    std::vector<double> magnitudeRow(hop), frequencyRow(hop);
    std::vector<double> magnitudeCarry(hop, 0.0), frequencyCarry(hop, 0.0);
    // The values every pack-th sample of each hop, row by row; rows left out
    // by Esc stay 0.
    std::vector<double> magnitudes(static_cast<std::size_t>(frames) * pixels, 0.0);
    std::vector<double> frequencies(magnitudes.size(), 0.0);
    float loudest = -1e20f;
    TUnitProgress units(progress, frames);
    bool stopped = false;
    const std::int16_t* samples = sound.Data();

    // Frames are analysed and windowed side by side, a chunk at a time, and
    // overlapped in order on this thread.
    TThreadPool& pool = ThreadPool();
    std::vector<TFrameScratch> scratch;
    for (int t = 0; t < pool.Threads(); ++t)
        scratch.emplace_back(N);
    const int chunk = FramesPerChunk(pool.Threads(), N);
    std::vector<double> windowed(static_cast<std::size_t>(chunk) * 2 * N);
    // Slots are reused from chunk to chunk, each with the magnitude first and the frequency N
    // values on: with a chunk of 256, frame 300 lies in slot 44. A chunk must therefore be
    // overlapped before the next one is analysed.
    auto slot = [&](int r) { return windowed.data() + static_cast<std::size_t>(r % chunk) * 2 * N; };
    int analysed = 0;
    pool.ParallelForInChunks(
        frames, chunk,
        [&](int r, int worker) {
            TFrameScratch& own = scratch[worker];
            // Without its mean and its DC and Nyquist bins the frame's
            // frequency does not jitter.
            LoadWithoutMean(own.frame, samples + static_cast<std::size_t>(r) * hop, 1);
            own.frame *= 1.0 / fullScale;
            AnalyticSignal(own.frame, own.magnitude, own.frequency);
            ApplyWindow(own.magnitude.Data(), w, slot(r), N);
            ApplyWindow(own.frequency.Data(), w, slot(r) + N, N);
        },
        [&](int, int end) {
            for (; analysed < end; ++analysed) {
                const int r = analysed;
                const double rowMax = OverlapAdd(slot(r), magnitudeCarry.data(), magnitudeRow.data(), hop);
                OverlapAdd(slot(r) + N, frequencyCarry.data(), frequencyRow.data(), hop);
                if (rowMax > loudest)
                    loudest = static_cast<float>(rowMax);
                for (int x = 0; x < pixels; ++x) {
                    magnitudes[static_cast<std::size_t>(r) * pixels + x] = magnitudeRow[x * step];
                    frequencies[static_cast<std::size_t>(r) * pixels + x] = frequencyRow[x * step];
                }
                // Polled after the row is stored, so the row at hand is kept when Esc is pressed.
                if ((stopped = units.StepAndPollEscape()))
                    return false;
            }
            return true;
        });
    // Silence is turned away here, ahead of the division by loudest.
    if (loudest == 0.0f) {
        units.Restart();
        return TOutcome::Refused("Empty data!", TMessageBox::Plain);
    }

    const float magnitudeFactor = 255.0f / loudest;
    const double rate = sound.m_Format.nSamplesPerSec;
    std::unique_ptr<TBitmap> magnitudePicture = NewPicture(pixels, frames);
    std::unique_ptr<TBitmap> frequencyPicture = NewPicture(pixels, frames);
    units.Restart();
    for (int r = 0; r < frames; ++r) {
        const std::size_t first = static_cast<std::size_t>(r) * pixels;
        std::uint32_t* magnitudeLine = magnitudePicture->ScanLine(r);
        std::uint32_t* frequencyLine = frequencyPicture->ScanLine(r);
        for (int x = 0; x < pixels; ++x) {
            const float v = static_cast<float>(magnitudes[first + x] * magnitudeFactor);
            magnitudeLine[x] = Grey(v > 0.0f ? std::min(static_cast<int>(v), 255) : 0);
            // Radians per sample to Hz, then to grey: 0.1 at a rate of 44100 is about 702 Hz,
            // which in a band of 0 to 5100 Hz gives level 35.
            const float u = static_cast<float>((rate * frequencies[first + x] / TwoPi - minimum) * frequencyFactor);
            // Limited while still a float, since casting one beyond the range of int is undefined.
            frequencyLine[x] = Grey(u <= 0.0f ? 0 : u >= 256.0f ? 255 : static_cast<int>(u));
        }
        units.Step();
    }
    magnitudePicture->Changed();
    frequencyPicture->Changed();
    {
        // The selection lasts for this block, so that the frequency picture goes to its own page
        // and the magnitude picture, stored after it, to the first.
        const TPictureSelection frequencyPage(pictures, false);
        pictures.SetBitmapAndScales(std::move(frequencyPicture), 1.0, 1.0);
    }
    pictures.m_bFirst = true;
    pictures.SetBitmapAndScales(std::move(magnitudePicture), 1.0, 1.0);
    return stopped ? TOutcome::Stopped(true) : TOutcome::Produced();
}
