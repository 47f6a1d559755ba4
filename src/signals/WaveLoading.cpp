/*
 * Loads sounds into a WaveSignal and saves them as WAV. LoadWav reads the header first, then
 * either takes the samples with the WAV reader or hands over to LoadDecoded, which uses the
 * general sound file reader. Both paths check and read everything before touching the signal, then
 * stop it, set m_Format, and pass the samples to TakeLoadedSamples. A shortened or narrowed load
 * still succeeds and leaves its remark in m_sLoadNote.
 */
#include "signals/WaveSignal.h"

#include "signals/SaveFormats.h"
#include "signals/SoundFileReader.h"
#include "signals/SoundLimits.h"
#include "signals/WavFile.h"
#include "toolkit/Application.h"
#include "toolkit/SafeFiles.h"

#include <algorithm>

namespace {

void ShowCanNotLoad(const std::string& path, const std::string& reason)
{
    Application->ShowError("Can not load " + path + (reason.empty() ? "" : "\n" + reason));
}

// The channel a mono load keeps: 0 unless the file has a choice.
int KeptChannel(bool choice, int channel)
{
    return choice && channel == 1 ? 1 : 0;
}

// The frames a WAV's data chunk declares when its samples have a fixed size
// (PCM, float, A-law, mu-law); 0 for coded data.
std::int64_t DeclaredFrames(const WavLayout& layout)
{
    const WaveFormat& f = layout.format;
    const bool fixedSize = f.wFormatTag == WAVE_FORMAT_PCM || f.wFormatTag == WAVE_FORMAT_EXTENSIBLE ||
        f.wFormatTag == WAVE_FORMAT_IEEE_FLOAT || f.wFormatTag == WAVE_FORMAT_ALAW || f.wFormatTag == WAVE_FORMAT_MULAW;
    const std::int64_t frameBytes = static_cast<std::int64_t>(f.wBitsPerSample / 8) * f.nChannels;
    // Bits that do not fill whole bytes, or a frame of 0 bytes, give 0, which also avoids a
    // division by 0. 24-bit stereo has 6-byte frames, so 600 declared bytes are 100 frames.
    return fixedSize && f.wBitsPerSample % 8 == 0 && frameBytes > 0 ? layout.declaredSize / frameBytes : 0;
}

std::string JoinNotes(const std::string& a, const std::string& b)
{
    // With either one empty, a + b is simply the other, without a separator.
    return a.empty() || b.empty() ? a + b : a + "; " + b;
}

} // namespace

bool WaveSignal::LoadFromFile(const std::string& path)
{
    return LoadWav(path, false);
}

bool WaveSignal::LoadChannelFromFile(const std::string& path, int channel)
{
    return LoadWav(path, false, channel);
}

bool WaveSignal::LoadWav(const std::string& path, bool keepChannels, int channel)
{
    // Five characters is the shortest name with a three-letter extension, as in "a.wav". An empty
    // path fails without a message.
    if (path.size() < 5) {
        if (!path.empty())
            Application->ShowError("Can not load " + path);
        return false;
    }
    WavLayout layout;
    const bool wav = ReadWavLayout(path, layout);
    // Comes before both readers, so the lengths worked out below never divide by a rate of 0.
    if (wav && !IsWritableRate(layout.format.nSamplesPerSec)) {
        ShowCanNotLoad(path, RateRefusal(layout.format.nSamplesPerSec));
        return false;
    }
    if (wav && TakesOwnWavReader(path, layout)) {
        const int channels = keepChannels ? layout.format.nChannels : 1;
        const std::int64_t count = WavSampleCount(layout, keepChannels, false);
        // Tested before any sample is read, because ReadWavSamples answers an oversized count with
        // an empty vector, which would be reported as a sound without samples.
        if (count > kLargestSoundSamples) {
            ShowCanNotLoad(path, LengthRefusal(count, channels, layout.format.nSamplesPerSec));
            return false;
        }
        // -1 asks the reader for all channels, interleaved.
        const int kept = keepChannels ? -1 : KeptChannel(layout.format.nChannels == 2, channel);
        if (OnHeaderRead)
            OnHeaderRead(Pcm16Format(layout.format.nSamplesPerSec, static_cast<std::uint16_t>(channels)),
                         count / channels);
        std::vector<std::int16_t> samples = ReadWavSamples(path, layout, kept);
        // Data shorter than one frame.
        if (samples.empty()) {
            ShowCanNotLoad(path, SoundFaultText(TSoundFault::NoSamples));
            return false;
        }
        // From here on the load succeeds; the failures above return with the old samples and
        // format in place.
        Stop();
        // The samples in memory: 16-bit PCM.
        m_Format = Pcm16Format(layout.format.nSamplesPerSec, static_cast<std::uint16_t>(channels));
        TakeLoadedSamples(std::move(samples));
        // Both counts are brought to frames: kept channels are divided out, while a mono load
        // already has one value per frame.
        m_sLoadNote = TruncationNote(count / channels, WavSampleCount(layout, keepChannels, true) / channels,
                                     layout.format.nSamplesPerSec);
        return true;
    }
    // The header goes along, when there is one, for the choice of error message and for the
    // declared length.
    return LoadDecoded(path, keepChannels, channel, wav ? &layout : nullptr);
}

