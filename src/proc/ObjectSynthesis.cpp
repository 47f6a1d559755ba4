/*
 * Turns a picture into sound column by column: objects are found in the blend of each column with
 * its right neighbour, matched with those of the column before, and sung while the values glide
 * from one column to the next. SynthesizeObjects owns the buffers and alternates two object
 * arrays, so that the previous column's objects survive until they are matched. TObjectSinger
 * picks an amplitude and frequency per object and sample, then has the picks summed in chunks. The
 * samples reach the sound only at the end, together with their peak.
 */
#include "proc/ObjectSynthesis.h"

#include "core/Block.h"
#include "core/Numbers.h"
#include "proc/CommonControls.h"
#include "proc/SampleRate.h"
#include "proc/UnitProgress.h"
#include "proc/VoiceBank.h"
#include "signals/Intensity.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Opaque marks: magenta for an object's start or its swept position, cyan for its end.
constexpr std::uint32_t Magenta = 0xFFFF00FF;
constexpr std::uint32_t Cyan = 0xFF00FFFF;
// Voice-samples picked before they are sung: bounds the memory of a column
// of many objects.
constexpr int ChunkVoiceSamples = 1 << 18;

// A column's values, bottom row first, with its red and blue components.
struct TColumn {
    // All three hold the same number of rows and share one index, the element counted from the
    // bottom.
    explicit TColumn(int rows) : values(rows), red(static_cast<std::size_t>(rows)), blue(static_cast<std::size_t>(rows)) {}
    Block values;
    std::vector<float> red;
    std::vector<float> blue;
};

// The top rows of column x; a negative reads every pixel as 255 - R, 255 - G, 255 - B.
void ReadColumn(const QImage& image, int x, int rows, bool negative, TColumn& column)
{
    const qsizetype stride = image.bytesPerLine();
    const uchar* bits = image.constBits() + static_cast<qsizetype>(x) * 4;
    double* values = column.values.Data();
    for (int i = 0; i < rows; ++i) {
        std::uint32_t p;
        // Element 0 is the lowest of the rows used: with 512 rows of a picture 600 high it reads
        // picture row 511. The step of 4 bytes per pixel needs a 32-bit image.
        std::memcpy(&p, bits + (rows - 1 - i) * stride, sizeof p);
        const int r = static_cast<int>((p >> 16) & 0xFF);
        const int g = static_cast<int>((p >> 8) & 0xFF);
        const int b = static_cast<int>(p & 0xFF);
        values[i] = negative ? PixelIntensity(255 - r, 255 - g, 255 - b) : PixelIntensity(r, g, b);
        // Red and blue stay as they are in the picture even for a negative, so the accord follows
        // the visible colour.
        column.red[static_cast<std::size_t>(i)] = static_cast<float>(r) / 255.0f;
        column.blue[static_cast<std::size_t>(i)] = static_cast<float>(b) / 255.0f;
    }
}

// 1 major (reddish), 2 minor (bluish), 0 neither.
int AccordOf(float red, float blue)
{
    if (red == 0.0f && blue == 0.0f)
        return 0;
    // Components are multiples of 1/255, about 0.0039, so a single step decides: red 128 against
    // blue 127 is major. The margin absorbs only rounding.
    if (red > blue + 0.000001)
        return 1;
    if (red < blue - 0.000001)
        return 2;
    return 0;
}

// Sings the objects of one column after another, keeping the draws in their order.
class TObjectSinger {
public:
    // Keeps a reference to settings and pointers into the rows of marked, so both must outlive the
    // singer and marked must not be resized. Without marked the row list stays empty, which
    // switches marking off. A note scale of 0 stands for no snapping.
    TObjectSinger(const TObjectSynthesisSettings& settings, int rows, int samples, TBitmap* marked)
        : m_settings(settings), m_rows(rows), m_samples(samples),
          m_noteScale(settings.snap ? settings.rate / static_cast<float>(samples) : 0.0f)
    {
        if (marked)
            for (int y = 0; y < rows; ++y)
                m_markRows.push_back(marked->ScanLine(y));
    }

