#include "toolkit/Bitmap.h"
#include "core/Errors.h"
#include "core/RegularFile.h"
#include "core/ThreadPool.h"
#include "toolkit/BmpHeader.h"
#include "toolkit/BmpWriter.h"
#include "toolkit/Canvas.h"
#include "toolkit/PictureDamaged.h"
#include "toolkit/PictureLimits.h"
#include "toolkit/PngWriter.h"
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
// Pictures of at least this many bytes are first written on the pool.
constexpr qsizetype kLargePicture = 8 << 20;

// The new pixels of a large picture are first written on the pool, so that
// their pages are faulted in side by side: white, or zeros once a page for a
// caller that writes every pixel itself.
void FirstWrite(QImage& image, bool white)
{
    constexpr qsizetype kPiece = 2 << 20;
    constexpr qsizetype kPage = 4096;
    std::uint8_t* bits = image.bits();
    const qsizetype size = image.sizeInBytes();
    const int pieces = static_cast<int>((size + kPiece - 1) / kPiece);
    ThreadPool().ParallelFor(0, pieces, [&](int piece, int) {
        const qsizetype from = piece * kPiece;
        const qsizetype to = std::min(size, from + kPiece);
        if (white)
            std::memset(bits + from, 0xFF, static_cast<std::size_t>(to - from));
        else
            for (qsizetype at = from; at < to; at += kPage)
                bits[at] = 0;
    });
}

// White pixels unless the caller writes every one itself.
QImage NewImage(int width, int height, bool white = true)
{
    if (width <= 0 || height <= 0)
        return QImage();
    if (IsTooLargePicture(width, height))
        throw EPictureTooLarge(width, height);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw Exception("Not enough memory for a bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels");
    if (image.sizeInBytes() >= kLargePicture)
        FirstWrite(image, white);
    else if (white)
        image.fill(0xFFFFFFFFu);
    return image;
}
} // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) : m_image(NewImage(width, height)) {}

TBitmap::~TBitmap() = default;

void TBitmap::FlushCanvas() const
{
    if (m_canvas)
        m_canvas->Flush();
}

void TBitmap::Changed()
{
    m_generation.MoveOn();
    if (OnChange)
        OnChange();
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height())
        return;
    FlushCanvas();
    QImage image = NewImage(width, height);
    int rows = image.isNull() ? 0 : std::min(height, Height());
    int bytes = std::min(width, Width()) * 4;
    for (int y = 0; y < rows; ++y)
        std::memcpy(image.scanLine(y), m_image.constScanLine(y), static_cast<std::size_t>(bytes));
    m_image = std::move(image);
    Changed();
}

void TBitmap::SetSizeForOverwrite(int width, int height)
{
    FlushCanvas();
    // Unlike SetSize, this makes a new image and fires OnChange even when the size stays the same.
    m_image = NewImage(std::max(width, 0), std::max(height, 0), false);
    Changed();
}

TCanvas* TBitmap::Canvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<TCanvas>(*this);
    return m_canvas.get();
}

void TBitmap::CheckRow(int y) const
{
    if (y < 0 || y >= Height())
        throw Exception("Scan line index out of range");
}

std::uint32_t* TBitmap::ScanLine(int y)
{
    FlushCanvas();
    CheckRow(y);
    m_generation.MoveOn();
    return reinterpret_cast<std::uint32_t*>(m_image.scanLine(y));
}

const std::uint32_t* TBitmap::ScanLine(int y) const
{
    FlushCanvas();
    CheckRow(y);
    return reinterpret_cast<const std::uint32_t*>(m_image.constScanLine(y));
}

void TBitmap::LoadFromFile(const std::string& path)
{
    const TRegularFile file(path);
    if (!file.IsOpen())
        throw Exception("Cannot open file \"" + path + "\"");
    TBmpClaim claim;
    if (ReadBmpClaim(file, claim) && IsTooLargePicture(claim.width, claim.height))
        throw EPictureTooLarge(claim.width, claim.height);
    // Headers that no reader takes, or rows cut short, are refused before any pixel memory is taken.
    const std::int64_t bad = FirstBadBmpByte(file);
    if (bad >= 0)
        throw EPictureDamaged(bad);
    // Every picture up to the bound, 32 bits a pixel (the reader's own limit is in MiB).
    QImageReader::setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 >> 20));
    QFile device;
    if (!device.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw Exception("Cannot open file \"" + path + "\"");
    QImageReader reader(&device, "bmp");
    QImage image = reader.read();
    // The headers held, so the fault lies in the pixels.
    if (image.isNull())
        throw EPictureDamaged(BmpPixelOffset(file));
    Assign(image);
}

void TBitmap::SaveToFile(const std::string& path) const
{
    FlushCanvas();
    if (!WriteBmp24(m_image, path))
        throw Exception("Cannot create file \"" + path + "\"");
}

void TBitmap::SaveToPngFile(const std::string& path) const
{
    FlushCanvas();
    if (!WritePng(m_image, path))
        throw Exception("Cannot create file \"" + path + "\"");
}

void TBitmap::Assign(const TBitmap& other)
{
    if (&other == this)
        return;
    FlushCanvas();
    m_image = other.Image();
    m_pixelFormat = other.m_pixelFormat;
    Changed();
    m_generation.Take(other.m_generation);
}

void TBitmap::Assign(const QImage& image)
{
    FlushCanvas();
    // ScanLine and the canvas treat a pixel as one 32-bit integer, so other formats must be
    // converted before they are stored.
    m_image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    Changed();
}

void TBitmap::Detach()
{
    FlushCanvas();
    if (!m_image.isNull())
        m_image.bits();
}

const QImage& TBitmap::Image() const
{
    FlushCanvas();
    return m_image;
}
