/*
 * Checks that PictureSignal loads BMP, PNG and JPEG files into its bitmap with the right pixels,
 * and saves it as a 24-bit BMP. BMP is read without help, while the other two kinds need a decoder
 * module that the tests can take away through JpegLoader. Good pictures come from fixture files or
 * are built here, and bad ones are made by changing chosen bytes of good ones, so the expected
 * message can name the exact offset. The helpers that find or patch headers know just enough of
 * the PNG, JPEG and BMP layouts for that. The scripted platform collects the error messages for
 * comparison.
 */
#include "SignalsTest.h"
#include "signals/PictureDamage.h"
#include "signals/PictureSignal.h"
#include "signals/TJpegLoader.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Color.h"

#include <turbojpeg.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

using Colours = std::vector<TColor>;

// The pixels of the 4 x 2 fixtures, upper row first.
const Colours kEight = {RGB(255, 0, 0), RGB(0, 255, 0),   RGB(0, 0, 255),     RGB(255, 255, 255),
                        RGB(0, 0, 0),   RGB(255, 255, 0), RGB(128, 128, 128), RGB(0, 128, 255)};

Colours Twenty()
{
    Colours c;
    // The colours of the 5 x 4 fixtures, computed instead of listed. Pixel 1 is RGB(37, 111, 253),
    // and at pixel 2 the blue part wraps from 306 to 50. The formula must stay in step with the
    // fixture files.
    for (int i = 0; i < 20; ++i)
        c.push_back(RGB((37 * i) % 256, (91 * i + 20) % 256, (53 * i + 200) % 256));
    return c;
}

// The pixels of the 3 x 2 one-bit fixture, upper row first.
const Colours kBlackWhite = {clBlack, clWhite, clBlack, clWhite, clWhite, clBlack};

// Every pixel, rows from the top.
Colours ColoursOf(TBitmap& bitmap)
{
    Colours c;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            c.push_back(PixelToColor(bitmap.ScanLine(y)[x]));
    return c;
}

class PictureFilesTest : public PictureDecoderTest {
protected:
    std::string CopyOf(const std::string& fixture, const std::string& name)
    {
        // The copy lets a fixture be loaded under another name. copy_file throws when the target
        // exists, so a test must use each name once.
        const std::string path = PathOf(name);
        std::filesystem::copy_file(DataFile(fixture), path);
        return path;
    }
};

