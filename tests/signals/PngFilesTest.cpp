// PNG pictures through the decoder module: every filter of the rows, grey and
// colour, written by libpng, the program's own PNG files read back, and
// streams cut into chunks as the program cuts them but not all alike.
#include "SignalsTest.h"
#include "signals/PictureSignal.h"
#include "signals/TJpegLoader.h"
#include "toolkit/Bitmap.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

using Pixels = std::vector<std::uint32_t>;

// Ramps with noise: every filter has work on them.
Pixels Pattern(int width, int height, bool grey)
{
    // The fixed seed gives the same picture at each run, so a failure can be repeated. Pixels are
    // pushed row by row from the top, which is the order that PixelsOf reads them back in.
    Pixels pixels;
    std::uint32_t seed = 99;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps at 32 bits, which is the modulus this generator needs.
            seed = seed * 1103515245u + 12345u;
            // The ramp climbs 5 a column and 11 a row and wraps at 256; the noise flips only the
            // low three bits. At x = 2, y = 1 the ramp is 21, so the level lies between 16 and 23.
            const std::uint32_t level = ((x * 5 + y * 11) & 0xFF) ^ ((seed >> 20) & 0x07);
            // In colour the green follows the level at three times its slope, wrapping too: a
            // level of 100 gives 317, kept as 61. In grey all three channels are equal.
            const std::uint32_t green = grey ? level : (level * 3 + 17) & 0xFF;
            const std::uint32_t blue = grey ? level : (seed >> 8) & 0xFF;
            // Alpha is always full, since the loaded bitmap is compared whole, top byte included.
            pixels.push_back(0xFF000000u | level << 16 | green << 8 | blue);
        }
    return pixels;
}

// Written by libpng with one filter for every row (PNG_FILTER_*), or interlaced.
void WriteWithLibpng(const std::string& path, const Pixels& pixels, int width, int height, bool grey, int filter,
                     bool interlaced)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    // A fatal check leaves this function only, not the test that called it.
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The filter is a mask. A single PNG_FILTER_* bit holds for each row, while PNG_ALL_FILTERS
    // lets libpng choose row by row. It has to be set before the rows are written.
    png_set_filter(png, 0, filter);
    png_write_info(png, info);
    // Seven passes for Adam7, one otherwise. Every pass is given all the rows in full; libpng
    // picks out the pixels that belong to the pass.
    const int passes = png_set_interlace_handling(png);
    const int channels = grey ? 1 : 3;
    std::vector<png_byte> row(static_cast<std::size_t>(width * channels));
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
                png_byte* out = row.data() + x * channels;
                // The red byte doubles as the grey sample, because Pattern makes the three
                // channels equal for grey.
                out[0] = static_cast<png_byte>(p >> 16);
                if (!grey) {
                    out[1] = static_cast<png_byte>(p >> 8);
                    out[2] = static_cast<png_byte>(p);
                }
            }
            png_write_row(png, row.data());
        }
    // Finishes the compressed data and writes the end chunk, so it must come before the struct is
    // destroyed. libpng does not close a FILE it was handed, hence the fclose last.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// Gives no pixels at all when the signal holds no bitmap, so a failed load shows up as a mismatch
// rather than a crash.
Pixels PixelsOf(PictureSignal& picture)
{
    Pixels pixels;
    TBitmap* bitmap = picture.GetBitmap();
    for (int y = 0; bitmap && y < bitmap->Height(); ++y)
        pixels.insert(pixels.end(), bitmap->ScanLine(y), bitmap->ScanLine(y) + bitmap->Width());
    return pixels;
}

// Each test runs with the decoder library loaded. It is loaded after the base set-up and freed
// before the base tear-down, so it lives wholly within the base fixture's span.
class PngFilesTest : public SignalsTest {
protected:
    void SetUp() override
    {
        SignalsTest::SetUp();
        LoadJpegLibrary();
    }
    void TearDown() override
    {
        FreeJpegLibrary();
        SignalsTest::TearDown();
    }
};

