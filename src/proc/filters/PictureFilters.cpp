/*
 * Draws one filter's output into a fresh bitmap and hands it to the result signal with the
 * source's scales. FilterPicture checks the source, blackens the bitmap and dispatches on the
 * kind. Smooth and Profile work line by line through TLines, Median works on a byte copy of the
 * picture with several threads, and Echo sums float images. The filters report through the same
 * outcome and progress types, and the result signal is touched only once an outcome holds a
 * picture.
 */
#include "proc/filters/PictureFilters.h"

#include "core/Assert.h"
#include "core/Block.h"
#include "core/ThreadPool.h"
#include "proc/filters/LevelMedian.h"
#include "proc/filters/UpDownFilter.h"
#include "proc/frame/Progress.h"
#include "proc/kernels/MorphCoeffs.h"
#include "proc/kernels/PictureData.h"
#include "signals/PictureSignal.h"
#include "signals/TImageFloat.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The grey pixel of a value: trunc(v * 255), negative values as 0.
std::uint32_t GreyOf(double v)
{
    const double level = v * 255.0;
    // The cap comes before the cast, since converting a double too large for the integer type is
    // undefined. A value of 0.5 gives 127.5, hence level 127, and the multiplication copies it
    // into the three colour bytes: 0xFF7F7F7F.
    const std::uint32_t g = level > 0.0 ? static_cast<std::uint32_t>(std::min(level, 255.0)) : 0u;
    return 0xFF000000u | g * 0x010101u;
}

// A line of the picture: a row read left to right, or a column read upwards.
class TLines {
public:
    TLines(PictureSignal& source, TBitmap& bitmap, bool columns)
        : m_source(source), m_bitmap(bitmap), m_columns(columns), m_line(columns ? bitmap.Height() : bitmap.Width()),
          m_rows(bitmap.Height())
    {
        for (int y = 0; y < bitmap.Height(); ++y)
            m_rows[y] = bitmap.ScanLine(y);
    }

    int Count() const { return m_columns ? m_bitmap.Width() : m_bitmap.Height(); }
    int Length() const { return m_line.GetSize(); }
    // Returns the one shared buffer, so the values last only until the next Read.
    Block& Read(int i)
    {
        if (m_columns)
            m_source.ReadColumn(m_line, i);
        else
            m_source.ReadRow(m_line, i);
        return m_line;
    }
    // Element j of line i, where Read took it from.
    std::uint32_t& Pixel(int i, int j) { return m_columns ? m_rows[m_rows.size() - 1 - j][i] : m_rows[i][j]; }

private:
    PictureSignal& m_source;
    TBitmap& m_bitmap;
    bool m_columns;
    Block m_line;
    std::vector<std::uint32_t*> m_rows;
};

// Each filter draws into bitmap; Esc keeps the lines done.
TOutcome Smooth(PictureSignal& source, TBitmap& bitmap, const TSmoothSettings& settings, TProgress& progress)
{
    const float front1 = settings.front1;
    const float back1 = settings.back1;
    TLines lines(source, bitmap, settings.columns);
    const int L = lines.Count();
    const float D = static_cast<float>(L > 1 ? L - 1 : 1);
    const float frontStep = (settings.front2 - front1) / D;
    const float backStep = (settings.back2 - back1) / D;
    TUnitProgress units(progress, L);
    for (int i = 0; i < L; ++i) {
        // A new filter for each line keeps the state of one line from leaking into the next.
        // Within a line, Step must be called in order.
        UpDownFilter filter(front1 + static_cast<float>(i) * frontStep, back1 + static_cast<float>(i) * backStep);
        const Block& line = lines.Read(i);
        for (int j = 0; j < lines.Length(); ++j)
            lines.Pixel(i, j) = GreyOf(filter.Step(static_cast<float>(line[j])));
        if (units.StepAndPollEscape())
            return TOutcome::Stopped(true);
    }
    return TOutcome::Produced();
}

TOutcome Median(PictureSignal& source, TBitmap& bitmap, const TMedianSettings& settings, TProgress& progress)
{
    int X = settings.X;
    int Y = settings.Y;
    // With windows of at least 1 this catches just 1 by 1, which would leave the levels unchanged.
    if (static_cast<std::int64_t>(X) * Y <= 1)
        return TOutcome::Refused("Nothing to be done.", TMessageBox::Plain);
    // Makes the extents odd, as TLevelMedian requires: 4 becomes 5, and 7 stays 7.
    X |= 1;
    Y |= 1;

    const int W = bitmap.Width();
    const int H = bitmap.Height();
    // Levels rise with the intensities, so the median of the levels is the level of the median.
    std::vector<std::uint8_t> levels(static_cast<std::size_t>(W) * H);
    Block row(W);
    for (int y = 0; y < H; ++y) {
        source.ReadRow(row, y);
        std::uint8_t* out = levels.data() + static_cast<std::size_t>(y) * W;
        for (int x = 0; x < W; ++x)
            out[x] = static_cast<std::uint8_t>(GreyOf(row[x]) & 0xFF);
    }

    // Rows are independent: one per thread at a time, Esc polled after each such chunk.
    const TLevelMedian median(levels.data(), W, H, X, Y);
    // The row pointers are fetched before the parallel part, so the workers write through them
    // without calling into the bitmap.
    std::vector<std::uint32_t*> rows(H);
    for (int y = 0; y < H; ++y)
        rows[y] = bitmap.ScanLine(y);
    TThreadPool& pool = ThreadPool();
    // One scratch row per worker, indexed by the worker number, so threads don't overwrite each
    // other's medians.
    std::vector<std::vector<std::uint8_t>> medians(pool.Threads(), std::vector<std::uint8_t>(W));
    TUnitProgress units(progress, H);
    bool stopped = false;
    pool.ParallelForInChunks(
        H, pool.Threads(),
        [&](int y, int worker) {
            std::uint8_t* row = medians[worker].data();
            median.Row(y, row);
            for (int x = 0; x < W; ++x)
                rows[y][x] = 0xFF000000u | row[x] * 0x010101u;
        },
        [&](int first, int end) {
            // Counts the chunk's rows but one; the polling step below counts the last. A chunk of
            // 8 rows thus makes 7 plain steps and one poll.
            for (int y = first + 1; y < end; ++y)
                units.Step();
            stopped = units.StepAndPollEscape();
            return !stopped;
        });
    return stopped ? TOutcome::Stopped(true) : TOutcome::Produced();
}