TEST_F(PictureFilesTest, BitmapsOfEveryDepthLoadWithTheirColours)
{
    const struct {
        const char* file;
        int width;
        int height;
        Colours colours;
    } cases[] = {
        {"bits1.bmp", 3, 2, kBlackWhite}, {"bits4.bmp", 4, 2, kEight},  {"bits8.bmp", 5, 4, Twenty()},
        {"bits8rle.bmp", 5, 4, Twenty()}, {"bits24.bmp", 4, 2, kEight}, {"bits32.bmp", 4, 2, kEight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        PictureSignal picture(nullptr);
        EXPECT_TRUE(picture.LoadFromFile(DataFile(c.file)));
        ASSERT_NE(picture.GetBitmap(), nullptr);
        EXPECT_EQ(picture.GetWidth(), c.width);
        EXPECT_EQ(picture.GetHeight(), c.height);
        EXPECT_EQ(ColoursOf(*picture.GetBitmap()), c.colours);
    }
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(PictureFilesTest, PngAndJpegLoadThroughTheDecoderModule)
{
    // Without the module the loads below would fail for a reason that has nothing to do with the
    // pictures.
    ASSERT_TRUE(IsJpegAvailable());
    PictureSignal png(nullptr);
    png.LoadFromFile(DataFile("eight.png"));
    ASSERT_NE(png.GetBitmap(), nullptr);
    EXPECT_EQ(ColoursOf(*png.GetBitmap()), kEight);

    PictureSignal palette(nullptr);
    palette.LoadFromFile(DataFile("palette.png"));
    ASSERT_NE(palette.GetBitmap(), nullptr);
    EXPECT_EQ(ColoursOf(*palette.GetBitmap()), Twenty());

    // Any extension but .bmp goes to the decoder, which knows the kind by its content.
    PictureSignal jpeg(nullptr);
    jpeg.LoadFromFile(CopyOf("halves.jpg", "halves.jpeg"));
    ASSERT_NE(jpeg.GetBitmap(), nullptr);
    ASSERT_EQ(jpeg.GetWidth(), 32);
    ASSERT_EQ(jpeg.GetHeight(), 16);
    // JPEG is lossy, so the colours are held to bounds instead of exact values. Columns 4 and 27
    // lie well inside the two 16 pixel halves, away from the edge where red and blue may blend.
    const TColor left = PixelToColor(jpeg.GetBitmap()->ScanLine(8)[4]);
    const TColor right = PixelToColor(jpeg.GetBitmap()->ScanLine(8)[27]);
    EXPECT_GT(GetRValue(left), 240);
    EXPECT_LT(GetBValue(left), 16);
    EXPECT_GT(GetBValue(right), 240);
    EXPECT_LT(GetRValue(right), 16);
    EXPECT_TRUE(platform.Messages.empty());
}

// A JPEG of width x height from a colour pattern, by libjpeg-turbo with the given subsampling.
Bytes CompressedJpeg(int width, int height, int subsampling)
{
    std::vector<unsigned char> rgb;
    // The casts keep the low byte, so the colours wrap: red at column 44 of row 18 is 326, stored
    // as 70. The changing values make a shifted or swapped pixel show.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgb.insert(rgb.end(),
                       {static_cast<unsigned char>(x * 7 + y), static_cast<unsigned char>(y * 13 ^ x),
                        static_cast<unsigned char>((x * y) % 251)});
    tjhandle tj = tjInitCompress();
    // With a null buffer and a size of 0 the library allocates the output itself, so it has to be
    // released with tjFree after the bytes are copied out.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // The pitch of 0 means rows packed without padding, which is how rgb was filled. The quality
    // is 90.
    EXPECT_EQ(tjCompress2(tj, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, subsampling, 90, 0), 0);
    Bytes bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(tj);
    return bytes;
}

// libjpeg-turbo's own RGB decode, as 0xFFRRGGBB pixels.
std::vector<std::uint32_t> TurboRgbDecode(const Bytes& jpeg, int width, int height)
{
    // The cast comes first so that the whole product is computed in size_t.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    tjhandle tj = tjInitDecompress();
    EXPECT_EQ(tjDecompress2(tj, jpeg.data(), jpeg.size(), rgb.data(), width, 0, height, TJPF_RGB, 0), 0);
    tjDestroy(tj);
    std::vector<std::uint32_t> pixels;
    // Three bytes FF 80 00 become the pixel 0xFFFF8000, with the top byte set as the bitmap has
    // it.
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        pixels.push_back(0xFF000000u | rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
    return pixels;
}

// The module decodes straight into the bitmap's 32-bit rows: every channel in
// its place and the top byte set, as libjpeg-turbo's RGB decode gives them.
TEST_F(PictureFilesTest, JpegPixelsAreThoseOfTheLibrarysRgbDecode)
{
    ASSERT_TRUE(IsJpegAvailable());
    // Neither side is a multiple of 8 or 16, so the blocks at the right and bottom edges are only
    // partly used. A decoder that wrote whole blocks would spoil the pixels there.
    const int width = 45, height = 19;
    for (const int subsampling : {TJSAMP_420, TJSAMP_422, TJSAMP_444, TJSAMP_GRAY}) {
        SCOPED_TRACE(subsampling);
        const Bytes jpeg = CompressedJpeg(width, height, subsampling);
        PictureSignal picture(nullptr);
        picture.LoadFromFile(WriteFile("pattern.jpg", jpeg));
        ASSERT_NE(picture.GetBitmap(), nullptr);
        std::vector<std::uint32_t> pixels;
        // The rows are gathered through ScanLine, so the comparison does not depend on how they
        // lie in memory.
        for (int y = 0; y < height; ++y)
            pixels.insert(pixels.end(), picture.GetBitmap()->ScanLine(y), picture.GetBitmap()->ScanLine(y) + width);
        // Exact equality can be asked for although JPEG is lossy, because the loss happened in
        // compression and both sides decode the same bytes.
        EXPECT_EQ(pixels, TurboRgbDecode(jpeg, width, height));
    }
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(PictureFilesTest, WithoutTheModuleOtherPicturesCanNotBeLoaded)
{
    // The failed Open leaves no module loaded, even if one was before. The load below then has no
    // decoder to turn to.
    EXPECT_FALSE(JpegLoader().Open(PathOf("no-such-module.so")));
    EXPECT_FALSE(IsJpegAvailable());
    PictureSignal picture(nullptr);
    const std::string path = DataFile("halves.jpg");
    picture.LoadFromFile(path);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Error: Can not load " + path +
                                       "\nno decoder for PNG and JPEG pictures (tonalux_picture_decoder.so "
                                       "is missing)"});
    EXPECT_EQ(picture.GetBitmap(), nullptr);

    // A library without the decoder's functions is refused as well.
    EXPECT_FALSE(JpegLoader().Open("libc.so.6"));
    EXPECT_FALSE(IsJpegAvailable());
}

// bytes with the byte at offset changed.
Bytes Flipped(Bytes bytes, std::size_t offset)
{
    // The parameter is a copy, so the caller's bytes stay whole, and at() throws on an offset
    // outside them. The XOR changes the value whatever it was: a colour depth of 24 becomes 77.
    bytes.at(offset) ^= 0x55;
    return bytes;
}

// The offset of the first chunk of this type in a PNG file.
std::size_t PngChunk(const Bytes& png, const char* type)
{
    // The first chunk follows the 8 byte signature.
    std::size_t pos = 8;
    // A chunk is a 4 byte big-endian length, a 4 byte type, the data and a 4 byte checksum, so the
    // step is 12 plus the length. The header chunk at 8 holds 13 bytes, which puts the next one at
    // 33. The result points at the length field, not at the type.
    while (pos + 8 <= png.size() && std::memcmp(&png[pos + 4], type, 4) != 0)
        pos += 12 +
            (std::size_t(png[pos]) << 24 | std::size_t(png[pos + 1]) << 16 | std::size_t(png[pos + 2]) << 8 |
             png[pos + 3]);
    EXPECT_LT(pos, png.size()) << type;
    return pos;
}

// The offset of the first marker of this kind in a JPEG file.
std::size_t JpegMarker(const Bytes& jpeg, std::uint8_t marker)
{
    std::size_t pos = 0;
    // This looks at every pair of bytes instead of walking the segments, and stops at the first
    // match.
    while (pos + 1 < jpeg.size() && !(jpeg[pos] == 0xFF && jpeg[pos + 1] == marker))
        ++pos;
    EXPECT_LT(pos + 1, jpeg.size());
    return pos;
}

// Every failure says why, and the picture held stays as it was.
TEST_F(PictureFilesTest, AFileThatCanNotBeReadSaysWhyAndChangesNothing)
{
    const Bytes bmp = ReadFile(DataFile("bits24.bmp"));
    const Bytes png = ReadFile(DataFile("eight.png"));
    const Bytes jpeg = ReadFile(DataFile("halves.jpg"));
    const std::size_t idat = PngChunk(png, "IDAT");
    // A damaged chunk whose checksum is mended fails in the decoder, not in the walk.
    Bytes inflateFault = Flipped(png, idat + 10);
    // Just the low two bytes of the length are read, which is enough for a chunk below 65536
    // bytes, as that of an eight pixel picture is.
    const std::uint32_t idatLength = (std::uint32_t(png[idat + 2]) << 8) | png[idat + 3];
    // The checksum of a PNG chunk covers its type and data but not its length field, hence the
    // start at idat + 4 and the 4 added bytes.
    const std::uint32_t crc = PngChunkCrc(&inflateFault[idat + 4], 4 + idatLength);
    // The checksum stands right after the data, highest byte first.
    for (int i = 0; i < 4; ++i)
        inflateFault[idat + 8 + idatLength + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    Bytes jpegBadLength = jpeg;
    const std::size_t dqt = JpegMarker(jpeg, 0xDB);
    // A JPEG segment length counts its own two bytes, so 1 is a value no valid segment can have.
    jpegBadLength[dqt + 2] = 0, jpegBadLength[dqt + 3] = 1;
    Bytes jpegNoMarker = jpeg;
    // This overwrites the 0xFF that opens the marker, so the walk meets another byte where a
    // marker is due.
    jpegNoMarker[dqt] = 0x12;
    // A cut file is reported at the byte where it ends, and a bad BMP field at its own offset. PNG
    // damage is reported at the start of its chunk: byte 17 lies in the header chunk that begins
    // at 8, so the message says 8. The two damaged data chunks fail at different stages but give
    // the same offset.
    const struct {
        const char* name;
        Bytes bytes;
        std::string reason;
    } cases[] = {
        {"empty.png", {}, "empty file"},
        {"garbage.bmp", Bytes(200, 0x5A), "not a picture"},
        {"garbage.jpg", Bytes(200, 0x5A), "not a picture"},
        {"truncated.bmp", Bytes(bmp.begin(), bmp.begin() + 30), "damaged at byte 30"},
        {"rows-cut.bmp", Bytes(bmp.begin(), bmp.end() - 3), "damaged at byte " + std::to_string(bmp.size() - 3)},
        {"bad-depth.bmp", Flipped(bmp, 28), "damaged at byte 28"},
        {"bad-header-size.bmp", Flipped(bmp, 14), "damaged at byte 14"},
        {"bad-compression.bmp", Flipped(bmp, 30), "damaged at byte 30"},
        {"truncated.png", Bytes(png.begin(), png.begin() + 40), "damaged at byte 40"},
        {"bad-header.png", Flipped(png, 17), "damaged at byte 8"},
        {"bad-checksum.png", Flipped(png, idat + 10), "damaged at byte " + std::to_string(idat)},
        {"bad-data.png", inflateFault, "damaged at byte " + std::to_string(idat)},
        {"bad-length.jpg", jpegBadLength, "damaged at byte " + std::to_string(dqt)},
        {"no-marker.jpg", jpegNoMarker, "damaged at byte " + std::to_string(dqt)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up on the platform, so the list is emptied to leave just those of this
        // case.
        platform.Messages.clear();
        PictureSignal picture(nullptr);
        // The picture starts out holding a small bitmap with one marked pixel. The raw pointer is
        // taken before the move, so the checks below can tell whether the object, its size and its
        // content all survived the failed load.
        auto held = std::make_unique<TBitmap>(2, 1);
        TBitmap* before = held.get();
        before->ScanLine(0)[1] = 0xFF123456u;
        picture.SetBitmap(std::move(held));
        const std::string path = WriteFile(c.name, c.bytes);
        EXPECT_FALSE(picture.LoadFromFile(path));
        EXPECT_EQ(Messages(), std::vector<std::string>{"Error: Can not load " + path + "\n" + c.reason});
        EXPECT_EQ(picture.GetBitmap(), before);
        EXPECT_EQ(picture.GetWidth(), 2);
        EXPECT_EQ(before->ScanLine(0)[1], 0xFF123456u);
    }
    platform.Messages.clear();
    // A picture that held nothing must still hold nothing after the failure.
    PictureSignal missing(nullptr);
    EXPECT_FALSE(missing.LoadFromFile(PathOf("missing.bmp")));
    EXPECT_EQ(missing.GetBitmap(), nullptr);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Error: Can not load " + PathOf("missing.bmp") + "\nfile not found"});
}

// The kind comes from the first bytes, whatever the name says.
TEST_F(PictureFilesTest, EveryKindLoadsUnderAnyName)
{
    // The names include one without an extension and three with the extension of another kind, BMP
    // content among them.
    for (const auto& [fixture, name] : {std::pair{"bits24.bmp", "bitmap"}, std::pair{"eight.png", "eight.bmp"},
                                        std::pair{"halves.jpg", "halves.png"}, std::pair{"bits8.bmp", "bits8.jpg"}}) {
        SCOPED_TRACE(name);
        PictureSignal picture(nullptr);
        picture.LoadFromFile(CopyOf(fixture, name));
        EXPECT_NE(picture.GetBitmap(), nullptr);
    }
    EXPECT_TRUE(platform.Messages.empty());
}

void PutBigEndian(Bytes& b, std::size_t at, std::uint32_t v, int bytes)
{
    // The highest byte goes first: 8000 is 0x1F40, so two bytes come out as 1F 40. The bytes must
    // already exist, as nothing is appended.
    for (int i = 0; i < bytes; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * (bytes - 1 - i)));
}

// The JPEG file with another size in its frame header.
Bytes JpegOfSize(Bytes jpeg, unsigned width, unsigned height)
{
    std::size_t frame = 0;
    // 0xFFC0 is the marker of a baseline frame header, so the file passed in must be of that type.
    while (frame + 1 < jpeg.size() && !(jpeg[frame] == 0xFF && jpeg[frame + 1] == 0xC0))
        ++frame;
    EXPECT_LT(frame + 9, jpeg.size());
    // After the marker come two bytes of length and one of precision, which puts the height at 5
    // and the width at 7, in that order.
    PutBigEndian(jpeg, frame + 5, height, 2);
    PutBigEndian(jpeg, frame + 7, width, 2);
    return jpeg;
}

// The PNG file with another size in its header chunk, checksum mended.
Bytes PngOfSize(Bytes png, std::uint32_t width, std::uint32_t height)
{
    // The header chunk starts at 8, its type at 12 and its data at 16, with the width first. The
    // checksum at 29 covers the 17 bytes from 12, four of type and 13 of data. Without the new
    // checksum the file would be refused as damaged and its size never judged.
    PutBigEndian(png, 16, width, 4);
    PutBigEndian(png, 20, height, 4);
    PutBigEndian(png, 29, PngChunkCrc(png.data() + 12, 17), 4);
    return png;
}

// A header that promises more pixels than the file can hold is refused before
// anything is allocated; beyond the memory bound the message gives the size.
TEST_F(PictureFilesTest, HugeSizesInAPictureHeaderAreRefused)
{
    const Bytes jpeg = ReadFile(DataFile("halves.jpg"));
    const Bytes png = ReadFile(DataFile("eight.png"));
    // The 64 million pixels of the first case stay below the memory bound but are far more than
    // the small file can hold. The other two exceed the bound, and the 4.16 billion pixels of the
    // second do not even fit a signed 32-bit int.
    const struct {
        const char* name;
        Bytes bytes;
        const char* message; // after the path
    } cases[] = {
        // More pixels than the file can hold: the data is taken as damaged where the scan starts.
        {"short.jpg", JpegOfSize(jpeg, 8000, 8000), nullptr},
        {"huge.jpg", JpegOfSize(jpeg, 65000, 64000), " is too large: 65000 x 64000 pixels"},
        {"huge.png", PngOfSize(png, 20000, 30000), " is too large: 20000 x 30000 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.Messages.clear();
        const std::string path = WriteFile(c.name, c.bytes);
        PictureSignal picture(nullptr);
        picture.LoadFromFile(path);
        EXPECT_EQ(picture.GetBitmap(), nullptr);
        // A case without a message of its own expects the damage at the start of scan marker. Its
        // offset may be taken from the unchanged file, because patching the size moves no bytes.
        const std::string expected = c.message
            ? "Error: " + path + c.message
            : "Error: Can not load " + path + "\ndamaged at byte " + std::to_string(JpegMarker(jpeg, 0xDA));
        EXPECT_EQ(Messages(), std::vector<std::string>{expected});
    }
}

// The 54 bytes of a BMP's headers and a few bytes of pixels.
Bytes BmpHeaders(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression)
{
    Bytes b = {'B', 'M'};
    // BMP numbers are little-endian, so the lowest byte is appended first.
    const auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // The file header ends with the offset of the pixels, 54, which is 14 bytes of file header
    // plus the 40 of the next header. The file size field is left at 0.
    put(0, 4), put(0, 4), put(54, 4);
    // A negative height, which marks rows stored from the top, passes through the cast as its
    // two's complement bits.
    put(40, 4), put(static_cast<std::uint32_t>(width), 4), put(static_cast<std::uint32_t>(height), 4);
    put(1, 2), put(bits, 2), put(compression, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
    // With 64 bytes of pixels the file has 118 bytes in all, whatever size its header claims.
    b.resize(b.size() + 64, 0);
    return b;
}

// Beyond the bound a BMP is refused by its size; below it, an uncompressed
// one must carry its pixels, while a run-length coded one needs not.
TEST_F(PictureFilesTest, BmpSizesAreBoundedByMemoryAndByTheFile)
{
    // The 16385 x 16384 case has 268451840 pixels, just above 2^28, and its message shows the
    // height without the sign. The run-length coded case is refused by its size alone. The last
    // one, at 25 million pixels, is within the bound but would need 75000000 bytes of rows, so it
    // is reported as damaged at byte 118.
    const struct {
        const char* name;
        Bytes bytes;
        const char* message; // after the path
    } cases[] = {
        {"wide.bmp", BmpHeaders(20000, 20000, 24, 0), " is too large: 20000 x 20000 pixels"},
        {"topdown.bmp", BmpHeaders(16385, -16384, 24, 0), " is too large: 16385 x 16384 pixels"},
        {"rle.bmp", BmpHeaders(300000, 1000, 8, 1), " is too large: 300000 x 1000 pixels"},
        {"short.bmp", BmpHeaders(5000, 5000, 24, 0), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.Messages.clear();
        PictureSignal picture(nullptr);
        const std::string path = WriteFile(c.name, c.bytes);
        picture.LoadFromFile(path);
        EXPECT_EQ(picture.GetBitmap(), nullptr);
        // An uncompressed one whose rows the file cannot hold is damaged where it ends.
        const std::string expected = c.message
            ? "Error: " + path + c.message
            : "Error: Can not load " + path + "\ndamaged at byte " + std::to_string(c.bytes.size());
        EXPECT_EQ(Messages(), std::vector<std::string>{expected});
    }
}

// A spectrogram of more than 2^26 pixels, as a long sound gives, is written
// and read back unchanged.
TEST_F(PictureFilesTest, APictureOfMoreThanTwoToThe26PixelsIsReadBack)
{
    // These are 67174400 pixels against the 67108864 of 2^26, and the width does not fit 16 bits
    // either. The saved file takes about 200 MB.
    const int width = 65600, height = 1024;
    ASSERT_GT(static_cast<long long>(width) * height, 1LL << 26);
    PictureSignal written(nullptr);
    auto held = std::make_unique<TBitmap>();
    // The pointer stays usable after the move below, since written owns the bitmap until the test
    // ends. The final comparison reads from it.
    TBitmap* bitmap = held.get();
    bitmap->SetSizeForOverwrite(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = bitmap->ScanLine(y);
        // Neighbours in a row differ by 7 and neighbours in a column by 1, so a row or column out
        // of place changes the values. The largest value is 460216, which fits the 24 bits a saved
        // pixel keeps, and the top byte is set as the loader sets it.
        for (int x = 0; x < width; ++x)
            row[x] = 0xFF000000u | ((x * 7u + y) & 0xFFFFFFu);
    }
    written.SetBitmap(std::move(held));
    const std::string path = PathOf("long.bmp");
    written.SaveToFile(path);

    PictureSignal read(nullptr);
    read.LoadFromFile(path);
    EXPECT_TRUE(platform.Messages.empty());
    ASSERT_NE(read.GetBitmap(), nullptr);
    ASSERT_EQ(read.GetWidth(), width);
    ASSERT_EQ(read.GetHeight(), height);
    // Whole rows are compared at four bytes a pixel, and the first that differs ends the test.
    for (int y = 0; y < height; ++y)
        ASSERT_EQ(std::memcmp(read.GetBitmap()->ScanLine(y), bitmap->ScanLine(y), width * 4u), 0) << "row " << y;
}

TEST_F(PictureFilesTest, LoadingIntoAPictureKeepsItsBitmapObject)
{
    PictureSignal picture(nullptr);
    auto held = std::make_unique<TBitmap>(1, 1);
    TBitmap* bitmap = held.get();
    picture.SetBitmap(std::move(held));
    picture.LoadFromFile(DataFile("bits24.bmp"));
    // The 1 x 1 bitmap is resized and refilled rather than replaced, so a pointer taken before the
    // load still leads to the picture.
    EXPECT_EQ(picture.GetBitmap(), bitmap);
    EXPECT_EQ(ColoursOf(*bitmap), kEight);
}

// Whatever the extension, the file is a 24-bit bottom-up BMP with padded rows.
TEST_F(PictureFilesTest, SavedPictureIsAnUncompressed24BitBmp)
{
    PictureSignal picture(nullptr);
    auto bitmap = std::make_unique<TBitmap>(3, 2);
    // Every colour byte is different, so a swapped channel, pixel or row shows in the file.
    const std::uint32_t pixels[2][3] = {{0xFF010203u, 0xFF040506u, 0xFF070809u},
                                        {0xFF0A0B0Cu, 0xFF0D0E0Fu, 0xFF101112u}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            bitmap->ScanLine(y)[x] = pixels[y][x];
    picture.SetBitmap(std::move(bitmap));
    const std::string path = PathOf("saved.bmp");
    picture.SaveToFile(path);

    const Bytes b = ReadFile(path);
    // Three pixels take 9 bytes, padded to 12 for each of the two rows, and with the 54 header
    // bytes that makes 78.
    ASSERT_EQ(b.size(), 54u + 2 * 12);
    auto le32 = [&](std::size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24; };
    auto le16 = [&](std::size_t at) { return b[at] | b[at + 1] << 8; };
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    // The fields follow in file order: file size, pixel offset, header size, width, height,
    // planes, depth and compression. The positive height says that the bottom row comes first.
    EXPECT_EQ(le32(2), 78);
    EXPECT_EQ(le32(10), 54);
    EXPECT_EQ(le32(14), 40);
    EXPECT_EQ(le32(18), 3);
    EXPECT_EQ(le32(22), 2);
    EXPECT_EQ(le16(26), 1);
    EXPECT_EQ(le16(28), 24);
    EXPECT_EQ(le32(30), 0);
    // The channels are stored blue, green, red, so the pixel 0xFF0A0B0C becomes 0C 0B 0A. The last
    // three bytes are padding.
    const Bytes bottomRow = {0x0C, 0x0B, 0x0A, 0x0F, 0x0E, 0x0D, 0x12, 0x11, 0x10, 0, 0, 0};
    const Bytes topRow = {0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0x09, 0x08, 0x07, 0, 0, 0};
    EXPECT_EQ(Bytes(b.begin() + 54, b.begin() + 66), bottomRow);
    EXPECT_EQ(Bytes(b.begin() + 66, b.end()), topRow);

    // A picture without a bitmap has nothing to save, and no empty file may be left behind.
    PictureSignal empty(nullptr);
    empty.SaveToFile(PathOf("nothing.bmp"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("nothing.bmp")));
}

} // namespace
