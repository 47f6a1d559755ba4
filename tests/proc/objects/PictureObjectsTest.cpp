/*
 * Checks the objects found in a picture column: runs of neighbouring non-zero rows, each of which
 * becomes a voice. Build() cuts a column into runs and gives each the two filters, and Match()
 * hands the voices of the previous column on to the runs that continue them. PickRandom() or
 * PickSweep() then chooses the row that sets amplitude and frequency, and NextSample() or
 * NextChordSample() produces the sound. The random generator's state lies outside these objects,
 * so tests that predict its draws set that state first.
 */
#include "proc/objects/PictureObjects.h"

#include "core/Errors.h"
#include "core/Random.h"
#include "support/BlockValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using Runs = std::vector<std::pair<int, int>>;

Runs RunsOf(TRangeArray& objects, int count)
{
    Runs runs;
    for (int i = 0; i < count; ++i)
        runs.emplace_back(objects.At(i).start, objects.At(i).end);
    return runs;
}

struct BuildCase {
    std::vector<double> column;
    int capacity; // 0: room for every run
    Runs objects;
};

TEST(PictureObjects, BuildFindsTheRunsOfNonZeroValues)
{
    const std::vector<BuildCase> cases = {
        {{0, 5, 5, 0, 3}, 0, {{1, 2}, {4, 4}}},
        {{0, 0, 0, 0}, 0, {}},
        {{1, 0, 1, 0, 1}, 0, {{0, 0}, {2, 2}, {4, 4}}},
        // An inverted column has no zero: one object over every row.
        {{1 - 0.2, 1 - 0.0, 1 - 0.7}, 0, {{0, 2}}},
        // A lit column of one row.
        {{0.5}, 0, {{0, 0}}},
        {{0, 0, 0, 0, 0, 0, 2}, 0, {{6, 6}}},
        // Filled up without a terminator: the last stored run is not counted.
        {{1, 0, 1, 0, 1}, 2, {{0, 0}}},
    };
    // State, feedback and gain, in that order. The two filters differ so that a mix-up of
    // amplitude and frequency would show.
    const Filter amp{0.0f, 0.25f, 0.75f};
    const Filter freq{0.0f, 0.5f, 0.5f};
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.column));
        const Block column = MakeBlock(c.column);
        const int n = static_cast<int>(c.column.size());
        TRangeArray objects(c.capacity ? c.capacity : TRangeArray::CapacityFor(n));
        const int count = objects.Build(column, amp, freq);
        EXPECT_EQ(RunsOf(objects, count), c.objects);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(objects.At(i).ampFilter.feedback, 0.25f);
            EXPECT_EQ(objects.At(i).freqFilter.gain, 0.5f);
        }
        if (c.capacity == 0) {
            EXPECT_EQ(objects.At(count).start, -1) << "terminator";
        }
    }
}

TEST(PictureObjects, CapacityHoldsEveryRunOfOddAndEvenColumns)
{
    // n = 1, 2, 5, 6: at most (n + 1) / 2 runs, plus the terminator.
    for (const int n : {1, 2, 5, 6, 7}) {
        // Every second row lit, starting with row 0, gives the largest number of runs: 3 for 5 or
        // 6 rows, 4 for 7. Without room for the terminator the last run would go uncounted.
        Block column(n);
        for (int i = 0; i < n; i += 2)
            column[i] = 1.0;
        TRangeArray objects(TRangeArray::CapacityFor(n));
        EXPECT_EQ(objects.Build(column, Filter{}, Filter{}), (n + 1) / 2) << n << " rows";
    }
}

TEST(PictureObjects, AtOutsideTheObjectsRaises)
{
    // Three places but one object: index 1 is the terminator and may be read, while index 2 is
    // within the capacity but beyond the terminator, and raises.
    TRangeArray objects(3);
    objects.Build(MakeBlock({0, 1, 0}), Filter{}, Filter{});
    EXPECT_NO_THROW(objects.At(1));
    for (const int index : {-1, 2}) {
        try {
            objects.At(index);
            ADD_FAILURE() << index;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "TRangeArray out of dimension");
        }
    }
}

struct MatchCase {
    const char* what;
    std::vector<double> previous;
    std::vector<double> current;
    std::vector<int> inheritsFrom; // per current object, -1 for none
};

