/*
 * Gives the musical and envelope tests control sets and a window of their own, and turns small
 * tables of greys into pictures and back. The members hide those of the same names in ProcTest, so
 * Inputs, which belongs to the base, still hands out the base's sets and window.
 */
#include "proc/SynthesisFixture.h"

#include "signals/DblPictureSignal.h"
#include "toolkit/Bitmap.h"

void SynthesisTest::SetUp()
{
    // The base goes first, because it installs the platform before any control is described.
    ProcTest::SetUp();
    musical.DescribeMusicalControls(&musicalTab);
    envelopes.DescribeEnvelopeControls(&envelopesTab);
    invEnvelopes.DescribeInvEnvelopeControls(&invEnvelopesTab);
}

namespace {

std::unique_ptr<TBitmap> GreyBitmap(const std::vector<std::vector<int>>& rows)
{
    auto bitmap = std::make_unique<TBitmap>();
    // The first row sets the width, so there must be at least one row and no later row may be
    // longer.
    bitmap->SetSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            // A grey of 128 becomes 0xFF808080; a value above 255 would spill into the
            // neighbouring channel.
            const std::uint32_t g = static_cast<std::uint32_t>(rows[y][x]);
            bitmap->ScanLine(static_cast<int>(y))[x] = 0xFF000000u | g << 16 | g << 8 | g;
        }
    return bitmap;
}

} // namespace

std::unique_ptr<DblPictureSignal> MakeGreyPair(const std::vector<std::vector<int>>& first,
                                               const std::vector<std::vector<int>>& second)
{
    auto pair = std::make_unique<DblPictureSignal>(nullptr, nullptr);
    if (!second.empty()) {
        // The selection lives for this block alone, so the first picture is set below without it.
        const TPictureSelection frequencyPage(*pair, false);
        pair->SetBitmapAndScales(GreyBitmap(second), 1.0, 1.0);
    }
    if (!first.empty())
        pair->SetBitmapAndScales(GreyBitmap(first), 1.0, 1.0);
    return pair;
}

std::vector<std::vector<int>> GreysOf(PictureSignal& picture)
{
    TBitmap* bitmap = picture.GetBitmap();
    std::vector<std::vector<int>> rows(bitmap->Height(), std::vector<int>(bitmap->Width()));
    for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < bitmap->Width(); ++x)
            rows[y][x] = static_cast<int>(bitmap->ScanLine(y)[x] & 0xFF);
    // Just the lowest byte of each pixel was read, which is the grey level as long as the three
    // channels are equal.
    return rows;
}
