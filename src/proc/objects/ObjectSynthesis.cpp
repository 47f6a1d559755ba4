#include "proc/objects/ObjectSynthesis.h"

#include "core/Block.h"
#include "core/FloatCosines.h"
#include "core/RandomStream.h"
#include "core/ThreadPool.h"
#include "proc/frame/CommonControls.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"
#include "proc/frame/SoundLimits.h"
#include "proc/frame/Progress.h"
#include "proc/objects/VoiceBank.h"
#include "signals/Intensity.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t Magenta = 0xFFFF00FF;
constexpr std::uint32_t Cyan = 0xFF00FFFF;
// Voice-samples picked before they are sung: bounds the memory of a column
// of many objects.
constexpr int ChunkVoiceSamples = 1 << 18;
// Samples summed by one unit of the pool.
constexpr int SumSpan = 256;

// A column's values, bottom row first, with the accords of their colours.
struct TColumn {
    explicit TColumn(int rows) : values(rows), accords(static_cast<std::size_t>(rows)) {}
    Block values;
    std::vector<std::int32_t> accords;
};

// 1 major (reddish), 2 minor (bluish), 0 neither.
int AccordOf(float red, float blue)
{
    if (red == 0.0f && blue == 0.0f)
        return 0;
    if (red > blue + 0.000001)
        return 1;
    if (red < blue - 0.000001)
        return 2;
    return 0;
}

// The top rows of column x; a negative reads every pixel as 255 - R, 255 - G, 255 - B.
void ReadColumn(const QImage& image, int x, int rows, bool negative, TColumn& column)
{
    const qsizetype stride = image.bytesPerLine();
    const uchar* bits = image.constBits() + static_cast<qsizetype>(x) * 4;
    double* values = column.values.Data();
    for (int i = 0; i < rows; ++i) {
        std::uint32_t p;
        std::memcpy(&p, bits + (rows - 1 - i) * stride, sizeof p);
        const int r = static_cast<int>((p >> 16) & 0xFF);
        const int g = static_cast<int>((p >> 8) & 0xFF);
        const int b = static_cast<int>(p & 0xFF);
        values[i] = negative ? PixelIntensity(255 - r, 255 - g, 255 - b) : PixelIntensity(r, g, b);
        column.accords[static_cast<std::size_t>(i)] =
            AccordOf(static_cast<float>(r) / 255.0f, static_cast<float>(b) / 255.0f);
    }
}

// Sample j's view of the column: next * a + current * b, a = x and b = 1 - x.
struct TBlendedColumn {
    double Value(int r) const { return later[r] * a + now[r] * b; }
    float Frequency(int r) const { return frequencies[r]; }
    const double* now;
    const double* later;
    double a;
    double b;
    const float* frequencies;
};

// Sings the objects of one column after another. The draws stay on the
// calling thread in their order; objects that take none pick their rows and
// every object sings on the pool, and the voices are summed in object order.
class TObjectSinger {
public:
    TObjectSinger(const TObjectSynthesisSettings& settings, int rows, int samples, TBitmap* marked)
        : m_settings(settings), m_rows(rows), m_samples(samples),
          m_noteScale(settings.snap ? settings.rate / static_cast<float>(samples) : 0.0f)
    {
        for (int r = 0; r < rows; ++r)
            m_rowFrequencies.push_back(RowFrequency(r, rows, m_noteScale));
        if (marked)
            for (int y = 0; y < rows; ++y)
                m_markRows.push_back(marked->ScanLine(y));
        // Sample j reads next * x + current * (1 - x), x = (j + 0.5) / samples.
        for (int j = 0; j < samples; ++j) {
            const float x = static_cast<float>((j + 0.5) / samples);
            m_nextWeight.push_back(x);
            m_currentWeight.push_back(1.0f - x);
        }
    }

