#include "signals/WaveSignal.h"

#include "signals/ChannelQuestion.h"
#include "signals/SaveFormats.h"
#include "signals/SoundFileReader.h"
#include "signals/WavFile.h"
#include "toolkit/Application.h"
#include "toolkit/SafeFiles.h"

namespace {

void ShowCanNotLoad(const std::string& path, TSoundFault fault)
{
    const std::string reason = SoundFaultText(fault);
    Application->ShowError("Can not load " + path + (reason.empty() ? "" : "\n" + reason));
}

// Every second value from first on.
std::vector<std::int16_t> OneOfTwo(const std::vector<std::int16_t>& interleaved, int first)
{
    std::vector<std::int16_t> channel(interleaved.size() / 2);
    for (std::size_t i = 0; i < channel.size(); ++i)
        channel[i] = interleaved[2 * i + static_cast<std::size_t>(first)];
    return channel;
}

} // namespace

void WaveSignal::LoadFromFile(const std::string& path) { LoadWav(path, false); }

void WaveSignal::LoadChannelFromFile(const std::string& path, int channel) { LoadWav(path, false, channel); }

void WaveSignal::LoadWav(const std::string& path, bool keepChannels, std::optional<int> channel)
{
    if (path.size() < 5) {
        if (!path.empty())
            Application->ShowError("Can not load " + path);
        return;
    }
    WavLayout layout;
    const bool wav = ReadWavLayout(path, layout);
    if (wav && TakesOwnWavReader(path, layout)) {
        int kept = -1;
        if (!keepChannels)
            kept = layout.format.nChannels == 2 && (channel ? *channel : AskChannelOf(path)) == 1 ? 1 : 0;
        std::vector<std::int16_t> samples = ReadWavSamples(path, layout, kept);
        // Data shorter than one frame.
        if (samples.empty()) {
            ShowCanNotLoad(path, TSoundFault::NoSamples);
            return;
        }
        Stop();
        // The samples in memory: 16-bit PCM.
        m_Format = Pcm16Format(layout.format.nSamplesPerSec, keepChannels ? layout.format.nChannels : 1);
        m_Samples = std::move(samples);
        m_sLoadNote.clear();
        return;
    }
    LoadDecoded(path, keepChannels, channel, wav);
}

void WaveSignal::LoadDecoded(const std::string& path, bool keepChannels, std::optional<int> channel, bool wavHeader)
{
    TDecodedSound sound;
    const TSoundFault fault = ReadSoundFile(path, -1, sound);
    if (fault != TSoundFault::None) {
        // A WAV whose samples no reader takes.
        if (wavHeader && (fault == TSoundFault::NotSound || fault == TSoundFault::SampleKind))
            Application->ShowError("Strange kind of data!");
        else
            ShowCanNotLoad(path, fault);
        return;
    }
    int channels = sound.channels;
    if (!keepChannels && channels == 2) {
        sound.samples = OneOfTwo(sound.samples, (channel ? *channel : AskChannelOf(path)) == 1 ? 1 : 0);
        channels = 1;
    }
    Stop();
    m_Format = Pcm16Format(static_cast<std::uint32_t>(sound.rate), static_cast<std::uint16_t>(channels));
    m_Samples = std::move(sound.samples);
    m_sLoadNote.clear();
    if (sound.fileChannels > 2)
        m_sLoadNote = "The first two of " + std::to_string(sound.fileChannels) + " channels kept";
}

bool WaveSignal::SaveToFile(const std::string& path)
{
    if (!CheckSaveFormat(path, kSoundFiles))
        return false;
    if (GetCount() > kLargestWavSamples) {
        Application->ShowError(path + " is too large for a WAV file: " + std::to_string(GetCount()) +
                               " samples, at most " + std::to_string(kLargestWavSamples));
        return false;
    }
    return WriteThroughTemporary(
        path, [this](const std::string& temporary) { return WriteWavFile(temporary, m_Format, Data(), GetCount()); });
}