bool WaveSignal::LoadDecoded(const std::string& path, bool keepChannels, int channel, const WavLayout* wavHeader)
{
    TDecodedSound sound;
    // The file is asked for its channel count first, because channel 1 can be kept only where a
    // second channel exists.
    const int kept = keepChannels ? -1 : KeptChannel(SoundFileChannels(path) >= 2, channel);
    const TSoundFault fault = ReadSoundFile(path, kept, sound);
    if (fault != TSoundFault::None) {
        // A WAV whose samples no reader takes.
        if (wavHeader && (fault == TSoundFault::NotSound || fault == TSoundFault::SampleKind))
            Application->ShowError("Strange kind of data!");
        else
            ShowCanNotLoad(path, SoundFaultText(fault, sound));
        return false;
    }
    const std::int64_t frames = static_cast<std::int64_t>(sound.samples.size()) / sound.channels;
    // libsndfile cuts a WAV's data size to the file; the header says what was meant.
    const std::int64_t declared = std::max(sound.claimedFrames, wavHeader ? DeclaredFrames(*wavHeader) : 0);
    Stop();
    m_Format = Pcm16Format(static_cast<std::uint32_t>(sound.rate), static_cast<std::uint16_t>(sound.channels));
    TakeLoadedSamples(std::move(sound.samples));
    m_sLoadNote = TruncationNote(frames, declared, sound.rate);
    // Put in front of any truncation note: "The first two of 6 channels kept; truncated: ...".
    if (sound.fileChannels > 2)
        m_sLoadNote =
            JoinNotes("The first two of " + std::to_string(sound.fileChannels) + " channels kept", m_sLoadNote);
    return true;
}

void WaveSignal::TakeLoadedSamples(std::vector<std::int16_t> samples)
{
    m_Samples = std::move(samples);
    m_SamplesGeneration.MoveOn();
    // Read from m_Format, which must therefore be set before this call; the floor of 1 guards the
    // division below.
    const int channels = std::max<int>(m_Format.nChannels, 1);
    m_Summary.Make(m_Samples.data(), static_cast<long>(m_Samples.size() / channels), channels);
}

bool WaveSignal::SaveToFile(const std::string& path)
{
    if (!CheckSaveFormat(path, kSoundFiles))
        return false;
    // A sound may hold up to INT_MAX samples, 18 more than fit a WAV file, so this can happen to a
    // sound that loaded without complaint.
    if (GetCount() > kLargestWavSamples) {
        Application->ShowError(path + " is too large for a WAV file: " + std::to_string(GetCount()) +
                               " samples, at most " + std::to_string(kLargestWavSamples));
        return false;
    }
    // The writer sees the temporary name, and its false return marks the save as failed.
    return WriteThroughTemporary(path, [this](const std::string& temporary) {
        return WriteWavFile(temporary, m_Format, m_Samples.data(), GetCount());
    });
}
