#include "proc/objects/PictureObjects.h"

#include "core/Block.h"
#include "core/Errors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int NoteCount = 100;

const std::array<float, NoteCount>& NoteTable()
{
    static const std::array<float, NoteCount> table = [] {
        std::array<float, NoteCount> t{};
        for (int i = 0; i < NoteCount; ++i)
            t[i] = static_cast<float>(1.71875 * std::pow(2.0, i / 12.0));
        return t;
    }();
    return table;
}

bool BothSingleRows(const TRange& a, const TRange& b)
{
    return a.start == a.end && b.start == b.end;
}

} // namespace

Filter SmoothingTemplate(int position)
{
    const float a = static_cast<float>(1.0001 - MExp(-position));
    return Filter{0.0f, a, 1.0f - a};
}

TRange::TRange(const Block& column, int n, int& p)
{
    start = p;
    while (start < n && column[start] == 0.0)
        ++start;
    if (start >= n) {
        start = -1;
        end = 0;
        return;
    }
    end = start + 1;
    while (end < n && column[end] != 0.0)
        ++end;
    p = end;
    --end;
    rowsInverse = UINT64_MAX / static_cast<std::uint64_t>(end - start + 1) + 1;
}

void TRange::CopyState(const TRange& source)
{
    accord = source.accord;
    amplitude = source.amplitude;
    frequency = source.frequency;
    phase = source.phase;
    accordPhase = source.accordPhase;
    quintPhase = source.quintPhase;
    sweepPhase = source.sweepPhase;
    ampFilter = source.ampFilter;
    freqFilter = source.freqFilter;
}

namespace {

// A column block seen as the picks read it.
struct TBlockColumn {
    double Value(int r) const { return block[r]; }
    float Frequency(int r) const { return RowFrequency(r, block.GetSize(), noteScale); }
    const Block& block;
    float noteScale;
};

} // namespace

void TRange::PickRandom(const Block& column, float noteScale)
{
    const double largest = start == end ? 0.0 : column.MinMax(start, end).dMax;
    const auto draw = [] { return Random31(); };
    PickRandomIn(TBlockColumn{column, noteScale}, largest, draw);
}

void TRange::PickSweep(const Block& column, float noteScale, float sweepStep)
{
    PickSweepIn(TBlockColumn{column, noteScale}, sweepStep);
}

double TRange::NextSample()
{
    const float a = ampFilter.Apply(amplitude);
    const float w = freqFilter.Apply(frequency);
    phase += w;
    return MCos(phase) * a;
}

double TRange::NextChordSample(bool quint)
{
    if (accord == 0)
        return NextSample();
    const float w = freqFilter.Apply(frequency);
    const float a = ampFilter.Apply(amplitude);
    phase += w;
    const double c1 = MCos(phase);
    const float k = accord == 1 ? MajorThirdRatio() : MinorThirdRatio();
    accordPhase += k * w;
    const double c2 = MCos(accordPhase);
    double c3 = 0.0;
    if (quint) {
        quintPhase += FifthRatio() * w;
        c3 = MCos(quintPhase);
    }
    return (c3 + c2 + c1) * a;
}

bool IsBelow(const TRange& a, const TRange& b)
{
    const int e = a.end + (BothSingleRows(a, b) ? 1 : 0);
    return e < b.start;
}

bool IsAbove(const TRange& a, const TRange& b)
{
    const int s = a.start - (BothSingleRows(a, b) ? 1 : 0);
    return s > b.end;
}

float SnapToNote(float x)
{
    const std::array<float, NoteCount>& t = NoteTable();
    // Distances fall to the nearest entry and rise after it; on a tie the lower index wins.
    int best = std::min(static_cast<int>(std::lower_bound(t.begin(), t.end(), x) - t.begin()), NoteCount - 1);
    float distance = std::fabs(t[best] - x);
    for (int i = best - 1; i >= 0; --i) {
        const float d = std::fabs(t[i] - x);
        if (!(d <= distance))
            break;
        best = i;
        distance = d;
    }
    return t[best];
}

float MajorThirdRatio()
{
    static const float ratio = static_cast<float>(std::pow(2.0, 1.0 / 3.0));
    return ratio;
}

float MinorThirdRatio()
{
    static const float ratio = static_cast<float>(std::pow(2.0, 0.25));
    return ratio;
}

float FifthRatio()
{
    static const float ratio = static_cast<float>(std::pow(2.0, 7.0 / 12.0));
    return ratio;
}

TRangeArray::TRangeArray(int capacity) : capacity(capacity)
{
    TL_ASSERT(capacity > 0);
    items.reserve(static_cast<std::size_t>(capacity));
}

int TRangeArray::Build(const Block& column, const Filter& ampTemplate, const Filter& freqTemplate)
{
    Clear();
    int p = 0;
    while (Count() < capacity) {
        items.emplace_back(column, column.GetSize(), p);
        if (items.back().start < 0)
            break;
    }
    for (TRange& item : items) {
        item.ampFilter = ampTemplate;
        item.freqFilter = freqTemplate;
    }
    return Count() - 1;
}

TRange& TRangeArray::At(int index)
{
    if (index < 0 || index >= Count())
        throw Exception("TRangeArray out of dimension");
    return items[static_cast<std::size_t>(index)];
}

void TRangeArray::Match(const TRangeArray& previous)
{
    const int last = previous.Count() - 1;
    if (last < 0)
        return;
    int i = 0;
    for (int j = 0; j + 1 < Count(); ++j) {
        TRange& current = items[static_cast<std::size_t>(j)];
        while (i < last && IsBelow(previous.items[static_cast<std::size_t>(i)], current))
            ++i;
        const TRange& candidate = previous.items[static_cast<std::size_t>(i)];
        if (!IsAbove(candidate, current) && !IsBelow(candidate, current))
            current.CopyState(candidate);
        if (i == last)
            break;
    }
}