TEST(PictureObjects, MatchContinuesSplitsAndMerges)
{
    // Runs are linked when they share a row; two single rows may also be one apart. Rows 6 to 7
    // and rows 8 to 9 touch but share none, so that voice does not continue. When two old runs
    // meet in one new run, the one with the lower index wins. A run that splits passes its voice
    // to both parts.
    const std::vector<MatchCase> cases = {
        {"single rows one apart continue", {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, {0}},
        {"from below too", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, {0}},
        {"single rows two apart do not", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, {-1}},
        {"runs must share a row", {0, 0, 0, 0, 0, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {-1}},
        {"merge: the lower one wins", {0, 1, 1, 1, 0, 0, 0, 1, 1, 0}, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, {0}},
        {"split: both halves inherit", {0, 0, 1, 1, 1, 1, 1, 1, 1, 0}, {0, 0, 1, 1, 0, 0, 1, 1, 1, 0}, {0, 0}},
        {"objects pair off in order", {1, 1, 0, 0, 1, 1, 0, 0, 1, 1}, {0, 1, 0, 0, 0, 0, 0, 1, 1, 0}, {0, 2}},
        {"a new object between", {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, -1, 1}},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Ten rows hold at most five runs; the sixth place is for the terminator.
        TRangeArray previous(6);
        const int before = previous.Build(MakeBlock(c.previous), Filter{}, Filter{});
        for (int i = 0; i < before; ++i) {
            // Phases of 1, 2 and 3 tell which object was inherited from, and a new object keeps 0.
            previous.At(i).phase = i + 1;
            previous.At(i).accord = 1;
        }
        TRangeArray current(6);
        const int count = current.Build(MakeBlock(c.current), Filter{}, Filter{});
        current.Match(previous);
        ASSERT_EQ(count, static_cast<int>(c.inheritsFrom.size()));
        for (int j = 0; j < count; ++j) {
            const double expected = c.inheritsFrom[j] < 0 ? 0.0 : c.inheritsFrom[j] + 1;
            EXPECT_EQ(current.At(j).phase, expected) << "object " << j;
            EXPECT_EQ(current.At(j).accord, c.inheritsFrom[j] < 0 ? 0 : 1);
        }
    }
}

TEST(PictureObjects, CopyStateKeepsTheRowsAndTakesTheVoice)
{
    TRangeArray objects(3);
    objects.Build(MakeBlock({1, 1, 0, 1}), Filter{}, Filter{});
    TRange& source = objects.At(0);
    source.position = 1;
    source.accord = 2;
    source.amplitude = 0.5f;
    source.frequency = 0.25f;
    source.phase = 1;
    source.accordPhase = 2;
    source.quintPhase = 3;
    source.sweepPhase = 4;
    source.ampFilter = Filter{0.1f, 0.2f, 0.3f};
    source.freqFilter = Filter{0.4f, 0.5f, 0.6f};
    TRange& target = objects.At(1);
    target.CopyState(source);
    EXPECT_EQ(target.start, 3);
    EXPECT_EQ(target.end, 3);
    // The source's picked row, 1, must not come along: it lies outside the target, whose only row
    // is 3.
    EXPECT_EQ(target.position, 0);
    EXPECT_EQ(target.accord, 2);
    EXPECT_EQ(target.amplitude, 0.5f);
    EXPECT_EQ(target.frequency, 0.25f);
    EXPECT_EQ(target.phase + target.accordPhase + target.quintPhase + target.sweepPhase, 10.0);
    EXPECT_EQ(target.ampFilter.state, 0.1f);
    EXPECT_EQ(target.freqFilter.gain, 0.6f);
}

TEST(PictureObjects, SnapToNoteTakesTheNearestEntryAndClamps)
{
    // The table climbs in semitones from 1.71875 at entry 0 to entry 99. 27.5 is 16 times the
    // first, so entry 48, and 440 is entry 96. Values outside the table clamp to its ends.
    const float last = static_cast<float>(1.71875 * std::pow(2.0, 99 / 12.0));
    const std::vector<std::pair<float, float>> cases = {
        {27.6f, 27.5f},   {27.5f, 27.5f}, {0.0f, 1.71875f}, {-5.0f, 1.71875f},
        {10000.0f, last}, {523.0f, last}, {55.1f, 55.0f},   {440.0f, 440.0f},
    };
    for (const auto& [x, note] : cases)
        EXPECT_EQ(SnapToNote(x), note) << x;
    EXPECT_NEAR(last, 523.2512f, 1e-3f);
    // Halfway between two entries the lower one wins.
    const float a = SnapToNote(100.0f);
    // 1.06 is just above the semitone ratio 1.05946, so it leads from the entry near 98.0 to the
    // next one, near 103.8.
    const float b = SnapToNote(a * 1.06f);
    EXPECT_GT(b, a);
    EXPECT_EQ(SnapToNote(a + (b - a) / 2), a);
}

TEST(PictureObjects, AccordRatiosAndSmoothingTemplates)
{
    // Tempered intervals of 4, 3 and 7 semitones: 2^(4/12), 2^(3/12) and 2^(7/12).
    EXPECT_FLOAT_EQ(MajorThirdRatio(), 1.2599211f);
    EXPECT_FLOAT_EQ(MinorThirdRatio(), 1.1892071f);
    EXPECT_FLOAT_EQ(FifthRatio(), 1.4983071f);
    for (const auto& [position, feedback] :
         std::vector<std::pair<int, float>>{{1, 0.63222f}, {5, 0.99336f}, {7, 0.99919f}}) {
        const Filter f = SmoothingTemplate(position);
        EXPECT_NEAR(f.feedback, feedback, 1e-5f) << position;
        // Gain and feedback add up to 1, so a filter fed a constant value settles on that value.
        EXPECT_EQ(f.gain, 1.0f - f.feedback);
        EXPECT_EQ(f.state, 0.0f);
    }
}

TEST(PictureObjects, RandomBetweenScalesTheNextDrawModulo10000)
{
    SetRandomState(77);
    const int r = Random31();
    // Setting the same state again makes RandomBetween() repeat the draw r. The high end comes
    // first in the arguments and is never reached: r % 10000 = 9999 gives 1 + 0.9999 * 2 = 2.9998.
    SetRandomState(77);
    EXPECT_DOUBLE_EQ(RandomBetween(3.0, 1.0), 1.0 + (r % 10000) * 0.0001 * 2.0);
    SetRandomState(77);
    EXPECT_DOUBLE_EQ(RandomBetween(0.5, 0.0), (r % 10000) * 0.0001 * 0.5);
}

TEST(PictureObjects, PickRandomDrawsARowThenAThreshold)
{
    // Equal values: every threshold lies below them, so each pick takes two
    // draws and the row is the first draw modulo the height.
    const Block column = MakeBlock({0, 0.5, 0.5, 0.5, 0.5, 0, 0, 0});
    TRangeArray objects(5);
    objects.Build(column, Filter{}, Filter{});
    TRange& o = objects.At(0);
    std::vector<int> seen(8);
    SetRandomState(5);
    for (int k = 0; k < 400; ++k) {
        // Both draws are made here first and the state is put back, so PickRandom() has to make
        // the same ones and stop in the same state.
        const std::uint64_t before = GetRandomState();
        const int row = Random31();
        Random31();
        const std::uint64_t after = GetRandomState();
        SetRandomState(before);
        o.PickRandom(column, 0.0f);
        ASSERT_EQ(GetRandomState(), after);
        ASSERT_EQ(o.position, 1 + row % 4);
        ++seen[static_cast<std::size_t>(o.position)];
    }
    for (int row = 1; row <= 4; ++row)
        EXPECT_GT(seen[static_cast<std::size_t>(row)], 60) << row;
    EXPECT_EQ(o.amplitude, 0.5f);
    // Row k of n becomes k * pi / n radians per sample, where pi is half the sampling rate. n is
    // the column's length, 8, and not the object's 4 rows.
    EXPECT_EQ(o.frequency, static_cast<float>(o.position * std::numbers::pi / 8));
}

TEST(PictureObjects, PickRandomPrefersBrighterRows)
{
    const Block column = MakeBlock({0.1, 0.9, 0});
    TRangeArray objects(3);
    objects.Build(column, Filter{}, Filter{});
    TRange& o = objects.At(0);
    int bright = 0;
    for (int k = 0; k < 1000; ++k) {
        o.PickRandom(column, 0.0f);
        bright += o.position == 1;
        EXPECT_EQ(o.amplitude, static_cast<float>(column[o.position]));
    }
    // A row is kept with a chance in proportion to its value, so row 1 gets 0.9 / (0.1 + 0.9) of
    // the 1000 picks. The test sets no seed; the standard deviation is about 9.5, so 60 is more
    // than six of them.
    EXPECT_NEAR(bright, 900, 60);
}

TEST(PictureObjects, SingleRowsTakeNoDrawAndSnapWithTheNoteScale)
{
    const Block column = MakeBlock({0, 0, 0, 0.75, 0});
    TRangeArray objects(3);
    objects.Build(column, Filter{}, Filter{});
    TRange& o = objects.At(0);
    SetRandomState(9);
    o.PickRandom(column, 0.0f);
    o.PickSweep(column, 0.0f, 0.3f);
    // One row leaves nothing to choose, so the generator must not move; a draw here would shift
    // those that follow.
    EXPECT_EQ(GetRandomState(), 9u);
    EXPECT_EQ(o.position, 3);
    EXPECT_EQ(o.sweepPhase, 0.0) << "single rows do not sweep";
    EXPECT_EQ(o.amplitude, 0.75f);
    EXPECT_EQ(o.frequency, static_cast<float>(3 * std::numbers::pi / 5));
    // The scale takes radians per sample to the unit of the note table and back: 1.885 * 100 =
    // 188.5 snaps to about 185.0, which gives 1.85. A scale of 0, as above, leaves the frequency
    // unsnapped.
    const float scale = 100.0f;
    o.PickRandom(column, scale);
    EXPECT_EQ(o.frequency, SnapToNote(static_cast<float>(3 * std::numbers::pi / 5) * scale) / scale);
}

TEST(PictureObjects, PickSweepSwingsFromTheTopEdgeToTheBottomAndBack)
{
    // Rows 2..12; a period of 10 samples.
    Block column(16);
    for (int i = 2; i <= 12; ++i)
        column[i] = 0.01 * i;
    TRangeArray objects(3);
    objects.Build(column, Filter{}, Filter{});
    TRange& o = objects.At(0);
    // Ten calls advance the sweep by pi, half a turn, which carries it from one edge to the other.
    const float step = static_cast<float>(std::numbers::pi / 10);
    std::vector<int> rows;
    for (int k = 0; k < 20; ++k) {
        o.PickSweep(column, 0.0f, step);
        rows.push_back(o.position);
        EXPECT_EQ(o.amplitude, static_cast<float>(column[o.position]));
    }
    // The phase advances before the row is read, so the first row seen is not 12 itself.
    EXPECT_EQ(rows[0], 11) << "just below the top edge after the first step";
    EXPECT_EQ(rows[9], 2) << "the bottom edge after one period";
    EXPECT_EQ(rows[19], 12) << "back at the top after two";
    // The order is not strict, because the swing slows down near the edges and can stay on one row
    // for several samples.
    for (int k = 1; k < 10; ++k)
        EXPECT_LE(rows[k], rows[k - 1]);
    for (int k = 10; k < 20; ++k)
        EXPECT_GE(rows[k], rows[k - 1]);
}

TEST(PictureObjects, VoicesGlideUpThroughTheirFilters)
{
    TRangeArray objects(2);
    // Each step keeps 0.75 of the state and adds 0.25 of the target. The amplitude goes to 0.25,
    // then to 0.25 * 0.75 + 0.25 = 0.4375; the frequency goes to 0.125, then to 0.21875. The phase
    // adds up the smoothed frequency before the cosine is taken.
    const Filter smooth{0.0f, 0.75f, 0.25f};
    objects.Build(MakeBlock({1.0}), smooth, smooth);
    TRange& o = objects.At(0);
    o.amplitude = 1.0f;
    o.frequency = 0.5f;
    EXPECT_DOUBLE_EQ(o.NextSample(), std::cos(0.125) * 0.25);
    EXPECT_DOUBLE_EQ(o.NextSample(), std::cos(0.125 + 0.21875) * 0.4375);
    EXPECT_FLOAT_EQ(o.ampFilter.state, 0.4375f);
}

TEST(PictureObjects, ChordSamplesAddTheThirdAndTheFifth)
{
    struct ChordCase {
        int accord;
        bool quint;
        float third;
        float fifth;
    };
    // A ratio of 0 marks a voice that is not played. The fifth depends on the third: with accord 0
    // it stays out even though quint is set.
    for (const ChordCase& c : std::vector<ChordCase>{{0, true, 0, 0},
                                                     {1, false, MajorThirdRatio(), 0},
                                                     {2, false, MinorThirdRatio(), 0},
                                                     {2, true, MinorThirdRatio(), FifthRatio()}}) {
        SCOPED_TRACE(c.accord);
        TRangeArray objects(2);
        objects.Build(MakeBlock({1.0}), Filter{}, Filter{});
        TRange& o = objects.At(0);
        o.accord = c.accord;
        o.amplitude = 0.5f;
        o.frequency = 0.3f;
        double sample = 0;
        for (int k = 0; k < 3; ++k)
            sample = o.NextChordSample(c.quint);
        const float w = 0.3f;
        EXPECT_DOUBLE_EQ(o.phase, 3.0 * w);
        // The ratio times the frequency is a single-precision product, as both factors are floats.
        // One formed in double precision could miss the tolerance of 1e-12.
        EXPECT_NEAR(o.accordPhase, 3.0 * (c.third * w), 1e-12);
        EXPECT_NEAR(o.quintPhase, 3.0 * (c.fifth * w), 1e-12);
        double expected = std::cos(3.0 * w);
        if (c.accord != 0)
            expected += std::cos(o.accordPhase) + (c.quint ? std::cos(o.quintPhase) : 0.0);
        // The voices are added without dividing by their number, so three of them at amplitude 0.5
        // can reach 1.5.
        EXPECT_NEAR(sample, 0.5 * expected, 1e-12);
    }
}

} // namespace
