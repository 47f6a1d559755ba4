#include "signals/PictureSignal.h"

#include "core/Block.h"
#include "core/Numbers.h"
#include "signals/EmptyPreview.h"
#include "signals/Intensity.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/PicturePart.h"
#include "toolkit/Control.h"

#include <algorithm>

namespace {

void ClearBlock(Block& block)
{
    std::fill_n(block.Data(), block.GetSize(), 0.0);
}

const std::uint32_t* PixelRow(const QImage& image, int y)
{
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

} // namespace

PictureSignal::PictureSignal(TCanvas* canvas) : TSignalBase(canvas) {}

PictureSignal::~PictureSignal() = default;

void PictureSignal::Draw(TCanvas* canvas)
{
    if (TCanvas* target = TargetCanvas(canvas))
        DrawPicture(*target, GetBitmap(), View());
}

void PictureSignal::DrawPicture(TCanvas& canvas, TBitmap* bitmap, const TViewPart& part)
{
    if (!bitmap || bitmap->Empty()) {
        DrawEmptyPreview(canvas);
    } else if (part.Whole()) {
        canvas.StretchDraw(canvas.ClipRect(), *bitmap);
    } else {
        const TRect r = canvas.ClipRect();
        TBitmap shown;
        shown.Assign(
            RenderPart(bitmap->Image(), part, r.Width(), r.Height(), QRect(0, 0, r.Width(), r.Height()), cmGrey));
        canvas.Draw(0, 0, shown);
    }
}

void PictureSignal::ShowInfo(TControl* control)
{
    SetSizeHint(control, GetBitmap());
}

void PictureSignal::SetSizeHint(TControl* control, TBitmap* bitmap)
{
    if (!control)
        return;
    if (!bitmap) {
        // Only hides the hint; the old text stays in the control.
        control->SetShowHint(false);
        return;
    }
    control->SetShowHint(true);
    control->SetHint(IntToStr(bitmap->Width()) + " X " + IntToStr(bitmap->Height()) + "\nDouble click to enlarge");
}

void PictureSignal::SetBitmap(std::unique_ptr<TBitmap> bitmap)
{
    m_pBitmap = std::move(bitmap);
}

TBitmap* PictureSignal::GetBitmap()
{
    return m_pBitmap.get();
}

int PictureSignal::GetWidth()
{
    TBitmap* bitmap = GetBitmap();
    return bitmap ? bitmap->Width() : 0;
}

int PictureSignal::GetHeight()
{
    TBitmap* bitmap = GetBitmap();
    return bitmap ? bitmap->Height() : 0;
}

int PictureSignal::ReadColumn(Block& block, int x, float* blue, float* green, float* red)
{
    TBitmap* bitmap = GetBitmap();
    TL_ASSERT(bitmap);
    return ReadBitmapColumn(*bitmap, block, x, blue, green, red);
}

int PictureSignal::ReadRow(Block& block, int y)
{
    const QImage& image = Pixels();
    TL_ASSERT(y >= 0 && y < image.height());
    const int n = std::min(image.width(), block.GetSize());
    ClearBlock(block);
    const std::uint32_t* row = PixelRow(image, y);
    double* values = block.Data();
    for (int i = 0; i < n; ++i)
        values[i] = ScanPixelIntensity(row[i]);
    return n;
}

const QImage& PictureSignal::Pixels()
{
    TBitmap* bitmap = GetBitmap();
    TL_ASSERT(bitmap);
    return bitmap->Image();
}

int ReadBitmapColumn(const TBitmap& bitmap, Block& block, int x, float* blue, float* green, float* red)
{
    const QImage& image = bitmap.Image();
    TL_ASSERT(x >= 0 && x < image.width());
    const int n = std::min(image.height(), block.GetSize());
    ClearBlock(block);
    double* values = block.Data();
    const bool colours = blue && green && red;
    // Up the column from row n-1, one scan line apart.
    const qsizetype stride = image.bytesPerLine();
    const std::uint8_t* column = image.constBits() + static_cast<qsizetype>(x) * 4;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(column + (n - 1 - i) * stride);
        values[i] = ScanPixelIntensity(p);
        if (colours) {
            blue[i] = static_cast<float>(p & 0xFF) / 255.0f;
            green[i] = static_cast<float>((p >> 8) & 0xFF) / 255.0f;
            red[i] = static_cast<float>((p >> 16) & 0xFF) / 255.0f;
        }
    }
    return n;
}

TBitmap& PictureSignal::SetBitmapAndScales(std::unique_ptr<TBitmap> bitmap, double timeScale, double freqScale)
{
    TL_ASSERT(bitmap);
    // Taken before the move, which leaves bitmap null; the reference holds until the picture is
    // replaced.
    TBitmap& held = *bitmap;
    m_dTimeScale = timeScale;
    m_dFreqScale = freqScale;
    SetBitmap(std::move(bitmap));
    return held;
}