    // The column's samples into out, from the objects found between current and next.
    void Sing(TRangeArray& objects, int count, const TColumn& current, const TColumn& next, int column, float* out)
    {
        m_voices.clear();
        m_drawn.clear();
        for (int i = 0; i < count; ++i) {
            TRange& o = objects.At(i);
            m_voices.push_back(&o);
            if (m_settings.choice == rcRandom && o.start != o.end)
                m_drawn.push_back(i);
            if (!m_markRows.empty() && m_settings.choice == rcRandom) {
                Mark(o.start, column, Magenta);
                Mark(o.end, column, Cyan);
            }
        }
        FindBrightest(current, next);
        const int chunk = std::clamp(ChunkVoiceSamples / std::max(count, 1), 1, m_samples);
        for (int first = 0; first < m_samples; first += chunk) {
            const int length = std::min(chunk, m_samples - first);
            const int groups = (count + 3) / 4;
            const std::size_t size = static_cast<std::size_t>(groups) * 4 * length;
            m_amplitudes.assign(size, 0.0f);
            m_frequencies.assign(size, 0.0f);
            m_accords.assign(size, 0);
            m_sung.resize(size);
            PickDrawn(current, next, first, length, column);
            ThreadPool().ParallelFor(0, groups, [&](int group, int) {
                const int lanes = std::min(4, count - 4 * group);
                for (int i = 4 * group; i < 4 * group + lanes; ++i) {
                    const TRange& o = *m_voices[static_cast<std::size_t>(i)];
                    if (o.start == o.end)
                        PickSingleRow(i, current, next, first, length, column);
                    else if (m_settings.choice == rcSweep)
                        PickSwept(i, current, next, first, length, column);
                }
                const std::size_t block = static_cast<std::size_t>(group) * 4 * length;
                const TVoicePicks picks{m_amplitudes.data() + block, m_frequencies.data() + block,
                                        m_accords.data() + block};
                SingVoices(m_voices.data() + 4 * group, lanes, picks, length, m_settings.colours, m_settings.quint,
                           m_sung.data() + block);
            });
            const int spans = (length + SumSpan - 1) / SumSpan;
            ThreadPool().ParallelFor(0, spans, [&](int span, int) {
                const int from = span * SumSpan;
                const int width = std::min(length - from, SumSpan);
                double sum[SumSpan] = {};
                for (int i = 0; i < count; ++i) {
                    const double* sung = m_sung.data() + PickAt(i, from, length);
                    for (int k = 0; k < width; ++k)
                        sum[k] += sung[4 * k];
                }
                for (int k = 0; k < width; ++k)
                    out[first + from + k] = static_cast<float>(sum[k]);
            });
        }
    }

private:
    // Object i's row for sample j, with its accord and its mark.
    // Where object i's values for sample k of a piece of length samples lie:
    // four objects share a block, sample by sample.
    static std::size_t PickAt(int i, int k, int length)
    {
        return (static_cast<std::size_t>(i / 4) * length + k) * 4 + i % 4;
    }

    void Keep(std::size_t at, const TRange& o)
    {
        m_amplitudes[at] = o.amplitude;
        m_frequencies[at] = o.frequency;
        m_accords[at] = o.accord;
    }

    TBlendedColumn BlendAt(const TColumn& current, const TColumn& next, int j) const
    {
        return {current.values.Data(), next.values.Data(), m_nextWeight[static_cast<std::size_t>(j)],
                m_currentWeight[static_cast<std::size_t>(j)], m_rowFrequencies.data()};
    }

    // Samples first .. first+length-1 of the objects that draw, sample by
    // sample and in object order: the order of the draws.
    void PickDrawn(const TColumn& current, const TColumn& next, int first, int length, int column)
    {
        for (int j = first; j < first + length; ++j) {
            const TBlendedColumn blend = BlendAt(current, next, j);
            for (const int i : m_drawn) {
                TRange& o = *m_voices[static_cast<std::size_t>(i)];
                if (m_even[static_cast<std::size_t>(i)])
                    o.PickRandomInEven(blend, Largest(i, blend.a, blend.b), m_draws);
                else
                    o.PickRandomIn(blend, Largest(i, blend.a, blend.b), m_draws);
                KeepPicked(o, next, column, PickAt(i, j - first, length));
            }
        }
        m_draws.Commit();
    }

