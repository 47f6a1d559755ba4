/*
 * Writes an image as a 24-bit BMP. The 54 header bytes are built in memory with Put16 and Put32,
 * low byte first, and written in one go; the rows then follow from a single reused line buffer.
 * The stream's own state carries any failure through to the return value.
 */
#include "toolkit/BmpWriter.h"
#include <cstdint>
#include <fstream>
#include <vector>

namespace {
void Put16(std::vector<unsigned char>& out, std::uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

constexpr std::uint32_t kHeaderSize = 14 + 40;
// 96 / 0.0254 is about 3779.5 pixels per metre, rounded up.
constexpr std::uint32_t kPixelsPerMetre = 3780; // 96 dpi
} // namespace

bool WriteBmp24(const QImage& source, const std::string& path)
{
    // One known format lets the loop below read each pixel as a 32-bit 0xffRRGGBB word. A null
    // source becomes a 0 by 0 picture, for which only the headers are written.
    QImage image = source.isNull() ? QImage() : source.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t width = static_cast<std::uint32_t>(image.width());
    const std::uint32_t height = static_cast<std::uint32_t>(image.height());
    // Rounds up to a multiple of four: 5 pixels take 15 bytes, (15 + 3) & ~3 = 16.
    const std::uint32_t stride = (width * 3 + 3) & ~3u;
    const std::uint32_t dataSize = stride * height;

    std::vector<unsigned char> out;
    out.reserve(kHeaderSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kHeaderSize + dataSize);
    Put32(out, 0);
    Put32(out, kHeaderSize);
    Put32(out, 40);
    Put32(out, width);
    // A positive height declares the rows bottom-up, so the loop below must start with the last
    // one.
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, dataSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // One row at a time: the file is never held in memory.
    std::vector<unsigned char> line(stride, 0);
    // The test comes before the decrement, so y runs from height - 1 to 0 without wrapping inside
    // the body; a failed write ends the loop.
    for (std::uint32_t y = height; y-- > 0 && file;) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(static_cast<int>(y)));
        unsigned char* p = line.data();
        for (std::uint32_t x = 0; x < width; ++x, p += 3) {
            p[0] = static_cast<unsigned char>(row[x] & 0xFF);
            p[1] = static_cast<unsigned char>((row[x] >> 8) & 0xFF);
            p[2] = static_cast<unsigned char>((row[x] >> 16) & 0xFF);
        }
        file.write(reinterpret_cast<const char*>(line.data()), static_cast<std::streamsize>(stride));
    }
    // Closing flushes the buffered bytes, so a failure there still shows in the result.
    file.close();
    return static_cast<bool>(file);
}
