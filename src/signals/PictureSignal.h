#pragma once
// A picture read as a spectrogram: columns are time, rows from the bottom are
// rising frequencies.
#include "signals/TSignalBase.h"

#include <memory>

class Block;
class QImage;
class TBitmap;

class PictureSignal : public TSignalBase {
public:
    explicit PictureSignal(TCanvas* canvas);
    ~PictureSignal() override;

    // The part of the bitmap that View() says stretched over the canvas, or
    // the empty picture.
    void Draw(TCanvas* canvas = nullptr) override;
    // A BMP through the bitmap, a PNG or JPEG through the picture decoder, the
    // kind found from the first bytes. A file that cannot be read shows "Can
    // not load <path>" and why (empty file, not a picture, damaged at byte N),
    // one above kMaxPicturePixels "<path> is too large: W x H pixels"; either
    // changes nothing and gives false.
    bool LoadFromFile(const std::string& path) override;
    // A PNG file (8-bit grey when the picture is grey) for ".png", else a 24-bit BMP file, whatever the
    // extension; nothing without a bitmap.
    bool SaveToFile(const std::string& path) override;
    // Hint: "<width> X <height>\nDouble click to enlarge".
    void ShowInfo(TControl* control) override;
    std::unique_ptr<TSignalBase> Copy(TCanvas* canvas, TCanvas* canvas2) const override;
    bool SameData(const TSignalBase& other) const override;
    bool SameGeneration(const TSignalBase& other) const override;
    std::size_t DataBytes() const override;
    // Holds bitmap in place of the bitmap held before, which is freed.
    virtual void SetBitmap(std::unique_ptr<TBitmap> bitmap);
    // Not owned by the caller; null without a bitmap.
    virtual TBitmap* GetBitmap();
    // 0 without a bitmap.
    virtual int GetWidth();
    virtual int GetHeight();
    // Column x into block, bottom row first, n = min(height, block size) values,
    // the rest 0. With all three arrays given they receive B, G and R / 255.
    // Returns n.
    virtual int ReadColumn(Block& block, int x, float* blue = nullptr, float* green = nullptr, float* red = nullptr);
    // Row y (from the top) into block from the left. Returns the values read.
    virtual int ReadRow(Block& block, int y);

    // Stores the scales, then SetBitmap. Returns the bitmap now held.
    TBitmap& SetBitmapAndScales(std::unique_ptr<TBitmap> bitmap, double timeScale, double freqScale);

    double m_dTimeScale = 0.0; // seconds per column
    double m_dFreqScale = 0.0; // hertz per row

protected:
    // other as a picture of this one's kind and scales; null when not.
    const PictureSignal* PictureLikeThis(const TSignalBase& other) const;
    // The pixels of the selected bitmap, which must exist.
    const QImage& Pixels();
    static void DrawPicture(TCanvas& canvas, TBitmap* bitmap, const TViewPart& part);
    static void SetSizeHint(TControl* control, TBitmap* bitmap);

    std::unique_ptr<TBitmap> m_pBitmap;
};

// Column x of bitmap into block as PictureSignal::ReadColumn reads it.
int ReadBitmapColumn(const TBitmap& bitmap, Block& block, int x, float* blue = nullptr, float* green = nullptr,
                     float* red = nullptr);
