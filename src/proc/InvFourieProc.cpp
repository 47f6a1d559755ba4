#include "proc/InvFourieProc.h"

#include "core/BloFft.h"
#include "core/Block.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Simd.h"
#include "proc/CommonControls.h"
#include "proc/InvFourieControls.h"
#include "proc/PixelMagnitude.h"
#include "proc/UnitProgress.h"
#include "signals/PictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;
// Columns whose pixels are read together: one cache line of each row.
constexpr int TileColumns = 16;
constexpr int PrefetchRows = 16;

// The periodic Hann window scaled by 1/sqrt(N), as the inverse transform of
// its two-bin spectrum.
void MakeSynthesisWindow(Block& window)
{
    window.Fill(0.0);
    window[0] = 1.0;
    window[1] = -0.5;
    window.m_eDomain = dmComp;
    FftInverse(window);
}

// The frequency shift as a whole number of rows, truncated toward zero;
// a shift of n rows or more moves everything out.
int ShiftInRows(float shiftHz, float rowSpacing, int n)
{
    if (rowSpacing == 0.0f)
        return 0;
    const float rows = shiftHz / rowSpacing;
    if (std::isnan(rows))
        return 0;
    if (std::fabs(rows) >= static_cast<float>(n))
        return rows < 0.0f ? -n : n;
    return static_cast<int>(rows);
}

// The picture row that each of the n frequency rows reads, or none: of a
// picture the top n rows are used, its lowest one at 0 Hz, then moved up
// (or down) by the shift.
std::vector<const std::uint32_t*> RowsOfFrequencies(const TBitmap& bitmap, int n, int shift)
{
    const int rowsRead = std::min(bitmap.Height(), n);
    std::vector<const std::uint32_t*> rows(n, nullptr);
    for (int i = 0; i < n; ++i) {
        const int j = i - shift;
        if (j >= 0 && j < rowsRead)
            rows[i] = bitmap.ScanLine(rowsRead - 1 - j);
    }
    return rows;
}

using simd::F32x4;
using simd::F64x2;
using simd::Load;
using simd::Store;

// The packed spectrum of one column: bin i := magnitude m[i] times the
// phase's cosine and negated sine, odd bins times oddTurn (+1 or -1).
void BuildFrame(double* f, const double* m, const double* cosine, const double* minusSine, int n, double oddTurn)
{
    const F64x2 turn = {1.0, oddTurn};
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        const F64x2 magnitude = Load<F64x2>(m + i);
        Store(f + i, Load<F64x2>(cosine + i) * turn * magnitude);
        Store(f + n + i, Load<F64x2>(minusSine + i) * turn * magnitude);
    }
    for (; i < n; ++i) {
        const double t = i % 2 ? oddTurn : 1.0;
        f[i] = cosine[i] * t * m[i];
        f[n + i] = minusSine[i] * t * m[i];
    }
}

// Windowed, the frame's first half completes the previous frame's second
// half into out (every channels-th value); its second half is kept. Returns
// the largest absolute value written, NaNs passed over.
float OverlapAdd(const double* f, const double* w, double* overlap, float* out, int n, int channels)
{
    F32x4 largest = {};
    int i = 0;
    if (channels == 1) {
        for (; i + 4 <= n; i += 4) {
            const F64x2 a = Load<F64x2>(f + i) * Load<F64x2>(w + i) + Load<F64x2>(overlap + i);
            const F64x2 b = Load<F64x2>(f + i + 2) * Load<F64x2>(w + i + 2) + Load<F64x2>(overlap + i + 2);
            const F32x4 samples = {static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(b[0]),
                                static_cast<float>(b[1])};
            Store(out + i, samples);
            const F32x4 magnitudes = samples < 0.0f ? -samples : samples;
            largest = magnitudes > largest ? magnitudes : largest;
            Store(overlap + i, Load<F64x2>(f + n + i) * Load<F64x2>(w + n + i));
            Store(overlap + i + 2, Load<F64x2>(f + n + i + 2) * Load<F64x2>(w + n + i + 2));
        }
    }
    float peak = std::max({largest[0], largest[1], largest[2], largest[3]});
    for (; i < n; ++i) {
        const float sample = static_cast<float>(f[i] * w[i] + overlap[i]);
        out[static_cast<std::size_t>(i) * channels] = sample;
        peak = std::max(peak, std::fabs(sample));
        overlap[i] = f[n + i] * w[n + i];
    }
    return peak;
}

