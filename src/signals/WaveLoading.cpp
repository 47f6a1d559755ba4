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

void WaveSignal::LoadWav(const std::string& path, bool keepChannels)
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
    int channel = -1;
    if (!keepChannels)
        channel = layout.format.nChannels == 2 && AskChannelOf(path) == 1 ? 1 : 0;
    std::vector<std::int16_t> samples = ReadWavSamples(path, layout, channel);

    Stop();
    m_Format = layout.format;
    // The samples in memory: 16-bit PCM.
    m_Format.wFormatTag = WAVE_FORMAT_PCM;
    m_Format.cbSize = 0;
    m_Format.wBitsPerSample = 16;
    if (!keepChannels)
        m_Format.nChannels = 1;
    m_Format.nBlockAlign = static_cast<std::uint16_t>(2 * m_Format.nChannels);
    m_Format.nAvgBytesPerSec = m_Format.nSamplesPerSec * m_Format.nBlockAlign;
    m_Samples = std::move(samples);
}

void WaveSignal::SaveToFile(const std::string& path)
{
    if (!WriteWavFile(path, m_Format, Data(), GetCount()))
        Application->ShowError("Can not create " + path);
}