    // Samples first .. first+length-1 of a swept object of several rows, as
    // TRange::PickSweepIn gives them, the sweep's cosines taken a run at a time.
    void PickSwept(int i, const TColumn& current, const TColumn& next, int first, int length, int column)
    {
        // A copy the compiler may keep in registers, the picks' stores aside.
        TRange o = *m_voices[static_cast<std::size_t>(i)];
        constexpr int Run = 256;
        float cosines[Run];
        for (int from = 0; from < length; from += Run) {
            const int n = std::min(Run, length - from);
            o.sweepPhase = SweepFloatCosines(o.sweepPhase, m_settings.sweepStep, cosines, n);
            for (int k = 0; k < n; ++k) {
                o.PickSweptRow(BlendAt(current, next, first + from + k), cosines[k]);
                KeepPicked(o, next, column, PickAt(i, from + k, length));
            }
        }
        *m_voices[static_cast<std::size_t>(i)] = o;
    }

    // The accord and the mark of the row o picked, and its values kept at at.
    void KeepPicked(TRange& o, const TColumn& next, int column, std::size_t at)
    {
        if (m_settings.colours) {
            const std::size_t p = static_cast<std::size_t>(o.position);
            o.SetAccord(next.accords[p]);
        }
        if (!m_markRows.empty() && m_settings.choice == rcSweep)
            Mark(o.position, column, Magenta);
        Keep(at, o);
    }

    // Samples first .. first+length-1 of a one-row object, as TRange's picks
    // give them: its value blended sample by sample, its row, frequency and accord
    // the same throughout.
    void PickSingleRow(int i, const TColumn& current, const TColumn& next, int first, int length, int column)
    {
        TRange& o = *m_voices[static_cast<std::size_t>(i)];
        const int r = o.start;
        const std::size_t p = static_cast<std::size_t>(r);
        if (m_settings.colours)
            o.SetAccord(next.accords[p]);
        if (!m_markRows.empty() && m_settings.choice == rcSweep)
            Mark(r, column, Magenta);
        const double now = current.values.Data()[r];
        const double later = next.values.Data()[r];
        o.position = r;
        o.frequency = m_rowFrequencies[p];
        for (int k = 0; k < length; ++k) {
            const std::size_t j = static_cast<std::size_t>(first + k);
            const double a = m_nextWeight[j];
            const double b = m_currentWeight[j];
            o.amplitude = static_cast<float>(later * a + now * b);
            Keep(PickAt(i, k, length), o);
        }
    }

    // For each drawn object the (current, next) value pairs of its rows that
    // no other row exceeds in both: the greatest blend of any row is the
    // greatest blend of one of them, to the last bit. Objects whose rows all
    // hold one pair are even: every row's blend is the greatest.
    void FindBrightest(const TColumn& current, const TColumn& next)
    {
        m_brightest.clear();
        m_brightestFrom.assign(m_voices.size() + 1, 0);
        m_even.assign(m_voices.size(), 0);
        for (const int i : m_drawn) {
            const TRange& o = *m_voices[static_cast<std::size_t>(i)];
            m_pairs.clear();
            for (int r = o.start; r <= o.end; ++r)
                m_pairs.emplace_back(current.values[r], next.values[r]);
            std::sort(m_pairs.begin(), m_pairs.end(), std::greater<>());
            m_even[static_cast<std::size_t>(i)] = m_pairs.front() == m_pairs.back();
            m_brightestFrom[static_cast<std::size_t>(i)] = m_brightest.size();
            for (const auto& pair : m_pairs)
                if (m_brightest.size() == m_brightestFrom[static_cast<std::size_t>(i)] ||
                    pair.second > m_brightest.back().second)
                    m_brightest.push_back(pair);
            m_brightestFrom[static_cast<std::size_t>(i) + 1] = m_brightest.size();
        }
    }

    // The greatest value of object i's rows at the weights a (next) and b (current).
    double Largest(int i, double a, double b) const
    {
        const std::size_t from = m_brightestFrom[static_cast<std::size_t>(i)];
        const std::size_t to = m_brightestFrom[static_cast<std::size_t>(i) + 1];
        double m = m_brightest[from].second * a + m_brightest[from].first * b;
        for (std::size_t k = from + 1; k < to; ++k) {
            const double v = m_brightest[k].second * a + m_brightest[k].first * b;
            if (v > m)
                m = v;
        }
        return m;
    }

    void Mark(int element, int column, std::uint32_t colour)
    {
        m_markRows[static_cast<std::size_t>(m_rows - 1 - element)][column] = colour;
    }