int RateOf(float rate)
{
    if (rate >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (rate <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(rate);
}

} // namespace

InvFourieProc::InvFourieProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                             TInvFourieControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<PictureSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

bool InvFourieProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Source);
    TL_ASSERT(wav && pic);
    const TBitmap* bitmap = pic->GetBitmap();
    if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0) {
        Application->ShowError("Empty data!");
        return false;
    }
    const bool negative = !m_common.SpeedButton1.Down();
    const bool decibels = m_controls.InvFourieLog.Checked();
    const int channels = m_controls.InvFourStereo.Checked() && dynamic_cast<StereoWaveSignal*>(wav) ? 2 : 1;
    const int n = StrToInt(m_controls.InvFourieSizes.Text());
    const int N = 2 * n;
    const int width = bitmap->Width();

    const float shiftHz = ReadFloat(m_controls.InvFourieTransposeEdit.Text());
    const float range = ReadFloat(m_controls.InvFourieRange.Text());
    const float rate = ReadFloat(m_controls.InvFourieSampling.Text());
    const std::vector<const std::uint32_t*> rows =
        RowsOfFrequencies(*bitmap, n, ShiftInRows(shiftHz, rate / static_cast<float>(N), n));

    Block window(N);
    MakeSynthesisWindow(window);
    const double* w = window.Data();
    Block frame(N);
    double* f = frame.Data();
    std::vector<double> overlap(n);

    // Whole degrees, drawn once for all columns and both channels; kept as
    // the cosine and the negated sine.
    std::vector<double> cosine(n), minusSine(n);
    for (int i = 0; i < n; ++i) {
        const double phase = (Random31() % 360) * DegreesToRadians;
        cosine[i] = MCos(phase);
        minusSine[i] = -MSin(phase);
    }

    // Every value is written, by a column or as the silence of columns left out by Esc.
    const std::size_t length = static_cast<std::size_t>(channels) * n * width;
    const std::unique_ptr<float[]> output = std::make_unique_for_overwrite<float[]>(length);
    int columnsDone = 0;
    TUnitProgress progress(m_common.ProgressBar1, width * channels);
    // Magnitudes of a few neighbouring columns at a time, so that each row of
    // pixels is fetched once for all of them.
    // A line more than n per column keeps the columns off the same cache sets.
    const std::size_t tileStride = static_cast<std::size_t>(n) + 8;
    std::vector<double> tile(TileColumns * tileStride);
    bool stopped = false;
    float peak = 0.0f;
    for (int j = 0; j < channels && !stopped; ++j) {
        const TPixelMagnitude magnitude(channels == 1 ? pcIntensity : j == 0 ? pcRed : pcBlue, negative, decibels,
                                        range);
        std::fill(overlap.begin(), overlap.end(), 0.0);
        for (int first = 0; first < width && !stopped; first += TileColumns) {
            const int columns = std::min(TileColumns, width - first);
            for (int i = 0; i < n; ++i) {
                // Rows lie far apart: ask for a later one while this one is read.
                if (i + PrefetchRows < n && rows[i + PrefetchRows])
                    __builtin_prefetch(rows[i + PrefetchRows] + first);
                if (rows[i]) {
                    magnitude.Convert(rows[i] + first, columns, tile.data() + i, tileStride);
                } else {
                    for (int t = 0; t < columns; ++t)
                        tile[t * tileStride + i] = magnitude.NoData();
                }
            }
            for (int t = 0; t < columns && !stopped; ++t) {
                const int k = first + t;
                const double* m = tile.data() + t * tileStride;
                // Over a hop of n samples bin i turns by 180*i degrees: odd rows by
                // half a turn more with every column.
                BuildFrame(f, m, cosine.data(), minusSine.data(), n, columnsDone % 2 == 0 ? -1.0 : 1.0);
                frame.m_eDomain = dmComp;
                FftInverse(frame);
                peak = std::max(peak, OverlapAdd(f, w, overlap.data(),
                                                 output.get() + static_cast<std::size_t>(k) * n * channels + j, n,
                                                 channels));
                ++columnsDone;
                stopped = progress.StepAndPollEscape();
            }
        }
    }

    for (int c = columnsDone; c < channels * width; ++c) {
        float* out = output.get() + static_cast<std::size_t>(c % width) * n * channels + c / width;
        for (int i = 0; i < n; ++i)
            out[static_cast<std::size_t>(i) * channels] = 0.0f;
    }
    wav->SetLength(static_cast<int>(length));
    wav->SetFromFloats(output.get(), RateOf(rate), channels, peak);
    return true;
}
