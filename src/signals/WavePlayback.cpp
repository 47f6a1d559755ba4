#include "signals/WaveSignal.h"

#include "toolkit/AudioDevice.h"
#include "toolkit/Platform.h"

bool WaveSignal::Play(std::function<void()> onDone)
{
    if (m_bPlaying)
        return true;
    std::unique_ptr<TAudioDevice> device = HasPlatform() ? Platform()->CreateAudioDevice() : nullptr;
    if (!device) {
        m_sPlayError = "there is no audio device";
        return false;
    }
    device->OnDone = std::move(onDone);
    const TAudioFormat format{static_cast<int>(m_Format.nSamplesPerSec), m_Format.nChannels, 16};
    if (!device->Open(format) || !device->Play(m_Samples.data(), m_Samples.size())) {
        m_sPlayError = device->LastError().empty() ? "the device did not start" : device->LastError();
        device->Stop();
        return false;
    }
    m_sPlayError.clear();
    m_pDevice = std::move(device);
    m_bPlaying = true;
    return true;
}

void WaveSignal::Stop()
{
    if (m_pDevice) {
        m_pDevice->Stop();
        m_pDevice.reset();
    }
    m_bPlaying = false;
}
