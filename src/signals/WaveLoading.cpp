#include "signals/WaveSignal.h"

#include "signals/FileExtension.h"
#include "signals/ChannelQuestion.h"
#include "signals/WavFile.h"
#include "toolkit/Application.h"

namespace {

bool IsSupportedFormat(const WavLayout& layout)
{
    const int b = layout.format.wBitsPerSample / 8;
    const int frameBytes = layout.format.nChannels * b;
    return layout.isPcm && (b == 1 || b == 2) && frameBytes >= 1 && frameBytes <= 4;
}

} // namespace

void WaveSignal::LoadFromFile(const std::string& path) { LoadWav(path, false); }

void WaveSignal::LoadChannelFromFile(const std::string& path, int channel) { LoadWav(path, false, channel); }

void WaveSignal::LoadWav(const std::string& path, bool keepChannels, std::optional<int> channel)
{
    WavLayout layout;
    if (path.size() < 5 || !ReadWavLayout(path, layout)) {
        if (!path.empty())
            Application->ShowError("Can not load " + path);
        return;
    }
    if (!HasExtension(path, ".WAV"))
        return;
    if (!IsSupportedFormat(layout)) {
        Application->ShowError("Strange kind of data!");
        return;
    }
    int kept = -1;
    if (!keepChannels)
        kept = layout.format.nChannels == 2 && (channel ? *channel : AskChannelOf(path)) == 1 ? 1 : 0;
    std::vector<std::int16_t> samples = ReadWavSamples(path, layout, kept);

    Stop();
    // The samples in memory: 16-bit PCM.
    m_Format = Pcm16Format(layout.format.nSamplesPerSec, keepChannels ? layout.format.nChannels : 1);
    m_Samples = std::move(samples);
}

void WaveSignal::SaveToFile(const std::string& path)
{
    if (!WriteWavFile(path, m_Format, Data(), GetCount()))
        Application->ShowError("Can not create " + path);
}