TOutcome Echo(PictureSignal& source, TBitmap& bitmap, const TEchoSettings& settings, TProgress& progress)
{
    const std::int64_t X = settings.X;
    const std::int64_t Y = settings.Y;
    const int copies = settings.copies;
    const int fade = settings.fade;

    // S stays unchanged as the origin of each copy, while A collects the sum.
    const TImageFloat S(*source.GetBitmap());
    TImageFloat A(S);
    const std::int64_t W = S.GetWidth();
    const std::int64_t H = S.GetHeight();
    TUnitProgress units(progress, copies);
    bool stopped = false;
    for (int k = 1; k <= copies; ++k) {
        // Fades the whole sum so far before the next copy is added. With 3 copies the original is
        // faded three times, the first copy twice and the last not at all.
        if (fade != 0)
            A.SubtractLevel(fade);
        // Shifts grow with k and are held in 64 bits, so multiplying a large typed shift can't
        // overflow an int.
        const std::int64_t dx = k * X;
        const std::int64_t dy = k * Y;
        // Only the part of the shifted copy that lies inside the picture adds to it.
        const std::int64_t x0 = std::max<std::int64_t>(0, -dx), x1 = std::min(W, W - dx);
        const std::int64_t y0 = std::max<std::int64_t>(0, -dy), y1 = std::min(H, H - dy);
        // Once a copy lies wholly outside, so do all later ones: they can only
        // fade what is left, and nothing is left to fade when all is black.
        if ((x0 >= x1 || y0 >= y1) && (fade == 0 || A.IsBlack()))
            break;
        for (std::int64_t y = y0; y < y1; ++y) {
            float* to = A.Data() + (y * W + x0);
            const float* from = S.Data() + ((y + dy) * W + dx + x0);
            for (std::int64_t x = 0; x < x1 - x0; ++x)
                to[x] += from[x];
        }
        if ((stopped = units.StepAndPollEscape()))
            break;
    }
    // Also runs after Esc, so a stopped echo shows the copies added so far, normalized like a
    // complete one.
    A.Normalize();
    A.ToBitmap(bitmap);
    return stopped ? TOutcome::Stopped(true) : TOutcome::Produced();
}

TOutcome Profile(PictureSignal& source, TBitmap& bitmap, const TProfileSettings& settings, const MorphCoeffs& profile,
                 TProgress& progress)
{
    TLines lines(source, bitmap, settings.columns);
    const int n = lines.Length();
    // The gains depend on the position along the line alone, so they are worked out once for all
    // lines. Positions run from 0 to 1: with n = 101, j = 50 asks the curve at 0.5. A line of one
    // pixel uses 0.
    std::vector<double> gains(n);
    for (int j = 0; j < n; ++j)
        gains[j] = profile.ValueAt(n > 1 ? static_cast<double>(j) / (n - 1) : 0.0);
    TUnitProgress units(progress, lines.Count());
    for (int i = 0; i < lines.Count(); ++i) {
        const Block& line = lines.Read(i);
        for (int j = 0; j < n; ++j)
            lines.Pixel(i, j) = GreyOf(line[j] * gains[j]);
        if (units.StepAndPollEscape())
            return TOutcome::Stopped(true);
    }
    return TOutcome::Produced();
}

} // namespace

TOutcome FilterPicture(PictureSignal& source, PictureSignal& result, const TFilterSettings& settings,
                       const MorphCoeffs& profile, TProgress& progress)
{
    if (std::optional<TOutcome> refused = CheckPictureData(source.GetBitmap()))
        return *refused;
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSizeForOverwrite(source.GetWidth(), source.GetHeight());
    // Lines that Esc leaves out stay black.
    for (int y = 0; y < bitmap->Height(); ++y)
        std::fill_n(bitmap->ScanLine(y), bitmap->Width(), 0xFF000000u);

    // This empty refusal stands if no filter is selected.
    TOutcome outcome = TOutcome::Refused({});
    switch (settings.kind) {
    case TFilterKind::Smooth:
        outcome = Smooth(source, *bitmap, settings.smooth, progress);
        break;
    case TFilterKind::Median:
        outcome = Median(source, *bitmap, settings.median, progress);
        break;
    case TFilterKind::Echo:
        outcome = Echo(source, *bitmap, settings.echo, progress);
        break;
    case TFilterKind::Profile:
        outcome = Profile(source, *bitmap, settings.profile, profile, progress);
        break;
    case TFilterKind::None:
        break;
    }
    // Returning here discards the bitmap and leaves the result signal as it was.
    if (!outcome.HoldsResult())
        return outcome;
    bitmap->Changed();
    // Ownership of the bitmap passes to this call, so bitmap must not be used afterwards.
    result.SetBitmapAndScales(std::move(bitmap), source.m_dTimeScale, source.m_dFreqScale);
    return outcome;
}
