// The picture effects from the command line: the filter's page, the curves
// from block files, and the two pictures of "Morphing".
#include "CliFixture.h"

#include "core/Block.h"

namespace {

// A block file of these values.
std::string CurveFile(const std::string& path, const std::vector<double>& values)
{
    // The block is sized from the values before they are copied into it. A failed write marks the
    // test as failed but still returns the path, so the run that uses the curve goes on and
    // reports as well.
    Block block(static_cast<int>(values.size()));
    std::copy(values.begin(), values.end(), block.Data());
    EXPECT_TRUE(block.WriteToFile(path));
    return path;
}

// The pictures read here are grey, with equal red, green and blue, so one component is enough.
int GreyAt(const QImage& image, int x, int y)
{
    return qBlue(image.pixel(x, y));
}

} // namespace

TEST_F(CliTest, FilterPageIsChosenByCaptionOrIndex)
{
    const TCliResult listed = Run({"--list-controls", "Filters", "--set", "FiltersPageControl=Median"});
    ASSERT_EQ(listed.Status, 0) << listed.Err;
    EXPECT_NE(listed.Out.find("FiltersPageControl\tTPageControl\tMedian\tSmooth | Median | Echo | Profile\n"),
              std::string::npos)
        << listed.Out;

    // A white row 3 pixels wide: a 3 x 3 median keeps its middle, a smoothing rise keeps all of it.
    const std::string row = Bmp("row.bmp", 3, 5, 2);
    // The window of 3 x 3 covers 9 pixels, and around the middle of the row only 3 of them are
    // white. The fifth in order is therefore black and the row disappears.
    const TCliResult median = Run({"--tab", "Filters", "--set", "FiltersPageControl=Median", "--set",
                                   "FiltMedianXEdit=3", "--set", "FiltMedianYEdit=3", row, "--out", Path("m.bmp")});
    ASSERT_EQ(median.Status, 0) << median.Err;
    const QImage m = Picture(Path("m.bmp"));
    EXPECT_EQ(GreyAt(m, 0, 2), 0);
    EXPECT_EQ(GreyAt(m, 1, 2), 0) << "a single row is no majority of 3 x 3";

    const TCliResult smooth = Run({"--tab", "Filters", "--set", "FiltersPageControl=#0", "--set", "FrontSmoothEdit1=0",
                                   "--set", "FrontSmoothEdit2=0", row, "--out", Path("s.bmp")});
    ASSERT_EQ(smooth.Status, 0) << smooth.Err;
    const QImage s = Picture(Path("s.bmp"));
    // With both smoothing values at 0 the row stays at full strength from its first pixel to its
    // last. White comes out of the filter as 254, not 255.
    EXPECT_EQ(GreyAt(s, 0, 2), 254);
    EXPECT_EQ(GreyAt(s, 2, 2), 254);

    const TCliResult refused =
        Run({"--tab", "Filters", "--set", "FiltersPageControl=Blur", row, "--out", Path("x.bmp")});
    // An unknown page is a mistake in the command line, so it exits with 2, while a conversion
    // that fails exits with 1.
    EXPECT_EQ(refused.Status, 2);
    EXPECT_NE(refused.Err.find("\"Blur\" is not a value for FiltersPageControl"), std::string::npos) << refused.Err;
    EXPECT_FALSE(std::filesystem::exists(Path("x.bmp")));
}

TEST_F(CliTest, CurvesComeFromBlockFiles)
{
    // A ramp from 0 on the left to 1 on the right along time.
    std::vector<double> ramp(100);
    // The values run from 5 to 104, not from 0 to 1. The curve is scaled by its own lowest and
    // highest value: 5 acts as 0 and blackens the first column, 104 acts as 1 and keeps the last
    // one white.
    for (int k = 0; k < 100; ++k)
        ramp[k] = 5.0 + k;
    const std::string curve = CurveFile(Path("ramp.env"), ramp);
    const std::string white = Bmp("white.bmp", 10, 1, 0);
    const TCliResult profile = Run({"--tab", "Filters", "--set", "FiltersPageControl=Profile", "--curve",
                                    "ProfileCurve=" + curve, white, "--out", Path("p.bmp")});
    ASSERT_EQ(profile.Status, 0) << profile.Err;
    const QImage p = Picture(Path("p.bmp"));
    EXPECT_EQ(GreyAt(p, 0, 0), 0);
    EXPECT_EQ(GreyAt(p, 9, 0), 254);

    // Morphing with the curve at 1 everywhere but its end: Image 1, then Image 2 at the last column.
    std::vector<double> falling(11, 1.0);
    falling[10] = 0.0;
    // The order of the sources decides which is Image 1. The white row is row 0 in the first and
    // row 2 in the second, so each column shows by its white pixel which image it came from.
    const TCliResult morph = Run({"--tab", "Morphing", "--curve", "MorphCurve=" + CurveFile(Path("m.env"), falling),
                                  Bmp("one.bmp", 4, 3, 0), Bmp("two.bmp", 4, 3, 2), "--out", Path("morph.bmp")});
    ASSERT_EQ(morph.Status, 0) << morph.Err;
    const QImage hybrid = Picture(Path("morph.bmp"));
    EXPECT_EQ(GreyAt(hybrid, 0, 0), 255);
    EXPECT_EQ(GreyAt(hybrid, 0, 2), 0);
    // The 11 points of the curve are spread over 4 columns, so its last point, 0, falls on column
    // 3 and turns that column over to Image 2.
    EXPECT_EQ(GreyAt(hybrid, 3, 0), 0);
    EXPECT_EQ(GreyAt(hybrid, 3, 2), 255);

    const TCliResult unknown = Run({"--tab", "Filters", "--curve", "Envelope=" + curve, white, "--out", Path("u.bmp")});
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_NE(unknown.Err.find("unknown curve \"Envelope\""), std::string::npos) << unknown.Err;
    const TCliResult missing =
        Run({"--tab", "Filters", "--curve", "ProfileCurve=" + Path("none.env"), white, "--out", Path("u.bmp")});
    // The curve name is right this time and only its file is missing, so the status is 1, not the
    // 2 of a wrong name.
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("cannot read the curve file " + Path("none.env")), std::string::npos) << missing.Err;
    EXPECT_FALSE(std::filesystem::exists(Path("u.bmp")));
}
