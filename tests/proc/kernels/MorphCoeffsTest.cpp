/*
 * Checks how MorphCoeffs reads values between its points and how it loads and saves a curve as a
 * block file. Loading scales the file's values to the range 0 to 1, fits them to the curve's own
 * number of points and reports one change; a file that cannot be used leaves the curve alone and
 * reports nothing. The file tests write their input through Block in a temporary folder, then
 * compare the curve point by point. Saving is tested both by loading the file back and by blocking
 * the target path.
 */
#include "proc/ProcFixture.h"

#include "support/BlockValues.h"
#include "support/TempFolder.h"
#include "proc/kernels/MorphCoeffs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace {

class MorphCoeffsTest : public ProcTest {
protected:
    std::vector<double> Values(const MorphCoeffs& curve) const
    {
        return std::vector<double>(curve.Data(), curve.Data() + curve.GetSize());
    }

    // A curve that counts the changes it reports.
    struct TWatchedCurve {
        TWatchedCurve(int n, double initial) : curve(n, initial)
        {
            // The callback holds this object's address, so a watched curve must stay where it was
            // built; a copy would go on counting in the original.
            curve.SetOnChange([this] { ++changes; });
        }
        MorphCoeffs curve;
        int changes = 0;
    };
};

TEST_F(MorphCoeffsTest, ValueAtInterpolatesAndClampsTheOffset)
{
    MorphCoeffs curve(11, 0.0);
    curve[1] = 1.0;
    curve[10] = 0.25;
    // Eleven points stand 0.1 apart, so 0.05 lies halfway between 0.0 at point 0 and 1.0 at point
    // 1.
    EXPECT_DOUBLE_EQ(curve.ValueAt(0.05), 0.5);
    EXPECT_DOUBLE_EQ(curve.ValueAt(1.0), 0.25);
    EXPECT_DOUBLE_EQ(curve.ValueAt(7.0), 0.25);
    EXPECT_DOUBLE_EQ(curve.ValueAt(-3.0), 0.0);
    // NaN fails every ordered comparison, so a plain clamp can let it through; here it must end at
    // the first point.
    EXPECT_DOUBLE_EQ(curve.ValueAt(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_DOUBLE_EQ(curve.ValueAt(0.1), 1.0);
}

class CurveFileTest : public MorphCoeffsTest {
protected:
    std::string WriteCurve(const std::vector<double>& values, TDomain domain = dmTime)
    {
        Block block = MakeBlock(values);
        block.m_eDomain = domain;
        // The counter gives each curve its own name, so one test can keep several files side by
        // side.
        const std::string path = folder.Path("curve" + std::to_string(++files) + ".env");
        EXPECT_TRUE(block.WriteToFile(path));
        return path;
    }

    TempFolder folder;
    int files = 0;
};

TEST_F(CurveFileTest, ShortFileIsSpreadAndItsZerosAreGaps)
{
    TWatchedCurve watched(11, 0.5);
    watched.curve.LoadFromFile(WriteCurve({0, 1, 0, 1, 0}));
    // The two ones land on points 2 and 6. The zero between them is a gap and is bridged, while
    // the points before the first one and after the last one stay 0.
    EXPECT_EQ(Values(watched.curve), (std::vector<double>{0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(watched.changes, 1);
}

TEST_F(CurveFileTest, ValuesAFileLacksAreZeros)
{
    // The header claims ten values; the five missing ones are 0.0, the minimum.
    const std::string path = WriteCurve({2, 4, 6, 8, 10});
    // Opening for both reading and writing keeps the content; only the byte at offset 4 changes,
    // turning the count from 5 to 10.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(4);
    file.put(10);
    file.close();
    MorphCoeffs curve(11, 0.5);
    curve.LoadFromFile(path);
    // The added zeros pull the minimum down from 2 to 0, so the first value becomes 2 / 10 = 0.2
    // where it would otherwise have been 0.
    const std::vector<double> expected{0.2, 0.4, 0.6, 0.8, 1, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 11; ++k)
        EXPECT_NEAR(curve[k], expected[k], 1e-15) << k;
}

TEST_F(CurveFileTest, LongFileIsRescaledAndDecimated)
{
    std::vector<double> values(200);
    for (int i = 0; i < 200; ++i)
        values[i] = 10.0 + 2.0 * i; // 10 .. 408
    MorphCoeffs curve(100, 1.0);
    curve.LoadFromFile(WriteCurve(values, dmPower));
    // Every second value is taken, after scaling by the range of the whole file, 408 - 10 = 398.
    // Point 1 is (14 - 10) / 398, and the last point uses 406, so the curve ends just below 1.
    for (int k = 0; k < 100; ++k)
        EXPECT_NEAR(curve[k], (values[2 * k] - 10.0) / 398.0, 1e-15) << k;
}

TEST_F(CurveFileTest, FilesWithoutAUsableRangeChangeNothing)
{
    const std::string notABlock = folder.Path("text.env");
    TempFolder::Write(notABlock, "not a block file");
    // The block files fail by their range: equal values give 0, -1e308 to 1e308 overflows to
    // infinity, infinity has no finite range, and 1e-320 is so small that its reciprocal
    // overflows.
    const std::string paths[] = {
        notABlock,
        folder.Path("missing.env"),
        WriteCurve({0.3, 0.3, 0.3}),
        WriteCurve({-1e308, 1e308}),
        WriteCurve({0.0, std::numeric_limits<double>::infinity()}),
        WriteCurve({0.0, 1e-320}),
    };
    for (const std::string& path : paths) {
        TWatchedCurve watched(11, 0.5);
        // Writing through the index reports no change, as the count of 0 below relies on. The odd
        // first value would reveal a partly overwritten curve.
        watched.curve[0] = 1.0;
        watched.curve.LoadFromFile(path);
        EXPECT_EQ(Values(watched.curve), (std::vector<double>{1, .5, .5, .5, .5, .5, .5, .5, .5, .5, .5})) << path;
        EXPECT_EQ(watched.changes, 0) << path;
    }
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(CurveFileTest, SavedCurveLoadsBackAsItWas)
{
    MorphCoeffs curve(11, 0.0);
    // The values already span 0 to 1, so the scaling done on loading leaves them as they are.
    for (int k = 0; k < 11; ++k)
        curve[k] = k / 10.0;
    const std::string path = folder.Path("saved.env");
    ASSERT_TRUE(curve.SaveToFile(path));
    MorphCoeffs loaded(11, 0.5);
    loaded.LoadFromFile(path);
    for (int k = 0; k < 11; ++k)
        EXPECT_NEAR(loaded[k], k / 10.0, 1e-15);
    Block file;
    ASSERT_TRUE(file.ReadFromFile(path));
    EXPECT_EQ(file.GetSize(), 11);
    EXPECT_EQ(file.m_dStart, 0.0);
    EXPECT_EQ(file.m_dStep, 1.0);
}

TEST_F(CurveFileTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
    MorphCoeffs curve(11, 0.5);
    const std::string missing = folder.Path("no-folder/curve.env");
    EXPECT_FALSE(curve.SaveToFile(missing));
    EXPECT_EQ(LastMessage(), "Error: Can not create " + missing);

    // A folder in the way of the file stays as it is.
    const std::string folderInTheWay = folder.Path("taken.env");
    ASSERT_EQ(mkdir(folderInTheWay.c_str(), 0755), 0);
    EXPECT_FALSE(curve.SaveToFile(folderInTheWay));
    EXPECT_EQ(LastMessage(), "Error: Can not create " + folderInTheWay);
    struct stat info {};
    ASSERT_EQ(stat(folderInTheWay.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));

    const std::string old = WriteCurve({1, 2, 3});
    const std::string before = TempFolder::Read(old);
    // Without write permission on the folder no new file can be created in it. Until it is
    // restored below, only EXPECT checks are used, as a failing ASSERT would leave the folder
    // locked.
    ASSERT_EQ(chmod(folder.Path("").c_str(), 0555), 0);
    if (access(folder.Path("").c_str(), W_OK) != 0) { // not when permissions do not bind (root)
        EXPECT_FALSE(curve.SaveToFile(old));
        EXPECT_EQ(LastMessage(), "Error: Can not create " + old);
        EXPECT_EQ(TempFolder::Read(old), before);
    }
    chmod(folder.Path("").c_str(), 0755);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path("")))
        left.push_back(entry.path().filename().string());
    // The two entries are the folder taken.env and the curve file written above.
    EXPECT_EQ(left.size(), 2u) << "no temporary file is left behind";
}

} // namespace