    // The column's samples into out, from the objects found between current and next.
    void Sing(TRangeArray& objects, int count, const TColumn& current, const TColumn& next, int column, float* out)
    {
        // Random picks are marked by the object's two ends, once per column; a sweep is marked in
        // Pick at each position it visits.
        if (!m_markRows.empty() && m_settings.choice == rcRandom)
            for (int i = 0; i < count; ++i) {
                const TRange& o = objects.At(i);
                Mark(o.start, column, Magenta);
                Mark(o.end, column, Cyan);
            }
        // The pointers lead into this column's object array and are renewed with every call, since
        // the next column uses the other array.
        m_voices.clear();
        for (int i = 0; i < count; ++i)
            m_voices.push_back(&objects.At(i));
        // The chunk length times the object count stays within the limit: 1000 objects get 262144
        // / 1000 = 262 samples at a time. It is at least 1 for huge counts, and a count of 0 is
        // divided as 1.
        const int chunk = std::clamp(ChunkVoiceSamples / std::max(count, 1), 1, m_samples);
        for (int first = 0; first < m_samples; first += chunk) {
            const int length = std::min(chunk, m_samples - first);
            m_picks.resize(static_cast<std::size_t>(count) * length);
            // Samples run outside and objects inside, so the order of the picks does not depend on
            // the chunk length. Each object's picks lie together, length entries per object.
            for (int j = first; j < first + length; ++j)
                Pick(current, next, j, column, m_picks.data() + (j - first), length);
            // Cleared for each chunk, so nothing of the previous one is left in the sums.
            m_sung.assign(static_cast<std::size_t>(length), 0.0);
            SingVoices(m_voices.data(), count, m_picks.data(), length, m_settings.colours, m_settings.quint,
                       m_sung.data());
            for (int k = 0; k < length; ++k)
                out[first + k] = static_cast<float>(m_sung[static_cast<std::size_t>(k)]);
        }
    }

private:
    // Sample j's row of every object, objects in order; object i's pick at picks[i * stride].
    void Pick(const TColumn& current, const TColumn& next, int j, int column, TVoicePick* picks, int stride)
    {
        // The middle of sample j as a fraction of the column: with 4 samples 0.125, 0.375, 0.625
        // and 0.875. It weights the next column, and the rest of 1 weights the current one.
        const float x = static_cast<float>((j + 0.5) / m_samples);
        const double a = x;
        const double b = 1.0f - x;
        const double* now = current.values.Data();
        const double* later = next.values.Data();
        const auto value = [now, later, a, b](int r) { return later[r] * a + now[r] * b; };
        for (std::size_t i = 0; i < m_voices.size(); ++i) {
            TRange& o = *m_voices[i];
            if (m_settings.choice == rcRandom)
                o.PickRandomIn(value, m_rows, m_noteScale);
            else
                o.PickSweepIn(value, m_rows, m_noteScale, m_settings.sweepStep);
            if (m_settings.colours) {
                // Needs the position just picked, and must come before the copy into picks, which
                // includes the accord. The colour is taken from the next column alone, without
                // blending.
                const std::size_t p = static_cast<std::size_t>(o.position);
                o.SetAccord(AccordOf(next.red[p], next.blue[p]));
            }
            if (!m_markRows.empty() && m_settings.choice == rcSweep)
                Mark(o.position, column, Magenta);
            // Copied out because the next sample's pick works on the same object.
            picks[i * static_cast<std::size_t>(stride)] = TVoicePick{o.amplitude, o.frequency, o.accord};
        }
    }

    void Mark(int element, int column, std::uint32_t colour)
    {
        // Elements count from the bottom, mark rows from the top: with 512 rows element 0 is row
        // 511.
        m_markRows[static_cast<std::size_t>(m_rows - 1 - element)][column] = colour;
    }

    const TObjectSynthesisSettings& m_settings;
    const int m_rows;
    const int m_samples;
    const float m_noteScale;
    std::vector<std::uint32_t*> m_markRows;
    std::vector<TRange*> m_voices;
    std::vector<TVoicePick> m_picks;
    std::vector<double> m_sung;
};

} // namespace

