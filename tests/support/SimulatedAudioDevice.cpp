#include "support/SimulatedAudioDevice.h"
#include "support/ScriptedPlatform.h"

TSimulatedAudioDevice::TSimulatedAudioDevice(TScriptedPlatform& platform, bool fails)
    : THeadlessAudioDevice(fails), m_platform(platform), m_serial(platform.NextDeviceSerial())
{}

TSimulatedAudioDevice::~TSimulatedAudioDevice()
{
    m_platform.DeviceDestroyed(this);
}

bool TSimulatedAudioDevice::Play(const std::int16_t* samples, std::size_t count)
{
    if (!THeadlessAudioDevice::Play(samples, count))
        return false;
    const long long frames = static_cast<long long>(count) / Format().Channels;
    m_endsAt = m_platform.Now() + frames * 1000 / Format().Rate;
    ++m_playCount;
    return true;
}

long long TSimulatedAudioDevice::EndsBy(long long now) const
{
    return m_playing && m_endsAt <= now ? m_endsAt : -1;
}

bool TSimulatedAudioDevice::Advance(long long now)
{
    if (!m_playing || now < m_endsAt)
        return false;
    m_playing = false;
    return true;
}
