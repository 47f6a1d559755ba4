#pragma once
// TBitmap over a QImage of 32-bit pixels (0xFFRRGGBB). Rows are reached
// through ScanLine; the canvas draws on the same pixels. New pixels (from a
// resize) are white.
#include "core/DataGeneration.h"
#include "toolkit/Object.h"
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TCanvas;

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

class TBitmap : public TObject {
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap() override;
    std::string ClassName() const override { return "TBitmap"; }

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool Empty() const { return m_image.isNull(); }
    // Keeps the pixels that stay inside; negative sizes count as 0. Throws
    // (bitmap unchanged) EPictureTooLarge above kMaxPicturePixels, Exception
    // when the memory for the pixels is not there.
    void SetSize(int width, int height);
    // A new size whose pixels are left unset, for a caller that writes every
    // one before anything reads them; throws as SetSize does.
    void SetSizeForOverwrite(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    // Remembered only: pixels are always 32-bit in memory and 24-bit in files.
    TPixelFormat PixelFormat() const { return m_pixelFormat; }
    void SetPixelFormat(TPixelFormat format)
    {
        m_pixelFormat = format;
        m_generation.MoveOn();
    }

    TCanvas* Canvas();
    // Row y, Width() pixels. Throws Exception "Scan line index out of range" outside.
    // A row handed out for writing counts as a change: ask for the rows when
    // the writing starts.
    std::uint32_t* ScanLine(int y);
    const std::uint32_t* ScanLine(int y) const;

    // Reads any BMP that Qt reads. Throws Exception when the file cannot be
    // opened or is not a valid bitmap (also when its headers claim more
    // uncompressed pixels than its bytes hold), EPictureTooLarge above
    // kMaxPicturePixels; the bitmap is then unchanged.
    void LoadFromFile(const std::string& path);
    // Writes a 24-bit uncompressed BMP. Throws Exception when the file cannot be created.
    void SaveToFile(const std::string& path) const;
    // Writes a PNG, losslessly: 8-bit grey when every pixel is grey, else 24-bit. Throws Exception when the file cannot be created.
    void SaveToPngFile(const std::string& path) const;

    // Shares other's pixels until either is written, and takes its generation.
    void Assign(const TBitmap& other);
    void Assign(const QImage& image);
    // Pixels of its own, shared with no other bitmap, so that threads may
    // write it later; they and their generation stay as they are.
    void Detach();
    // The pixels, for the view and for readers of other formats.
    const QImage& Image() const;
    // Moves on with every change of the pixels or the pixel format: two
    // bitmaps of the same generation hold the same.
    std::uint64_t Generation() const { return m_generation.Value(); }
    // same was found to hold these pixels and this pixel format: it takes this
    // one's generation.
    void LendGeneration(const TBitmap& same) const { same.m_generation.Take(m_generation); }

    // Fired after the pixels changed through the canvas, a resize or Assign.
    std::function<void()> OnChange;
    // Called by the canvas after drawing; moves the generation on.
    void Changed();

private:
    friend class TCanvas;
    // Ends any drawing in progress so the pixels are current.
    void FlushCanvas() const;
    void CheckRow(int y) const;
    QImage m_image;
    TPixelFormat m_pixelFormat = pfDevice;
    std::unique_ptr<TCanvas> m_canvas;
    TDataGeneration m_generation;
};
