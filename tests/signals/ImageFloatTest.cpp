/*
 * Checks TImageFloat, a grid of float pixels, on small images whose values can be worked out by
 * hand. Pixels come from a bitmap or are set one at a time, are scaled or lowered, and go back to
 * a bitmap as greys or out to a Block as a column or row. The edge cases are black and empty
 * images and blocks whose length differs from the image's.
 */
#include "SignalsTest.h"
#include "core/Block.h"
#include "signals/TImageFloat.h"
#include "toolkit/Bitmap.h"

namespace {

class ImageFloatTest : public SignalsTest {};

TEST_F(ImageFloatTest, WhitePixelsNormaliseToOneAndWriteBackWhite)
{
    TBitmap white(2, 1);
    TImageFloat image(white);
    EXPECT_EQ(image.GetWidth(), 2);
    EXPECT_EQ(image.GetHeight(), 1);
    EXPECT_EQ(image.GetCount(), 2);
    // White is 255 / 256 = 0.99609375, just below 1, until Normalize raises it.
    EXPECT_FLOAT_EQ(image.At(0, 0), 0.99609375f);
    EXPECT_FLOAT_EQ(image.At(1, 0), 0.99609375f);
    image.Normalize();
    EXPECT_FLOAT_EQ(image.At(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(image.At(1, 0), 1.0f);
    TBitmap out(2, 1);
    // Black is put in first, so that the white found afterwards must come from ToBitmap.
    out.ScanLine(0)[0] = 0xFF000000u;
    image.ToBitmap(out);
    EXPECT_EQ(out.ScanLine(0)[0], 0xFFFFFFFFu);
    EXPECT_EQ(out.ScanLine(0)[1], 0xFFFFFFFFu);
}

TEST_F(ImageFloatTest, LevelsAndGreysOfSingleValues)
{
    TImageFloat image;
    image.SetSize(4, 1);
    image.At(0, 0) = 0.25f;
    image.At(1, 0) = 0.75f;
    image.At(2, 0) = 0.5f;
    image.At(3, 0) = 256.0f / 255.0f;
    // The copy is taken before the subtraction and must keep its own values.
    TImageFloat copy(image);
    // Level 128 takes off 0.5: 0.75 becomes 0.25, while 0.25 would fall below zero and stops at 0.
    image.SubtractLevel(128);
    EXPECT_FLOAT_EQ(image.At(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(image.At(1, 0), 0.25f);
    EXPECT_FLOAT_EQ(copy.At(0, 0), 0.25f);

    // Grey = trunc(v * 255) in its lowest 8 bits: above 1.0 wraps.
    TBitmap out(4, 1);
    copy.ToBitmap(out);
    // 0.25 * 255 = 63.75 gives 0x3F and 0.5 * 255 = 127.5 gives 0x7F. The last value gives 256,
    // whose lowest 8 bits are 0, so it turns black.
    EXPECT_EQ(out.ScanLine(0)[0], 0xFF3F3F3Fu);
    EXPECT_EQ(out.ScanLine(0)[2], 0xFF7F7F7Fu);
    EXPECT_EQ(out.ScanLine(0)[3], 0xFF000000u);

    TImageFloat black;
    black.SetSize(2, 2);
    // The largest value is 0 here, so there is nothing to scale by and the pixels must stay 0.
    black.Normalize();
    EXPECT_EQ(black.At(1, 1), 0.0f);
}

TEST_F(ImageFloatTest, ColumnsFromTheBottomRowsFromTheLeft)
{
    TImageFloat image;
    image.SetSize(2, 3);
    // Each value tells its place: 21 is row 2, column 1.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            image.At(x, y) = static_cast<float>(10 * y + x);
    Block column(5);
    column.Fill(9.0);
    float first[5] = {7, 7, 7, 7, 7};
    float second[5] = {7, 7, 7, 7, 7};
    // Three rows fill a block of five; the rest of the block is set to 0 over the old 9s. The two
    // float arrays are zeroed only for the three values read, so their 7s remain behind them.
    EXPECT_EQ(image.ReadColumn(column, 1, first, second), 3);
    EXPECT_EQ(std::vector<double>(column.Data(), column.Data() + 5), (std::vector<double>{21, 11, 1, 0, 0}));
    EXPECT_EQ(std::vector<float>(first, first + 5), (std::vector<float>{0, 0, 0, 7, 7}));
    EXPECT_EQ(second[2], 0.0f);

    // A block too short for the column gets the upper rows: row 1 gives 10, then row 0 gives 0.
    // The 20 of the bottom row is left out.
    Block shorter(2);
    EXPECT_EQ(image.ReadColumn(shorter, 0), 2);
    EXPECT_EQ(shorter[0], 10.0);
    EXPECT_EQ(shorter[1], 0.0);

    Block row(3);
    EXPECT_EQ(image.ReadRow(row, 2), 2);
    EXPECT_EQ(std::vector<double>(row.Data(), row.Data() + 3), (std::vector<double>{20, 21, 0}));
}

TEST_F(ImageFloatTest, AnEmptySizeHoldsNothing)
{
    TImageFloat image;
    // A width of 0 makes the height 0 as well, and the calls below must cope with no pixels.
    image.SetSize(0, 5);
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.GetHeight(), 0);
    EXPECT_EQ(image.GetCount(), 0);
    image.Normalize();
    image.SubtractLevel(3);
    TBitmap out(1, 1);
    image.ToBitmap(out);
    // With nothing to draw, the new bitmap keeps its white pixel.
    EXPECT_EQ(out.ScanLine(0)[0], 0xFFFFFFFFu);
}

} // namespace
