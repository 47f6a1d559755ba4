/*
 * Blends two pictures column by column into an array of doubles, then draws that array as a grey
 * bitmap. Two passes are needed because the scale depends on the brightest blended value, known
 * only after the last column. The arrays hold element 0 at the bottom of the picture, so pictures
 * of different height line up at their lower edge. The result signal is touched only at the very
 * end, once nothing can be refused any more.
 */
#include "proc/morphing/PictureMorph.h"

#include "core/Block.h"
#include "proc/frame/Progress.h"
#include "proc/kernels/MorphCoeffs.h"
#include "signals/DblPictureSignal.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

struct TPictureSize {
    int Width;
    int Height;
};

// The size of one picture of the pair; 0 x 0 without one.
TPictureSize SizeOf(const DblPictureSignal& pair, bool first)
{
    const TBitmap* bitmap = pair.Picture(first);
    return bitmap ? TPictureSize{bitmap->Width(), bitmap->Height()} : TPictureSize{0, 0};
}

// The picture must exist; MorphPictures makes sure of it by refusing sizes of zero first.
void ReadPictureColumn(const DblPictureSignal& pair, bool first, Block& block, int x)
{
    ReadBitmapColumn(*pair.Picture(first), block, x);
}

// Column-major values, element 0 of a column at the bottom, scaled so that
// maximum becomes 255.
void DrawColumns(TBitmap& bitmap, const double* values, int W, int H, double maximum, TUnitProgress& progress)
{
    // Scan lines count from the top and values from the bottom, so row r maps to line H - 1 - r.
    std::vector<std::uint32_t*> rowOf(H);
    for (int r = 0; r < H; ++r)
        rowOf[r] = bitmap.ScanLine(H - 1 - r);
    for (int t = 0; t < W; ++t) {
        const double* column = values + static_cast<std::size_t>(t) * H;
        for (int r = 0; r < H; ++r) {
            // The brightest value is 255 even where the division rounds below it.
            const int v = column[r] >= maximum ? 255 : static_cast<int>(column[r] * 255.0 / maximum);
            // Negative values are drawn black. The multiplication copies the level into all three
            // colour bytes: 0x80 becomes 0x808080, under an opaque alpha.
            const std::uint32_t level = v > 0 ? static_cast<std::uint32_t>(v) : 0u;
            rowOf[r][t] = 0xFF000000u | level * 0x010101u;
        }
        progress.Step();
    }
    bitmap.Changed();
}

} // namespace

TOutcome MorphPictures(const DblPictureSignal& pair, PictureSignal& result, const TMorphSettings& settings,
                       const MorphCoeffs& curve, TProgress& progress)
{
    const TPictureSize one = SizeOf(pair, true);
    const TPictureSize two = SizeOf(pair, false);
    if (one.Width <= 0 || one.Height <= 0 || two.Width <= 0 || two.Height <= 0)
        return TOutcome::Refused("Empty data!");

    // The weight goes to the taller picture T; S is the other one.
    const bool tallIsFirst = !(one.Height < two.Height);
    // Equal heights count the first picture as the taller, so it takes the curve's weight.
    const TPictureSize tall = tallIsFirst ? one : two;
    const TPictureSize shorter = tallIsFirst ? two : one;
    const int W = std::max(one.Width, two.Width);
    const int H = tall.Height;
    const int Hmin = shorter.Height;

    Block A(H), B(H), C(Hmin);
    // The zeros matter after Esc: columns not reached are drawn black.
    std::vector<double> values(static_cast<std::size_t>(W) * H, 0.0);
    double maximum = 0.0;
    bool stopped = false;
    {
        // The inner scope ends this progress loop before the drawing loop starts its own.
        TUnitProgress units(progress, W);
        for (int i = 0; i < W; ++i) {
            units.Step();
            // Stretches the narrower picture sideways by repeating columns: with a width of 100
            // and W = 300, i = 299 reads column 99. The 64-bit product cannot overflow.
            ReadPictureColumn(pair, tallIsFirst, A, static_cast<int>(static_cast<std::int64_t>(tall.Width) * i / W));
            ReadPictureColumn(pair, !tallIsFirst, C,
                              static_cast<int>(static_cast<std::int64_t>(shorter.Width) * i / W));
            if (settings.interpolate) {
                C.StretchInto(B);
            } else {
                B.Fill(0.0);
                // Fills elements 0 to Hmin - 1, the bottom rows; those above stay at zero.
                B.Copy(C, 0, Hmin - 1);
            }
            // Runs from 0 at the left edge to 1 at the right; a single column takes 0 instead of
            // dividing by zero.
            const double offset = W > 1 ? static_cast<double>(i) / (W - 1) : 0.0;
            const double k = static_cast<float>(curve.ValueAt(offset));
            // A weighted mean: with k = 0.25, values 0.8 in A and 0.4 in B give 0.2 + 0.3 = 0.5.
            if (settings.style == msAdd) {
                A *= k;
                B *= 1.0 - k;
                A += B;
            } else if (settings.style == msMultiply) {
                // The product of powers is a weighted geometric mean, with the exponents adding up
                // to 1.
                A.RaiseToPower(k);
                B.RaiseToPower(1.0 - k);
                A *= B;
            }
            std::copy(A.Data(), A.Data() + H, values.begin() + static_cast<std::ptrdiff_t>(i) * H);
            const double columnMax = A.MinMax().dMax;
            if (columnMax > maximum)
                maximum = columnMax;
            // Polled after the column is stored, so the column in hand is kept.
            if ((stopped = units.EscapePressed()))
                break;
        }
    }

    // Also keeps DrawColumns from dividing by zero.
    if (maximum == 0.0)
        return TOutcome::Refused("Sorry: the result picture is pure black");
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSizeForOverwrite(W, H);
    {
        // Esc is not polled here, so DrawColumns writes every pixel of the new bitmap, even after
        // a stopped blend.
        TUnitProgress units(progress, W);
        DrawColumns(*bitmap, values.data(), W, H, maximum, units);
    }
    result.SetBitmapAndScales(std::move(bitmap), 1.0, 1.0);
    return stopped ? TOutcome::Stopped(true) : TOutcome::Produced();
}