// Twelve round trips, six ways of writing in grey and in colour. At 37 by 9 neither side is a
// multiple of 8, so the interlaced passes also end in incomplete 8 by 8 blocks.
TEST_F(PngFilesTest, EveryFilterOfGreyAndColourRowsLoadsExactly)
{
    // Stops here when the module is not there, instead of reporting every picture as wrong.
    ASSERT_TRUE(IsJpegAvailable());
    const struct {
        const char* name;
        int filter;
        bool interlaced;
    } filters[] = {{"none", PNG_FILTER_NONE, false},   {"sub", PNG_FILTER_SUB, false},
                   {"up", PNG_FILTER_UP, false},       {"average", PNG_FILTER_AVG, false},
                   {"paeth", PNG_FILTER_PAETH, false}, {"interlaced", PNG_ALL_FILTERS, true}};
    for (const bool grey : {true, false})
        for (const auto& f : filters) {
            SCOPED_TRACE(std::string(f.name) + (grey ? " grey" : " colour"));
            const int width = 37, height = 9;
            const Pixels pixels = Pattern(width, height, grey);
            const std::string path = PathOf(std::string(f.name) + ".png");
            WriteWithLibpng(path, pixels, width, height, grey, f.filter, f.interlaced);
            PictureSignal picture(nullptr);
            picture.LoadFromFile(path);
            EXPECT_EQ(PixelsOf(picture), pixels);
        }
    EXPECT_TRUE(platform.Messages.empty());
}

// Saves and loads with the program's own code on both sides, at 1.2 million pixels rather than the
// few hundred of the test above. The second round writes over the first one's file.
TEST_F(PngFilesTest, SavedPicturesLoadBackExactly)
{
    ASSERT_TRUE(IsJpegAvailable());
    for (const bool grey : {true, false}) {
        SCOPED_TRACE(grey ? "grey" : "colour");
        const int width = 1500, height = 800;
        const Pixels pixels = Pattern(width, height, grey);
        auto bitmap = std::make_unique<TBitmap>(width, height);
        for (int y = 0; y < height; ++y)
            std::copy_n(pixels.begin() + y * width, width, bitmap->ScanLine(y));
        PictureSignal saved(nullptr);
        // The signal takes ownership; the local pointer is empty from here on.
        saved.SetBitmap(std::move(bitmap));
        ASSERT_TRUE(saved.SaveToFile(PathOf("saved.png")));
        PictureSignal loaded(nullptr);
        loaded.LoadFromFile(PathOf("saved.png"));
        EXPECT_EQ(PixelsOf(loaded), pixels);
    }
}

// Appends one chunk: the length of the data alone, the four type letters, the data, then a CRC
// over type and data. Both numbers go out high byte first, so a length of 258 becomes 0, 0, 1, 2.
void PutChunk(Bytes& png, const char* type, const Bytes& data)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<std::uint8_t>(data.size() >> shift));
    // Marks where the type begins, so that the CRC leaves the length out.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uLong crc = crc32(0, png.data() + start, static_cast<uInt>(png.size() - start));
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<std::uint8_t>(crc >> shift));
}

