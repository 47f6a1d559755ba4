#pragma once
// The objects of a picture column: maximal runs of non-zero rows, followed
// from column to column so that a stroke keeps one voice, and the voice each
// of them sings.
#include "core/MathPolicy.h"
#include "core/Random.h"
#include "proc/kernels/Filter.h"

#include <cstdint>
#include <vector>

class Block;

// The smoothing of a track bar at position p: feedback 1.0001 - e^-p.
Filter SmoothingTemplate(int position);

struct TRange {
    // The next object at or above p among the first n values of column; p
    // moves past it. Without one: the terminator (start -1), p unchanged.
    TRange(const Block& column, int n, int& p);

    // Accord, amplitude, frequency, phases and both filters of source.
    void CopyState(const TRange& source);
    // A row drawn with a probability proportional to its value.
    void PickRandom(const Block& column, float noteScale);
    // The row swept between the top and bottom edges by sweepStep per sample.
    void PickSweep(const Block& column, float noteScale, float sweepStep);
    // 0 leaves the accord as it is.
    void SetAccord(int value)
    {
        if (value != 0)
            accord = value;
    }
    double NextSample();
    double NextChordSample(bool quint);

    // The same choices over any column that gives Value(row), a double, and
    // Frequency(row), the row's snapped frequency; largest is the greatest
    // value from start to end, draw() the next value of the generator.
    template <class Column, class Draw> void PickRandomIn(const Column& column, double largest, Draw& draw);
    // PickRandomIn where every row holds largest: the first row drawn is
    // taken, its threshold drawn unread.
    template <class Column, class Draw> void PickRandomInEven(const Column& column, double largest, Draw& draw);
    template <class Column> void PickSweepIn(const Column& column, float sweepStep);
    // The row of a sweep at cosine c: the end at 1, the start at -1.
    template <class Column> void PickSweptRow(const Column& column, float c);

    std::int32_t start = -1;
    std::int32_t end = 0;
    std::int32_t position = 0;
    std::int32_t accord = 0; // 0 single tone, 1 major, 2 minor accord
    float amplitude = 0.0f;
    float frequency = 0.0f; // radians per sample
    double phase = 0.0;
    double accordPhase = 0.0;
    double quintPhase = 0.0;
    double sweepPhase = 0.0;
    Filter ampFilter;
    Filter freqFilter;

private:
    // r mod (end - start + 1) by two products (Lemire's fastmod).
    int RowOffset(std::uint32_t r) const
    {
        const std::uint32_t rows = static_cast<std::uint32_t>(end - start + 1);
        return static_cast<int>((static_cast<unsigned __int128>(rowsInverse * r) * rows) >> 64);
    }

    std::uint64_t rowsInverse = 0; // 2^64 / rows, rounded up
};

// Neither holds when the objects share rows; single rows one apart count as sharing.
bool IsBelow(const TRange& a, const TRange& b);
bool IsAbove(const TRange& a, const TRange& b);

// The nearest entry of the note table 1.71875 * 2^(i/12), i = 0..99; the
// lower one on a tie.
float SnapToNote(float x);
float MajorThirdRatio();
float MinorThirdRatio();
float FifthRatio();

// lo + (r mod 10000) * 0.0001 * (hi - lo).
inline double Between(int r, double hi, double lo)
{
    return lo + (r % 10000) * 0.0001 * (hi - lo);
}
// Between with r the next random value.
inline double RandomBetween(double hi, double lo)
{
    return Between(Random31(), hi, lo);
}

// The objects of one column in ascending order, then the terminator.
class TRangeArray {
public:
    explicit TRangeArray(int capacity);

    // Room for every run of a column of n values and the terminator.
    static int CapacityFor(int n) { return (n + 1) / 2 + 1; }

    void Clear() { items.clear(); }
    // The runs of column with the templates' filters; the number of objects.
    int Build(const Block& column, const Filter& ampTemplate, const Filter& freqTemplate);
    // Throws Exception "TRangeArray out of dimension" outside 0..count-1.
    TRange& At(int index);
    // Every object takes over the state of the lowest previous object not
    // yet passed that shares rows with it.
    void Match(const TRangeArray& previous);

    int Count() const { return static_cast<int>(items.size()); }
    int Capacity() const { return capacity; }

private:
    int capacity;
    std::vector<TRange> items;
};

// Row r of n at r*pi/n radians per sample, snapped to the note table at
// noteScale when that is not 0.
inline float RowFrequency(int row, int n, float noteScale)
{
    const float f = static_cast<float>(row * 3.14159265358979323846 / n);
    return noteScale == 0.0f ? f : SnapToNote(f * noteScale) / noteScale;
}

template <class Column, class Draw> void TRange::PickRandomIn(const Column& column, double largest, Draw& draw)
{
    if (start == end) {
        position = start;
        amplitude = static_cast<float>(column.Value(start));
        frequency = column.Frequency(start);
        return;
    }
    const double m = largest;
    if (!(m > 0.0)) {
        amplitude = 1e-20f;
        position = start;
        return;
    }
    // The row in a local: the draws may refill their store.
    int row = position;
    for (int attempt = 0; attempt < 100000; ++attempt) {
        row = start + RowOffset(static_cast<std::uint32_t>(draw()));
        const float v = static_cast<float>(column.Value(row));
        const float t = static_cast<float>(Between(draw(), m, 0.0));
        if (t < v) {
            position = row;
            amplitude = v;
            frequency = column.Frequency(row);
            return;
        }
    }
    position = row;
}

template <class Column, class Draw> void TRange::PickRandomInEven(const Column& column, double largest, Draw& draw)
{
    // Below 10000 * 0.0001 of largest, the threshold is below it as a float
    // too, wherever a float holds largest to 24 bits.
    if (start == end || !(largest >= 1e-30 && largest <= 1e30)) {
        PickRandomIn(column, largest, draw);
        return;
    }
    position = start + RowOffset(static_cast<std::uint32_t>(draw()));
    draw();
    amplitude = static_cast<float>(largest);
    frequency = column.Frequency(position);
}

template <class Column> void TRange::PickSweepIn(const Column& column, float sweepStep)
{
    if (start == end) {
        position = start;
        amplitude = static_cast<float>(column.Value(start));
        frequency = column.Frequency(start);
        return;
    }
    sweepPhase += sweepStep;
    PickSweptRow(column, static_cast<float>(MCos(sweepPhase)));
}

template <class Column> [[gnu::always_inline]] inline void TRange::PickSweptRow(const Column& column, float c)
{
    position = static_cast<int>((end - start) * (1.0f + c) * 0.5 + start);
    frequency = column.Frequency(position);
    amplitude = static_cast<float>(column.Value(position));
}
