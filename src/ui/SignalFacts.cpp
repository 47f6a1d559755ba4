/*
 * Describes a signal by its concrete type, found by casts. SignalFacts asks HoldsData first and
 * relies on its answer, so a kind of signal added to one must be added to the other. Sample counts
 * cover all channels and are divided down to frames before they become a duration.
 */
#include "ui/SignalFacts.h"

#include "core/Numbers.h"
#include "signals/DblPictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"

namespace {

std::string SizeOf(const TBitmap* bitmap)
{
    // HoldsData compares with this very word, so the two must change together.
    if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0)
        return "empty";
    return IntToStr(bitmap->Width()) + " \u00d7 " + IntToStr(bitmap->Height());
}

} // namespace

std::string Seconds(double seconds)
{
    return FloatToStrF(seconds, ffFixed, 15, 1) + " s";
}

double Duration(const WaveSignal& sound)
{
    // More than two channels count as two. 176400 samples in stereo at 44100 Hz make 2 seconds.
    const int channels = sound.m_Format.nChannels > 1 ? 2 : 1;
    const double rate = sound.m_Format.nSamplesPerSec;
    return rate > 0 ? static_cast<double>(sound.GetCount()) / channels / rate : 0.0;
}

std::string SoundFacts(const WaveFormat& format, std::int64_t frames)
{
    const double rate = format.nSamplesPerSec;
    return Seconds(rate > 0 ? static_cast<double>(frames) / rate : 0.0) + ", " + std::to_string(format.nSamplesPerSec) +
        " Hz, " + (format.nChannels > 1 ? "stereo" : "mono");
}

bool HoldsData(TSignalBase* signal)
{
    if (auto* sound = dynamic_cast<WaveSignal*>(signal))
        return sound->GetCount() > 0;
    if (auto* pair = dynamic_cast<DblPictureSignal*>(signal))
        return SizeOf(pair->Picture(true)) != "empty";
    if (auto* picture = dynamic_cast<PictureSignal*>(signal))
        return SizeOf(picture->GetBitmap()) != "empty";
    // Null ends here too, since each cast of it gives null.
    return false;
}

std::string SignalFacts(TSignalBase* signal)
{
    if (!HoldsData(signal))
        return "empty";
    if (auto* sound = dynamic_cast<WaveSignal*>(signal))
        return SoundFacts(sound->m_Format, sound->GetCount() / (sound->m_Format.nChannels > 1 ? 2 : 1));
    if (auto* pair = dynamic_cast<DblPictureSignal*>(signal))
        return SizeOf(pair->Picture(true)) + " and " + SizeOf(pair->Picture(false));
    // Safe to cast without a check: what passed HoldsData and is neither sound nor pair is a
    // picture.
    return SizeOf(static_cast<PictureSignal*>(signal)->GetBitmap());
}