bool SynthesizeObjects(PictureSignal& picture, WaveSignal& sound, TCommonControls& common,
                       const TObjectSynthesisSettings& settings)
{
    const TBitmap* bitmap = picture.GetBitmap();
    if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0 || settings.blockSize < 1) {
        Application->ShowError("Empty data!");
        return false;
    }
    const int width = bitmap->Width();
    const int height = bitmap->Height();
    // With rowsByBlock the block size limits the rows and each column gives one sample per row:
    // block 1024 and height 600 make 600 of both. Otherwise all 600 rows are used and a column
    // gives 1024 samples.
    const int rows = settings.rowsByBlock ? std::min(settings.blockSize, height) : height;
    const int samples = settings.rowsByBlock ? rows : settings.blockSize;
    // Computed in 64 bits and checked before the output is allocated and before the length is
    // narrowed to int.
    const long long length = static_cast<long long>(width) * samples;
    if (length > MaxWavSamples) {
        Application->ShowError("The sound would have " + IntToStr(width) + " x " + IntToStr(samples) +
                               " samples, more than the " + std::to_string(MaxWavSamples) +
                               " a WAV file can hold.");
        return false;
    }

    std::unique_ptr<TBitmap> marked;
    if (settings.show) {
        marked = std::make_unique<TBitmap>();
        // Marks go to a copy, because later columns are still read from the original and must not
        // contain them.
        marked->Assign(*bitmap);
    }
    const QImage& image = bitmap->Image();
    TObjectSinger singer(settings, rows, samples, marked.get());
    TColumn current(rows);
    TColumn next(rows);
    Block half(rows);
    TRangeArray first(TRangeArray::CapacityFor(rows));
    TRangeArray second(TRangeArray::CapacityFor(rows));
    // Zeros stay where Esc left columns out.
    const std::unique_ptr<float[]> output = std::make_unique<float[]>(static_cast<std::size_t>(length));
    {
        TUnitProgress progress(common.ProgressBar1, width);
        // Column 0 is read ahead of the loop; every later one arrives by the swap at the end of a
        // pass, so each pass reads only its right neighbour.
        ReadColumn(image, 0, rows, settings.negative, current);
        int previousCount = 0;
        for (int c = 0; c < width; ++c) {
            // The roles change with each column: what was built as objects in one pass is previous
            // in the next. Building into the same array would destroy what Match needs.
            TRangeArray& objects = c % 2 ? first : second;
            TRangeArray& previous = c % 2 ? second : first;
            // The last column glides toward itself.
            ReadColumn(image, std::min(c + 1, width - 1), rows, settings.negative, next);
            // Objects are sought halfway between the two columns, the state the glide reaches in
            // the middle of the block.
            current.values.Blend(next.values, half, 0.5f);
            const int count = objects.Build(half, settings.ampTemplate, settings.freqTemplate);
            // Skipped for the first column and after a column without objects, where there is
            // nothing to continue.
            if (previousCount != 0)
                objects.Match(previous);
            previousCount = count;
            singer.Sing(objects, count, current, next, c, output.get() + static_cast<std::size_t>(c) * samples);
            std::swap(current, next);
            // Asked after singing, so the column in progress is complete when Esc ends the loop.
            if (progress.StepAndPollEscape())
                break;
        }
    }
    // Comes before the silence check, so the marks appear even when the sound turns out empty.
    if (marked) {
        if (TCanvas* canvas = picture.GetCanvas())
            canvas->StretchDraw(canvas->ClipRect(), *marked);
    }

    // Taken over the full length, including the zeros after Esc. With this argument order a NaN
    // sample leaves the peak unchanged.
    float peak = 0.0f;
    for (long long i = 0; i < length; ++i)
        peak = std::max(peak, std::fabs(output[static_cast<std::size_t>(i)]));
    // Pure silence is refused before sound is touched, so its former contents remain.
    if (peak == 0.0f) {
        Application->ShowError("Empty data!");
        return false;
    }
    // Also reached after Esc: the sound keeps its full length, with the columns sung so far
    // followed by silence.
    sound.SetLength(static_cast<int>(length));
    sound.SetFromFloats(output.get(), SaturatedRate(settings.rate), 1, peak);
    return true;
}
