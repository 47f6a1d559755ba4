/*
 * Starts, tracks and ends playback of the stored samples on a device made by the platform. A start
 * opens a new device and keeps it in m_pDevice only once it runs; while m_bPlaying is set, a
 * further start changes nothing and returns true. A failed start leaves its reason in
 * m_sPlayError.
 */
#include "signals/WaveSignal.h"

#include "toolkit/AudioDevice.h"
#include "toolkit/Platform.h"

#include <algorithm>

bool WaveSignal::Play(std::function<void()> onDone)
{
    return PlayFrames({0, Frames()}, false, std::move(onDone));
}

bool WaveSignal::PlayFrames(TFrameSpan span, bool loop, std::function<void()> onDone)
{
    if (m_bPlaying)
        return true;
    std::unique_ptr<TAudioDevice> device = HasPlatform() ? Platform()->CreateAudioDevice() : nullptr;
    if (!device) {
        m_sPlayError = "there is no audio device";
        return false;
    }
    device->OnDone = std::move(onDone);
    const int channels = std::max<int>(m_Format.nChannels, 1);
    const long first = std::clamp(span.First, 0L, Frames());
    // Limited by what is left after first: 1000 frames from 100 of a 600-frame sound become 500,
    // in stereo 1000 values from sample 200.
    const long count = std::clamp(span.Count, 0L, Frames() - first);
    const TAudioFormat format{static_cast<int>(m_Format.nSamplesPerSec), m_Format.nChannels, 16};
    if (!device->Open(format) ||
        !device->Play(m_Samples.data() + static_cast<std::size_t>(first) * channels,
                      static_cast<std::size_t>(count) * channels, loop && count > 0)) {
        m_sPlayError = device->LastError().empty() ? "the device did not start" : device->LastError();
        device->Stop();
        return false;
    }
    m_sPlayError.clear();
    m_pDevice = std::move(device);
    m_bPlaying = true;
    return true;
}

long WaveSignal::PlayedFrames() const
{
    return m_pDevice ? static_cast<long>(m_pDevice->PlayedFrames()) : 0;
}

void WaveSignal::Stop()
{
    if (m_pDevice) {
        m_pDevice->Stop();
        m_pDevice.reset();
    }
    m_bPlaying = false;
}
