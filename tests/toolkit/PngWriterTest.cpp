// PNG files read back by libpng: every pixel, the colour type, and the same
// bytes for any number of threads.
#include "core/ThreadPool.h"
#include "toolkit/PngWriter.h"
#include <gtest/gtest.h>
#include <png.h>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {

// Writes generated pictures with WritePng and reads them back with libpng, so the writer is
// checked by a decoder that shares none of its code. Picture builds the image, and
// DecodeWithLibpng returns the size, colour type and pixels in the same 32-bit layout the image
// uses, which lets the two be compared word for word. Another test compares the raw bytes of files
// written with different thread counts. The fixture gives each test a file name of its own and
// afterwards deletes the file and resets the thread count.
struct TDecoded {
    int width = 0, height = 0, colourType = -1;
    std::vector<std::uint32_t> pixels; // 0xFFRRGGBB
};

TDecoded DecodeWithLibpng(const std::string& path)
{
    TDecoded out;
    FILE* file = std::fopen(path.c_str(), "rb");
    // An unreadable file gives the defaults, size 0 and colour type -1, which match no test case.
    if (!file)
        return out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so it must be set before the first
    // read. The branch frees libpng's structures, closes the file and returns an empty result
    // instead of a half-read picture.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return TDecoded{};
    }
    png_init_io(png, file);
    png_read_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.colourType = png_get_color_type(png, info);
    // No conversion is requested from libpng, so rows arrive as the file stores them: one byte a
    // pixel for grey, three for colour.
    const int channels = png_get_channels(png, info);
    std::vector<unsigned char> row(png_get_rowbytes(png, info));
    for (int y = 0; y < out.height; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (int x = 0; x < out.width; ++x) {
            const unsigned char* p = row.data() + x * channels;
            // A grey sample is used for all three colours: 0x40 becomes 0xFF404040, just as a grey
            // pixel looks in the source image.
            const std::uint32_t r = p[0], g = channels == 3 ? p[1] : p[0], b = channels == 3 ? p[2] : p[0];
            out.pixels.push_back(0xFF000000u | r << 16 | g << 8 | b);
        }
    }
    // Reads on to the end of the file, so one cut off after its last row still ends in the error
    // branch.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return out;
}

std::vector<char> Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The empty braces make the end-of-stream iterator. This kind of iterator reads raw characters
    // and skips no white space.
    return {std::istreambuf_iterator<char>(in), {}};
}

// A spectrogram-like picture: smooth ramps with noise, grey or tinted.
QImage Picture(int width, int height, bool grey)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed makes the noise repeatable: the same size and tint always give the same
    // picture.
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            // The ramp wraps at 256 and the noise changes only its low four bits, so the level
            // stays within 0 to 255. At x = 10, y = 2 the ramp is 76 (0x4C), and noise of 5 makes
            // it 0x49.
            const std::uint32_t level = ((x * 7 + y * 3) & 0xFF) ^ ((seed >> 16) & 0x0F);
            // The blue has to differ from the level for a pixel to show colour. The first pixel
            // has level 12 and blue 60, so even the 1 x 1 tinted picture is not grey.
            const std::uint32_t blue = grey ? level : (level * 5) & 0xFF;
            row[x] = 0xFF000000u | level << 16 | level << 8 | blue;
        }
    }
    return image;
}

class PngWriterTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The count outlives the test that set it, so it is put back for the next one. Removing a
        // file that was never written is no error.
        SetThreadCount(0);
        std::filesystem::remove(m_path);
    }
    // ctest runs the tests of this file in parallel processes.
    const std::string m_path =
        (std::filesystem::temp_directory_path() /
         ("tonalux_png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
          std::to_string(getpid()) + ".png"))
            .string();
};

struct TCase {
    int width, height;
    bool grey;
};

TEST_F(PngWriterTest, EveryPixelReadsBackWithTheSmallestColourType)
{
    // One pixel; one band; a width whose rows fill bands unevenly; many bands.
    for (const TCase c : {TCase{1, 1, true}, TCase{1, 1, false}, TCase{37, 5, true}, TCase{301, 613, false},
                          TCase{5000, 700, true}, TCase{1, 3000, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (c.grey ? " grey" : " colour"));
        const QImage image = Picture(c.width, c.height, c.grey);
        ASSERT_TRUE(WritePng(image, m_path));
        const TDecoded decoded = DecodeWithLibpng(m_path);
        ASSERT_EQ(decoded.width, c.width);
        ASSERT_EQ(decoded.height, c.height);
        // The source image is RGB32 in every case, so the grey type can come only from looking at
        // the pixels.
        EXPECT_EQ(decoded.colourType, c.grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB);
        std::vector<std::uint32_t> expected;
        for (int y = 0; y < c.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            expected.insert(expected.end(), row, row + c.width);
        }
        EXPECT_EQ(decoded.pixels, expected);
    }
}

TEST_F(PngWriterTest, TheFileIsTheSameForAnyNumberOfThreads)
{
    const QImage image = Picture(3000, 900, true);
    std::vector<char> first;
    for (int threads : {1, 2, 7}) {
        SetThreadCount(threads);
        ASSERT_TRUE(WritePng(image, m_path));
        // The file from the single-threaded round becomes the reference, and those from 2 and 7
        // threads must match it byte for byte.
        if (first.empty())
            first = Bytes(m_path);
        else
            EXPECT_EQ(Bytes(m_path), first) << threads << " threads";
    }
}

TEST_F(PngWriterTest, AFolderThatIsNotThereIsAFailure)
{
    EXPECT_FALSE(WritePng(Picture(4, 4, true), "/nonexistent-folder/x.png"));
}

} // namespace
