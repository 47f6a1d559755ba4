/*
 * Checks how a Block is saved to and loaded from its binary file, working on real files in a
 * scratch directory. Expected files are built byte by byte by BlockFileBytes, independently of the
 * writer, so the layout itself is pinned and a matching mistake in writer and reader cannot hide.
 * The reading tests feed such hand-made files to ReadFromFile and compare elements and header
 * fields. Together they separate three outcomes: a full read, a read padded with zeros, and a
 * refusal that leaves the block unchanged.
 */
#include "core/BlockFile.h"

#include "core/Block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

class BlockFileTest : public ::testing::Test {
protected:
    // The process id and test name make the directory unique, so tests running in parallel
    // processes do not overwrite each other's files.
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
            ("tonalux-core-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    // Writes over any earlier file of that name, which lets the loops below reuse one file name
    // for all their cases.
    std::string WriteBytes(const std::string& name, const Bytes& bytes) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to a reader.
        std::ofstream(PathOf(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return PathOf(name);
    }

    Bytes ReadBytes(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir_;
};

// Lowest byte first whatever the host's byte order; the cast to unsigned keeps the shift well
// defined for negative counts.
void AppendInt32(Bytes& b, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

void AppendDouble(Bytes& b, double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<unsigned char>(bits >> (8 * i)));
}

// A block file with the given header fields followed by the elements.
Bytes BlockFileBytes(std::int32_t count, std::int32_t headerSize, double step, const std::vector<double>& elements,
                     std::uint8_t domain = 0, std::uint8_t reserved = 0)
{
    // Offsets that follow: count at 4, header size at 8, start at 12, step at 20, domain at 28,
    // reserved at 29, then zero padding.
    Bytes b = {'B', 'L', 'O', 'W'};
    AppendInt32(b, count);
    AppendInt32(b, headerSize);
    AppendDouble(b, 0.0);
    AppendDouble(b, step);
    b.push_back(domain);
    b.push_back(reserved);
    // The clamp keeps the real header between 32 and 64 bytes while the field holds whatever was
    // asked: -8 still gives 32 bytes, and 1 << 30 gives 64 instead of a gigabyte.
    b.resize(std::clamp(headerSize, 32, 64), 0);
    for (double e : elements)
        AppendDouble(b, e);
    return b;
}

std::vector<double> Values(const Block& b)
{
    return std::vector<double>(b.Data(), b.Data() + b.GetSize());
}

} // namespace

TEST_F(BlockFileTest, WritesTheDocumentedBytes)
{
    Block b(3);
    b[0] = 1.5;
    b[1] = -2;
    b[2] = 0.25;
    b.m_dStep = 0.5;
    ASSERT_TRUE(b.WriteToFile(PathOf("curve.env")));
    // Comparing the whole file also pins the zero start, the domain byte 0 of a default block and
    // the zero padding.
    EXPECT_EQ(ReadBytes(PathOf("curve.env")), BlockFileBytes(3, 32, 0.5, {1.5, -2, 0.25}));

    Block spectrum(2);
    spectrum.m_dStart = -1.0;
    spectrum.m_eDomain = dmComp;
    spectrum.m_cReserved = 9;
    ASSERT_TRUE(spectrum.WriteToFile(PathOf("spectrum.env")));
    const Bytes bytes = ReadBytes(PathOf("spectrum.env"));
    // 32 header bytes plus two elements of 8 bytes.
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(bytes[28], 1);
    EXPECT_EQ(bytes[29], 9);
    EXPECT_EQ(bytes[19], 0xBF); // sign and exponent of -1.0

    // Writing does not create the folder; it reports failure through its result.
    EXPECT_FALSE(b.WriteToFile(PathOf("missing-folder/curve.env")));
}

TEST_F(BlockFileTest, ReadsAPartAndTheHeader)
{
    const std::string path = WriteBytes("curve.env", BlockFileBytes(3, 32, 0.5, {1.5, -2, 0.25}, dmComp, 4));
    Block b(10);
    b.m_bDoCheckRange = false;
    // The second argument is the first element to read, and -1 takes all from there on: elements 1
    // and 2 of 3. The block shrinks from 10 elements to 2, and the read turns the range check back
    // on.
    ASSERT_TRUE(b.ReadFromFile(path, 1, -1));
    EXPECT_EQ(Values(b), (std::vector<double>{-2, 0.25}));
    EXPECT_EQ(b.m_dStep, 0.5);
    EXPECT_EQ(b.m_eDomain, dmComp);
    EXPECT_EQ(b.m_cReserved, 4);
    EXPECT_TRUE(b.m_bDoCheckRange);

    ASSERT_TRUE(b.ReadFromFile(path));
    EXPECT_EQ(Values(b), (std::vector<double>{1.5, -2, 0.25}));

    // The third argument is a number of elements, not an end index: three are delivered although
    // only element 2 exists.
    ASSERT_TRUE(b.ReadFromFile(path, 2, 3)); // past the end reads as 0
    EXPECT_EQ(Values(b), (std::vector<double>{0.25, 0, 0}));

    BlockFileHeader header;
    ASSERT_TRUE(ReadBlockHeader(path, header));
    EXPECT_EQ(header.iSize, 3);
    EXPECT_EQ(header.iHeaderSize, 32);
    EXPECT_EQ(header.dStep, 0.5);
}

TEST_F(BlockFileTest, ElementsStartAtTheHeaderSizeOfTheFile)
{
    // Elements start at byte 40 here. A reader that assumed 32 would take the eight padding bytes
    // as the first element and return 0, 7.
    const std::string path = WriteBytes("wide.env", BlockFileBytes(2, 40, 1.0, {7, 8}));
    Block b;
    ASSERT_TRUE(b.ReadFromFile(path));
    EXPECT_EQ(Values(b), (std::vector<double>{7, 8}));
}

TEST_F(BlockFileTest, RoundTrip)
{
    Block b(5);
    // Values such as 0.1 and 1.0 / 3 have no exact binary form, so the exact comparisons below
    // hold only if every bit survives the trip.
    for (int i = 0; i < 5; ++i)
        b[i] = i * 0.1 - 0.3;
    b.m_dStart = 3.0;
    b.m_dStep = 1.0 / 3;
    b.m_eDomain = dmPower;
    ASSERT_TRUE(b.WriteToFile(PathOf("b.env")));
    Block c;
    ASSERT_TRUE(c.ReadFromFile(PathOf("b.env")));
    EXPECT_EQ(Values(c), Values(b));
    EXPECT_EQ(c.m_dStart, 3.0);
    EXPECT_EQ(c.m_dStep, 1.0 / 3);
    EXPECT_EQ(c.m_eDomain, dmPower);
}

TEST_F(BlockFileTest, BadFilesLeaveTheBlockAsItWas)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes foreign = BlockFileBytes(2, 32, 1.0, {1, 2});
    foreign[0] = 'R';
    Bytes shortHeader = BlockFileBytes(0, 32, 1.0, {});
    // One byte less than the smallest header.
    shortHeader.resize(31);
    // Each file has one defect. A declared count of 0 is refused here, whereas a positive count
    // with no data behind it is accepted by the next test.
    const Case cases[] = {
        {"foreign magic", foreign},
        {"header cut short", shortHeader},
        {"no elements", BlockFileBytes(0, 32, 1.0, {})},
        {"negative count", BlockFileBytes(-5, 32, 1.0, {1})},
        {"negative header size", BlockFileBytes(1, -8, 1.0, {1})},
        {"not-a-number element", BlockFileBytes(2, 32, 1.0, {1, nan})},
        {"infinite step", BlockFileBytes(1, 32, std::numeric_limits<double>::infinity(), {1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with recognisable contents and a step other than the default, so a read that
        // changed the block before failing would show.
        Block b(1);
        b[0] = 42;
        b.m_dStep = 2.0;
        EXPECT_FALSE(b.ReadFromFile(WriteBytes("bad.env", c.bytes)));
        EXPECT_EQ(Values(b), std::vector<double>{42});
        EXPECT_EQ(b.m_dStep, 2.0);
    }
    Block b;
    EXPECT_FALSE(b.ReadFromFile(PathOf("does-not-exist.env")));
    // The file itself is valid; the request for 0 elements is what gets refused.
    EXPECT_FALSE(b.ReadFromFile(WriteBytes("ok.env", BlockFileBytes(1, 32, 1, {1})), 0, 0));
    BlockFileHeader header;
    EXPECT_FALSE(ReadBlockHeader(PathOf("does-not-exist.env"), header));
}

TEST_F(BlockFileTest, ElementsTheFileLacksReadAsZero)
{
    Bytes cut = BlockFileBytes(5, 32, 1.0, {1, 2, 3});
    // 56 bytes become 53, leaving 5 of the third element's 8 bytes. That element must read as 0,
    // not as a number made of partial bytes.
    cut.resize(cut.size() - 3); // the third element cut short
    const struct {
        const char* name;
        Bytes bytes;
        std::vector<double> values;
    } cases[] = {
        {"count beyond the elements", BlockFileBytes(5, 32, 1.0, {1, 2, 3}), {1, 2, 3, 0, 0}},
        {"last element cut short", cut, {1, 2, 0, 0, 0}},
        {"no element at all", BlockFileBytes(2, 32, 1.0, {}), {0, 0}},
        {"header size beyond the file", BlockFileBytes(1, 1 << 30, 1.0, {}), {0}},
        {"count of the file", BlockFileBytes(2, 32, 1.0, {1, 2, 3}), {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Block b;
        ASSERT_TRUE(b.ReadFromFile(WriteBytes("short.env", c.bytes)));
        EXPECT_EQ(Values(b), c.values);
    }
    Block b;
    // With -1 the length comes from the declared count, 5 - 2 = 3, not from the single element
    // still present.
    ASSERT_TRUE(b.ReadFromFile(WriteBytes("short.env", BlockFileBytes(5, 32, 1.0, {1, 2, 3})), 2, -1));
    EXPECT_EQ(Values(b), (std::vector<double>{3, 0, 0}));
}

TEST_F(BlockFileTest, ACountFarBeyondTheFileIsRefused)
{
    Block b(1);
    b[0] = 42;
    // The limit applies to the missing elements, not to the count. With three present, a count of
    // lacking + 4 misses one too many and is refused, while lacking + 3 is just accepted.
    const auto lacking = static_cast<std::int32_t>(kMaxMissingBlockElements);
    EXPECT_FALSE(b.ReadFromFile(WriteBytes("huge.env", BlockFileBytes(0x7fffffff, 32, 1.0, {1, 2, 3}))));
    EXPECT_FALSE(b.ReadFromFile(WriteBytes("huge.env", BlockFileBytes(lacking + 4, 32, 1.0, {1, 2, 3}))));
    EXPECT_EQ(Values(b), std::vector<double>{42});
    ASSERT_TRUE(b.ReadFromFile(WriteBytes("huge.env", BlockFileBytes(lacking + 3, 32, 1.0, {1, 2, 3}))));
    EXPECT_EQ(b.GetSize(), lacking + 3);
    EXPECT_EQ(b[2], 3);
    EXPECT_EQ(b[lacking + 2], 0);
}
