// Copies of signals and their generations: every way of writing a signal
// tells it apart from a copy made before, and reading, drawing, saving or
// copying again never does.
#include "SignalsTest.h"
#include "core/Block.h"
#include "signals/DblPictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "support/WavWriter.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/Geometry.h"
#include "toolkit/ZoomSpan.h"

#include <QImage>

#include <functional>
#include <utility>
#include <vector>

namespace {

class SignalCopiesTest : public SignalsTest {};

std::vector<std::int16_t> Ramp(int n)
{
    // Climbs by 100 from -700, so twelve samples end at 400. The values fit 16 bits for up to 335
    // samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(100 * i - 700);
    return samples;
}

// Grey on even rows and black on odd ones, with no white anywhere, so a white pixel written by a
// test is sure to change the data.
std::unique_ptr<TBitmap> Stripes(int width, int height)
{
    auto bitmap = std::make_unique<TBitmap>(width, height);
    for (int y = 0; y < height; ++y)
        std::fill_n(bitmap->ScanLine(y), width, y % 2 ? 0xFF000000u : 0xFF808080u);
    return bitmap;
}

// One way of changing a signal, with the name that a failure is reported under.
template <typename Signal> struct TWrite {
    const char* Name;
    std::function<void(Signal&)> Write;
};

// After each write the copy made before is told apart by its generation, and
// by its data whenever the bytes differ; a copy made after is not.
template <typename Signal>
void ExpectEveryWriteTold(const std::function<std::unique_ptr<Signal>()>& make,
                          const std::vector<TWrite<Signal>>& writes)
{
    for (const TWrite<Signal>& w : writes) {
        SCOPED_TRACE(w.Name);
        // Each write starts from a new signal, so none depends on what an earlier one left behind.
        std::unique_ptr<Signal> signal = make();
        const std::unique_ptr<TSignalBase> before = signal->Copy(nullptr, nullptr);
        // Without this the checks below could pass for a copy that never shared the generation at
        // all.
        ASSERT_TRUE(before->SameGeneration(*signal));
        w.Write(*signal);
        EXPECT_FALSE(before->SameGeneration(*signal));
        // Asked from both sides, since the answer must not depend on which of the two is the copy.
        EXPECT_FALSE(signal->SameGeneration(*before));
        // Each write in the lists changes the bytes, so the data has to differ too. The
        // generations are compared first because a data comparison that finds two signals equal
        // makes them share one.
        EXPECT_FALSE(before->SameData(*signal));
        const std::unique_ptr<TSignalBase> after = signal->Copy(nullptr, nullptr);
        EXPECT_TRUE(after->SameGeneration(*signal));
        EXPECT_TRUE(signal->SameData(*after));
    }
}

TEST_F(SignalCopiesTest, EveryWriteOfASoundIsToldApartFromACopyMadeBefore)
{
    const std::string mono = PathOf("mono.wav");
    // Ten samples of one channel and, below, twelve samples that make six stereo frames. Neither
    // length matches the eight samples of the sound they are loaded into.
    WriteWav16(mono, Ramp(10), 8000, 1);
    const std::string stereo = PathOf("stereo.wav");
    WriteWav16(stereo, Ramp(12), 8000, 2);
    const float floats[8] = {0.5f, -0.25f, 1.0f, 0.0f, 0.75f, -1.0f, 0.125f, 0.5f};
    Block block(3);
    block[0] = 1.0;
    block[1] = -0.5;
    const std::vector<TWrite<WaveSignal>> writes = {
        {"SetLength", [](WaveSignal& s) { s.SetLength(5); }},
        {"SetFromBlock", [&](WaveSignal& s) { s.SetFromBlock(block, 8000); }},
        {"SetFromFloats", [&](WaveSignal& s) { s.SetFromFloats(floats, 8000, 1); }},
        {"SetFromFloats of a count", [&](WaveSignal& s) { s.SetFromFloats(floats, 8, 8000, 1, 1.0f); }},
        {"StoreFloats after the format",
         [&](WaveSignal& s) {
             const float factor = s.SetFormatForFloats(8000, 1, 1.0f);
             // This copy is taken between the two steps, so it shows that storing the samples
             // moves the generation on by itself and not only through the format set before.
             const std::unique_ptr<TSignalBase> formatted = s.Copy(nullptr, nullptr);
             s.StoreFloats(floats, 4, factor, 2, 1);
             EXPECT_FALSE(formatted->SameGeneration(s));
         }},
        {"a sample through Data", [](WaveSignal& s) { s.Data()[3] = 1; }},
        {"the format", [](WaveSignal& s) { s.m_Format.nSamplesPerSec = 11025; }},
        {"LoadFromFile", [&](WaveSignal& s) { EXPECT_TRUE(s.LoadFromFile(mono)); }},
        {"LoadChannelFromFile", [&](WaveSignal& s) { EXPECT_TRUE(s.LoadChannelFromFile(stereo, 1)); }},
    };
    ExpectEveryWriteTold<WaveSignal>(
        [] {
            // The files' format, so that only the samples tell a load apart.
            auto sound = std::make_unique<WaveSignal>(nullptr);
            // The starting point has to differ from the result of every write in the list: eight
            // samples, not five; 21 at index 3, not 1; 8000 a second, not 11025.
            sound->SetFormatMono16(8000);
            sound->SetLength(8);
            for (int i = 0; i < 8; ++i)
                sound->Data()[i] = static_cast<std::int16_t>(7 * i);
            return sound;
        },
        writes);
    ExpectEveryWriteTold<StereoWaveSignal>(
        [] { return std::make_unique<StereoWaveSignal>(nullptr); },
        {{"LoadFromFile", [&](StereoWaveSignal& s) { EXPECT_TRUE(s.LoadFromFile(stereo)); }}});
}

TEST_F(SignalCopiesTest, EveryWriteOfAPictureIsToldApartFromACopyMadeBefore)
{
    // A picture of 3 by 5, so that loading it over the 6 by 4 one changes the size as well as the
    // pixels.
    const std::string file = PathOf("other.bmp");
    Stripes(3, 5)->SaveToFile(file);
    // Goes through the canvas instead of ScanLine, as drawing is a second way to reach the same
    // pixels.
    auto draw = [](TBitmap& bitmap) {
        TCanvas& canvas = *bitmap.Canvas();
        canvas.Brush.Color = clWhite;
        canvas.FillRect(Rect(0, 0, 2, 2));
    };
    const std::vector<TWrite<PictureSignal>> writes = {
        {"a row through ScanLine", [](PictureSignal& s) { s.GetBitmap()->ScanLine(1)[2] = 0xFFFFFFFFu; }},
        {"a drawing on its canvas", [&](PictureSignal& s) { draw(*s.GetBitmap()); }},
        {"a pixel on its canvas", [](PictureSignal& s) { s.GetBitmap()->Canvas()->SetPixel(0, 0, clWhite); }},
        {"SetSize", [](PictureSignal& s) { s.GetBitmap()->SetSize(4, 3); }},
        {"SetSizeForOverwrite", [](PictureSignal& s) { s.GetBitmap()->SetSizeForOverwrite(6, 4); }},
        {"SetPixelFormat", [](PictureSignal& s) { s.GetBitmap()->SetPixelFormat(pf8bit); }},
        {"Assign of an image",
         [](PictureSignal& s) {
             // The same size as the picture it replaces, so only the pixels give the change away.
             QImage image(6, 4, QImage::Format_RGB32);
             image.fill(Qt::white);
             s.GetBitmap()->Assign(image);
         }},
        {"Assign of another bitmap", [](PictureSignal& s) { s.GetBitmap()->Assign(*Stripes(2, 2)); }},
        {"LoadFromFile", [&](PictureSignal& s) { EXPECT_TRUE(s.LoadFromFile(file)); }},
        {"SetBitmap", [](PictureSignal& s) { s.SetBitmap(Stripes(2, 9)); }},
        {"SetBitmapAndScales", [](PictureSignal& s) { s.SetBitmapAndScales(Stripes(6, 4), 0.5, 2.0); }},
        {"the time scale", [](PictureSignal& s) { s.m_dTimeScale = 0.25; }},
    };
    ExpectEveryWriteTold<PictureSignal>(
        [] {
            auto picture = std::make_unique<PictureSignal>(nullptr);
            picture->SetBitmap(Stripes(6, 4));
            return picture;
        },
        writes);
    ExpectEveryWriteTold<DblPictureSignal>(
        [] {
            auto pair = std::make_unique<DblPictureSignal>(nullptr, nullptr);
            pair->SetBitmap(Stripes(6, 4));
            // The flag directs SetBitmap to the second picture, which gets a height of its own. It
            // goes back to true afterwards, so that the write named the selection really changes
            // it.
            pair->m_bFirst = false;
            pair->SetBitmap(Stripes(6, 3));
            pair->m_bFirst = true;
            return pair;
        },
        {{"the second picture's pixels", [](DblPictureSignal& s) { s.Picture(false)->ScanLine(0)[0] = 0xFFFFFFFFu; }},
         {"the selection", [](DblPictureSignal& s) { s.m_bFirst = false; }},
         {"a load of the second picture", [&](DblPictureSignal& s) {
              // Kept in a named object so that the second picture stays chosen until the load is
              // done.
              const TPictureSelection second(s, false);
              EXPECT_TRUE(s.LoadFromFile(file));
          }}});
}

// A write of the same bytes moves the generation on; the data still compares
// equal, and once it has, the two share a generation until the next write.
TEST_F(SignalCopiesTest, RewritingTheSameBytesStillComparesEqual)
{
    WaveSignal sound(nullptr);
    // The new samples start as zeros, which is why writing 0 below leaves the bytes as they were.
    sound.SetLength(4);
    const std::unique_ptr<TSignalBase> soundBefore = sound.Copy(nullptr, nullptr);
    sound.Data()[0] = 0;
    // The order of these three checks matters: the data comparison finds the bytes equal and joins
    // the generations, so the first would fail if asked after it.
    EXPECT_FALSE(soundBefore->SameGeneration(sound));
    EXPECT_TRUE(soundBefore->SameData(sound));
    EXPECT_TRUE(soundBefore->SameGeneration(sound));
    // Ends the sharing that the comparison brought about, this time with bytes that differ.
    sound.Data()[0] = 1;
    EXPECT_FALSE(soundBefore->SameGeneration(sound));
    EXPECT_FALSE(soundBefore->SameData(sound));

    DblPictureSignal pair(nullptr, nullptr);
    pair.SetBitmap(Stripes(3, 3));
    const std::unique_ptr<TSignalBase> pairBefore = pair.Copy(nullptr, nullptr);
    // A different bitmap object with equal contents, so equality has to come from the pixels and
    // not from the pointer.
    pair.SetBitmap(Stripes(3, 3));
    EXPECT_FALSE(pairBefore->SameGeneration(pair));
    EXPECT_TRUE(pairBefore->SameData(pair));
    EXPECT_TRUE(pairBefore->SameGeneration(pair));
    pair.GetBitmap()->ScanLine(2)[2] = 0xFFFFFFFFu;
    EXPECT_FALSE(pairBefore->SameGeneration(pair));
    EXPECT_FALSE(pairBefore->SameData(pair));
}

// What the window does with a signal between its steps, and a copy of a copy.
TEST_F(SignalCopiesTest, ReadingDrawingSavingAndCopyingAgainKeepTheGeneration)
{
    TBitmap canvas(40, 30);
    Block block(8);

    WaveSignal sound(canvas.Canvas());
    sound.SetLength(64);
    // Filled before the copy is taken, because asking a sound that is not const for its samples
    // counts as a write.
    std::fill_n(sound.Data(), 64, std::int16_t{300});
    const std::unique_ptr<TSignalBase> soundKept = sound.Copy(nullptr, nullptr);
    sound.Draw();
    EXPECT_TRUE(sound.SaveToFile(PathOf("sound.wav")));
    // The const view picks the reading form of Data, which leaves the generation alone.
    EXPECT_EQ(std::as_const(sound).Data()[5], 300);
    EXPECT_TRUE(soundKept->SameGeneration(sound));
    // A copy made from the copy still belongs to the generation of the original.
    EXPECT_TRUE(soundKept->Copy(nullptr, nullptr)->SameGeneration(sound));

    PictureSignal picture(canvas.Canvas());
    picture.SetBitmapAndScales(Stripes(16, 8), 0.5, 10.0);
    const std::unique_ptr<TSignalBase> pictureKept = picture.Copy(nullptr, nullptr);
    picture.Draw();
    // Zooming changes how the picture is shown and not its data. The numbers are the middle of the
    // 40 by 30 canvas, its size, and the picture's 16 by 8. The second drawing then goes through
    // the zoomed view.
    ZoomPartAt(picture.View(), 2.0, 20, 15, 40, 30, 16, 8, 1);
    picture.Draw();
    // Reading a column and a row fills the block and must not count as a write to the bitmap.
    picture.ReadColumn(block, 3);
    picture.ReadRow(block, 2);
    // Saved in two formats, since neither way of writing the file out may touch the signal.
    EXPECT_TRUE(picture.SaveToFile(PathOf("picture.bmp")));
    EXPECT_TRUE(picture.SaveToFile(PathOf("picture.png")));
    EXPECT_TRUE(pictureKept->SameGeneration(picture));
    EXPECT_TRUE(pictureKept->Copy(nullptr, nullptr)->SameGeneration(picture));

    // A write to a copy leaves the original's generation.
    const std::unique_ptr<TSignalBase> written = picture.Copy(nullptr, nullptr);
    // Copy returns the base type; the cast holds because the original is a PictureSignal. Asking
    // the copy for a row must give it pixels and a generation of its own.
    static_cast<PictureSignal&>(*written).GetBitmap()->ScanLine(0)[0] = 0xFFFFFFFFu;
    EXPECT_FALSE(written->SameGeneration(picture));
    // The earlier copy still matches, so the write has reached neither the original nor its
    // generation.
    EXPECT_TRUE(pictureKept->SameGeneration(picture));
}

} // namespace