    const TObjectSynthesisSettings& m_settings;
    const int m_rows;
    const int m_samples;
    const float m_noteScale;
    std::vector<float> m_rowFrequencies;
    std::vector<std::uint32_t*> m_markRows;
    std::vector<float> m_nextWeight;
    std::vector<float> m_currentWeight;
    std::vector<TRange*> m_voices;
    std::vector<int> m_drawn;
    TRandomStream m_draws;
    std::vector<std::pair<double, double>> m_pairs;
    std::vector<std::pair<double, double>> m_brightest;
    std::vector<std::size_t> m_brightestFrom;
    std::vector<char> m_even;
    // The picks and the voices' samples of a piece, laid out by PickAt.
    std::vector<float> m_amplitudes;
    std::vector<float> m_frequencies;
    std::vector<std::int32_t> m_accords;
    std::vector<double> m_sung;
};

} // namespace

TObjectSynthesisSettings ReadObjectSettings(const TComboBox& sizes, const TCheckBox& colours, const TCheckBox& quint,
                                            const TCheckBox& snap, const TCheckBox& show, const TCommonControls& common,
                                            const TEdit& rate, const TTrackBar& freqBar, const TTrackBar& amplBar)
{
    TObjectSynthesisSettings settings;
    settings.blockSize = ControlInt(sizes);
    settings.colours = ControlChecked(colours);
    settings.quint = ControlChecked(quint);
    settings.snap = ControlChecked(snap);
    settings.show = ControlChecked(show);
    settings.negative = !ControlDown(common.SpeedButton1);
    settings.rate = ControlLenientFloat(rate);
    settings.freqTemplate = SmoothingTemplate(ControlPosition(freqBar));
    settings.ampTemplate = SmoothingTemplate(ControlPosition(amplBar));
    return settings;
}

TOutcome SynthesizeObjects(PictureSignal& picture, WaveSignal& sound, TProgress& progress,
                           const TObjectSynthesisSettings& settings)
{
    const TBitmap* bitmap = picture.GetBitmap();
    if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0 || settings.blockSize < 1)
        return TOutcome::Refused("Empty data!");
    if (std::optional<TOutcome> refused = CheckSamplingRate(settings.rate))
        return *refused;
    const int width = bitmap->Width();
    const int height = bitmap->Height();
    const int rows = settings.rowsByBlock ? std::min(settings.blockSize, height) : height;
    const int samples = settings.rowsByBlock ? rows : settings.blockSize;
    const long long length = static_cast<long long>(width) * samples;
    if (std::optional<TOutcome> refused = CheckSoundLength(length))
        return *refused;

    std::unique_ptr<TBitmap> marked;
    if (settings.show) {
        marked = std::make_unique<TBitmap>();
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
    bool stopped = false;
    {
        TUnitProgress units(progress, width);
        ReadColumn(image, 0, rows, settings.negative, current);
        int previousCount = 0;
        for (int c = 0; c < width; ++c) {
            TRangeArray& objects = c % 2 ? first : second;
            TRangeArray& previous = c % 2 ? second : first;
            // The last column glides toward itself.
            ReadColumn(image, std::min(c + 1, width - 1), rows, settings.negative, next);
            current.values.Blend(next.values, half, 0.5f);
            const int count = objects.Build(half, settings.ampTemplate, settings.freqTemplate);
            if (previousCount != 0)
                objects.Match(previous);
            previousCount = count;
            singer.Sing(objects, count, current, next, c, output.get() + static_cast<std::size_t>(c) * samples);
            std::swap(current, next);
            if ((stopped = units.StepAndPollEscape()))
                break;
        }
    }
    if (marked) {
        if (TCanvas* canvas = picture.GetCanvas())
            canvas->StretchDraw(canvas->ClipRect(), *marked);
    }

    float peak = 0.0f;
    for (long long i = 0; i < length; ++i)
        peak = std::max(peak, std::fabs(output[static_cast<std::size_t>(i)]));
    if (peak == 0.0f)
        return TOutcome::Refused("Empty data!");
    sound.SetLength(static_cast<int>(length));
    sound.SetFromFloats(output.get(), SaturatedRate(settings.rate), 1, peak);
    return stopped ? TOutcome::Stopped(true) : TOutcome::Produced();
}
