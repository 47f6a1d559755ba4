/*
 * Plays the samples through a device created for each start and held in m_pDevice until Stop. Code
 * that replaces or resizes m_Samples calls Stop first, because the device was handed their
 * address.
 */
#include "signals/WaveSignal.h"

#include "toolkit/AudioDevice.h"
#include "toolkit/Platform.h"

bool WaveSignal::Play(std::function<void()> onDone)
{
    if (m_bPlaying)
        return true;
    if (!HasPlatform())
        return false;
    std::unique_ptr<TAudioDevice> device = Platform()->CreateAudioDevice();
    if (!device)
        return false;
    device->OnDone = std::move(onDone);
    const TAudioFormat format{static_cast<int>(m_Format.nSamplesPerSec), m_Format.nChannels, 16};
    // The device becomes a member only once it runs, so a failure leaves m_bPlaying false.
    if (!device->Open(format) || !device->Play(m_Samples.data(), m_Samples.size())) {
        device->Stop();
        return false;
    }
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
