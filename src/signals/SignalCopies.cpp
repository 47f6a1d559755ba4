// Copies of signals and their comparison, for the states the window keeps.
// A copy shows the part of the signal its original showed, and has its
// original's generations until either changes.
#include "signals/DblPictureSignal.h"
#include "signals/PictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"

#include <typeinfo>

namespace {

bool SameFormat(const WaveFormat& a, const WaveFormat& b)
{
    return a.wFormatTag == b.wFormatTag && a.nChannels == b.nChannels && a.nSamplesPerSec == b.nSamplesPerSec &&
        a.nAvgBytesPerSec == b.nAvgBytesPerSec && a.nBlockAlign == b.nBlockAlign &&
        a.wBitsPerSample == b.wBitsPerSample && a.cbSize == b.cbSize;
}

// A bitmap of its own: its pixels are detached here, on one thread, so that
// no two bitmaps share them when threads later write either.
std::unique_ptr<TBitmap> CopyOf(const TBitmap* bitmap)
{
    if (!bitmap)
        return nullptr;
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(*bitmap);
    copy->Detach();
    return copy;
}

bool SameBitmapGeneration(const TBitmap* a, const TBitmap* b)
{
    // Two missing bitmaps count as the same, a missing and a present one as different.
    if (!a || !b)
        return a == b;
    return a->Generation() == b->Generation();
}

bool SameBitmap(const TBitmap* a, const TBitmap* b)
{
    if (!a || !b)
        return a == b;
    // Equal generations spare the comparison of every pixel.
    if (SameBitmapGeneration(a, b))
        return true;
    if (a->PixelFormat() != b->PixelFormat() || a->Image() != b->Image())
        return false;
    // Bitmaps found equal pixel by pixel share a generation from here on, so comparing them again
    // is quick until one changes.
    a->LendGeneration(*b);
    return true;
}

std::size_t BitmapBytes(const TBitmap* bitmap)
{
    return bitmap ? static_cast<std::size_t>(bitmap->Image().sizeInBytes()) : 0;
}

} // namespace

// Takes over everything SoundLikeThis and SameData compare, so that a fresh copy equals its
// original. The view is left to the caller.
void WaveSignal::CopyDataFrom(const WaveSignal& from)
{
    m_Format = from.m_Format;
    m_Samples = from.m_Samples;
    // With the generation taken along, SameGeneration recognises the copy without reading its
    // samples.
    m_SamplesGeneration.Take(from.m_SamplesGeneration);
    // A summary kept from before would describe the samples just replaced.
    m_Summary.Clear();
    m_sLoadNote = from.m_sLoadNote;
}

std::unique_ptr<TSignalBase> WaveSignal::Copy(TCanvas* canvas, TCanvas*) const
{
    auto copy = std::make_unique<WaveSignal>(canvas);
    copy->CopyDataFrom(*this);
    copy->View() = View();
    return copy;
}

const WaveSignal* WaveSignal::SoundLikeThis(const TSignalBase& other) const
{
    const auto* sound = dynamic_cast<const WaveSignal*>(&other);
    // The cast alone would accept a class derived from WaveSignal, so typeid demands exactly the
    // same class. A different load note also makes a different sound.
    if (!sound || typeid(*sound) != typeid(*this) || !SameFormat(m_Format, sound->m_Format) ||
        m_sLoadNote != sound->m_sLoadNote)
        return nullptr;
    return sound;
}

bool WaveSignal::SameData(const TSignalBase& other) const
{
    if (SameGeneration(other))
        return true;
    // SameGeneration also fails for another class or format, so the kind is asked again before the
    // samples are compared.
    const WaveSignal* sound = SoundLikeThis(other);
    if (!sound || m_Samples != sound->m_Samples)
        return false;
    // The equal sound takes this one's generation, though both are const here, so the next
    // SameData stops at its first test.
    sound->m_SamplesGeneration.Take(m_SamplesGeneration);
    return true;
}

bool WaveSignal::SameGeneration(const TSignalBase& other) const
{
    const WaveSignal* sound = SoundLikeThis(other);
    return sound && m_SamplesGeneration.Value() == sound->m_SamplesGeneration.Value();
}