// A grey PNG of unfiltered rows: the zlib header in a chunk of its own, a
// chunk of raw deflate for each band of rows (bands[i] rows, ending on a
// sync flush, the last one finished), then the checksum. Each band starts a
// new stream unless shared, where the bands may refer back to earlier ones.
Bytes PngInBands(const Pixels& pixels, int width, const std::vector<int>& bands, bool shared)
{
    // What gets compressed: each row led by its filter byte, 0 for none. With a width of 61 a row
    // takes 62 bytes.
    Bytes raw;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % static_cast<std::size_t>(width) == 0)
            raw.push_back(0);
        raw.push_back(static_cast<std::uint8_t>(pixels[i]));
    }
    // The bands must add up to the rows in pixels, as the header's height comes from them and the
    // pixel data does not check it.
    int height = 0;
    for (const int rows : bands)
        height += rows;
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    for (const int v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<std::uint8_t>(v >> shift));
    // Eight bits a sample, grey, the standard compression and filter methods, not interlaced.
    header.insert(header.end(), {8, 0, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    // Read as one big-endian number the two bytes make 30721, a multiple of 31, which the zlib
    // header requires.
    PutChunk(png, "IDAT", {0x78, 0x01});
    z_stream stream{};
    std::size_t at = 0;
    for (std::size_t b = 0; b < bands.size(); ++b) {
        if (b == 0 || !shared) {
            if (b > 0)
                deflateEnd(&stream);
            // Starting from a cleared state forgets the window, so this band cannot refer to bytes
            // of the one before.
            stream = z_stream{};
            // Negative window bits ask for raw deflate with no header or checksum, as both are
            // written by hand around the bands.
            EXPECT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
        }
        const std::size_t size = static_cast<std::size_t>(bands[b]) * (static_cast<std::size_t>(width) + 1);
        // The bound reckons with one finishing call; the spare 64 bytes leave room for the empty
        // block that a sync flush adds.
        Bytes out(deflateBound(&stream, size) + 64);
        stream.next_in = raw.data() + at;
        stream.avail_in = static_cast<uInt>(size);
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        // A sync flush ends on a whole byte without marking a last block, so the pieces join into
        // one valid stream even when each came from a new state. With bands {8, 8, 8, 5} the first
        // three are flushed and the fourth carries the end mark.
        deflate(&stream, b + 1 == bands.size() ? Z_FINISH : Z_SYNC_FLUSH);
        out.resize(out.size() - stream.avail_out);
        PutChunk(png, "IDAT", out);
        at += size;
    }
    deflateEnd(&stream);
    // The checksum covers the uncompressed bytes of all bands together, filter bytes included,
    // whichever way they were cut.
    const uLong adler = adler32(1, raw.data(), static_cast<uInt>(raw.size()));
    Bytes trailer;
    for (int shift = 24; shift >= 0; shift -= 8)
        trailer.push_back(static_cast<std::uint8_t>(adler >> shift));
    PutChunk(png, "IDAT", trailer);
    PutChunk(png, "IEND", {});
    return png;
}

// Bands are inflated side by side only where each stands alone and all but
// the last are of one size; any other cut is read as one stream.
TEST_F(PngFilesTest, StreamsCutIntoBandsLoadExactlyHoweverTheBandsLean)
{
    ASSERT_TRUE(IsJpegAvailable());
    const int width = 61;
    const struct {
        const char* name;
        std::vector<int> bands;
        bool shared;
    } cases[] = {
        {"alone, alike", {8, 8, 8, 5}, false},
        {"alone, a last band larger than the others", {8, 8, 11}, false},
        {"alone, a middle band smaller", {8, 5, 8, 8}, false},
        {"leaning on the bands before", {8, 8, 8, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int height = 0;
        for (const int rows : c.bands)
            height += rows;
        // Rows that repeat, so that a shared stream refers back across bands.
        Pixels pixels = Pattern(width, 4, true);
        while (static_cast<int>(pixels.size()) < width * height)
            pixels.insert(pixels.end(), pixels.begin(), pixels.begin() + width * 4);
        // Whole groups of four rows overshoot the height: 29 rows are built as 32 and the last
        // three dropped.
        pixels.resize(static_cast<std::size_t>(width * height));
        PictureSignal picture(nullptr);
        picture.LoadFromFile(WriteFile("bands.png", PngInBands(pixels, width, c.bands, c.shared)));
        EXPECT_EQ(PixelsOf(picture), pixels);
    }
    EXPECT_TRUE(platform.Messages.empty());
}

// A damaged chunk is left to libpng, which refuses the file.
TEST_F(PngFilesTest, AChecksumThatDoesNotMatchIsNotLoaded)
{
    const Pixels pixels = Pattern(20, 20, true);
    const std::string path = PathOf("damaged.png");
    WriteWithLibpng(path, pixels, 20, 20, true, PNG_FILTER_SUB, false);
    Bytes bytes = ReadFile(path);
    // The file ends with 12 bytes of IEND, preceded by the 4-byte CRC of the last IDAT. The
    // twentieth byte from the end is therefore the first of the zlib checksum, and flipping a bit
    // there breaks the chunk's CRC as well.
    bytes[bytes.size() - 20] ^= 0x40; // inside the last IDAT
    WriteFile("damaged.png", bytes);
    PictureSignal picture(nullptr);
    picture.LoadFromFile(path);
    // The signal was empty before the load, and a refused file leaves it so.
    EXPECT_EQ(picture.GetBitmap(), nullptr);
}

} // namespace
