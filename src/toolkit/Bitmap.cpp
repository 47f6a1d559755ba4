#include "toolkit/Bitmap.h"
#include "core/Errors.h"
#include "toolkit/BmpHeader.h"
#include "toolkit/BmpWriter.h"
#include "toolkit/Canvas.h"
#include "toolkit/PictureLimits.h"
#include "toolkit/PngWriter.h"
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cstring>

namespace {
// White pixels unless the caller writes every one itself.
QImage NewImage(int width, int height, bool white = true)
{
    if (width <= 0 || height <= 0) return QImage();
    if (IsTooLargePicture(width, height)) throw EPictureTooLarge(width, height);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw Exception("Not enough memory for a bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels");
    if (white) image.fill(0xFFFFFFFFu);
    return image;
}
}

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) : m_image(NewImage(width, height)) {}

TBitmap::~TBitmap() = default;

void TBitmap::FlushCanvas() const
{
    if (m_canvas) m_canvas->Flush();
}

void TBitmap::Changed()
{
    if (OnChange) OnChange();
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height()) return;
    FlushCanvas();
    QImage image = NewImage(width, height);
    int rows = image.isNull() ? 0 : std::min(height, Height());
    int bytes = std::min(width, Width()) * 4;
    for (int y = 0; y < rows; ++y) std::memcpy(image.scanLine(y), m_image.constScanLine(y), static_cast<std::size_t>(bytes));
    m_image = std::move(image);
    Changed();
}

void TBitmap::SetSizeForOverwrite(int width, int height)
{
    FlushCanvas();
    m_image = NewImage(std::max(width, 0), std::max(height, 0), false);
    Changed();
}

TCanvas* TBitmap::Canvas()
{
    if (!m_canvas) m_canvas = std::make_unique<TCanvas>(*this);
    return m_canvas.get();
}

void TBitmap::CheckRow(int y) const
{
    if (y < 0 || y >= Height()) throw Exception("Scan line index out of range");
}

std::uint32_t* TBitmap::ScanLine(int y)
{
    FlushCanvas();
    CheckRow(y);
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
    QString name = QString::fromStdString(path);
    QFileInfo info(name);
    if (!info.isFile() || !info.isReadable()) throw Exception("Cannot open file \"" + path + "\"");
    TBmpClaim claim;
    long long fileSize = 0;
    if (ReadBmpClaim(path, claim, fileSize)) {
        if (IsTooLargePicture(claim.width, claim.height)) throw EPictureTooLarge(claim.width, claim.height);
        // Uncompressed rows cannot hold more pixels than the file has bytes for.
        if (!claim.compressed && claim.bytesNeeded > fileSize) throw Exception("Bitmap image is not valid");
    }
    // Every picture up to the bound, 32 bits a pixel (the reader's own limit is in MiB).
    QImageReader::setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 >> 20));
    QImageReader reader(name, "bmp");
    QImage image = reader.read();
    if (image.isNull()) throw Exception("Bitmap image is not valid");
    Assign(image);
}

void TBitmap::SaveToFile(const std::string& path) const
{
    FlushCanvas();
    if (!WriteBmp24(m_image, path)) throw Exception("Cannot create file \"" + path + "\"");
}

void TBitmap::SaveToPngFile(const std::string& path) const
{
    FlushCanvas();
    if (!WritePng(m_image, path))
        throw Exception("Cannot create file \"" + path + "\"");
}

void TBitmap::Assign(const TBitmap& other)
{
    if (&other == this) return;
    FlushCanvas();
    m_image = other.Image();
    m_pixelFormat = other.m_pixelFormat;
    Changed();
}

void TBitmap::Assign(const QImage& image)
{
    FlushCanvas();
    m_image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    Changed();
}

const QImage& TBitmap::Image() const
{
    FlushCanvas();
    return m_image;
}