std::size_t WaveSignal::DataBytes() const
{
    // Counts the samples only, two bytes each: 44100 of them give 88200.
    return m_Samples.size() * sizeof(std::int16_t);
}

std::unique_ptr<TSignalBase> StereoWaveSignal::Copy(TCanvas* canvas, TCanvas*) const
{
    // Built as a StereoWaveSignal because SoundLikeThis would refuse a copy of the base class.
    auto copy = std::make_unique<StereoWaveSignal>(canvas);
    copy->CopyDataFrom(*this);
    copy->View() = View();
    return copy;
}

std::unique_ptr<TSignalBase> PictureSignal::Copy(TCanvas* canvas, TCanvas*) const
{
    auto copy = std::make_unique<PictureSignal>(canvas);
    copy->View() = View();
    copy->m_dTimeScale = m_dTimeScale;
    copy->m_dFreqScale = m_dFreqScale;
    // The bitmap is placed directly, without a call to SetBitmap, and stays null when the original
    // has none.
    copy->m_pBitmap = CopyOf(m_pBitmap.get());
    return copy;
}

const PictureSignal* PictureSignal::PictureLikeThis(const TSignalBase& other) const
{
    const auto* picture = dynamic_cast<const PictureSignal*>(&other);
    // The scales are compared exactly, which suits copies since Copy carries them over unchanged.
    // The same pixels under another scale are a different picture.
    if (!picture || typeid(*picture) != typeid(*this) || m_dTimeScale != picture->m_dTimeScale ||
        m_dFreqScale != picture->m_dFreqScale)
        return nullptr;
    return picture;
}

bool PictureSignal::SameData(const TSignalBase& other) const
{
    const PictureSignal* picture = PictureLikeThis(other);
    // No generation test is needed first, as SameBitmap begins with one.
    return picture && SameBitmap(m_pBitmap.get(), picture->m_pBitmap.get());
}

bool PictureSignal::SameGeneration(const TSignalBase& other) const
{
    const PictureSignal* picture = PictureLikeThis(other);
    return picture && SameBitmapGeneration(m_pBitmap.get(), picture->m_pBitmap.get());
}

std::size_t PictureSignal::DataBytes() const
{
    return BitmapBytes(m_pBitmap.get());
}

std::unique_ptr<TSignalBase> DblPictureSignal::Copy(TCanvas* canvas, TCanvas* canvas2) const
{
    auto copy = std::make_unique<DblPictureSignal>(canvas, canvas2);
    copy->View() = View();
    copy->m_dTimeScale = m_dTimeScale;
    copy->m_dFreqScale = m_dFreqScale;
    copy->m_pBitmap = CopyOf(m_pBitmap.get());
    copy->m_pBitmap2 = CopyOf(m_pBitmap2.get());
    // Both comparisons below include m_bFirst, so a copy without it could differ from its
    // original.
    copy->m_bFirst = m_bFirst;
    return copy;
}

bool DblPictureSignal::SameData(const TSignalBase& other) const
{
    const auto* pair = dynamic_cast<const DblPictureSignal*>(&other);
    // The qualified call runs the base comparison of class, scales and first bitmap; an
    // unqualified one would come back here without end. The second bitmaps are compared last, when
    // all else agrees.
    return pair && PictureSignal::SameData(other) && m_bFirst == pair->m_bFirst &&
        SameBitmap(m_pBitmap2.get(), pair->m_pBitmap2.get());
}

bool DblPictureSignal::SameGeneration(const TSignalBase& other) const
{
    const auto* pair = dynamic_cast<const DblPictureSignal*>(&other);
    return pair && PictureSignal::SameGeneration(other) && m_bFirst == pair->m_bFirst &&
        SameBitmapGeneration(m_pBitmap2.get(), pair->m_pBitmap2.get());
}

std::size_t DblPictureSignal::DataBytes() const
{
    // Both bitmaps count, and a missing one adds 0.
    return PictureSignal::DataBytes() + BitmapBytes(m_pBitmap2.get());
}
