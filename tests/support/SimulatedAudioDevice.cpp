/*
 * Turns sample counts into start and end times on the platform's simulated clock, so a test can
 * play a sound without waiting. Play sets both times; PlayedFrames and EndsBy compare them with a
 * moment, and Advance clears m_playing once the end is reached.
 */
#include "support/SimulatedAudioDevice.h"
#include "support/ScriptedPlatform.h"

#include <algorithm>

TSimulatedAudioDevice::TSimulatedAudioDevice(TScriptedPlatform& platform, bool fails)
    : THeadlessAudioDevice(fails), m_platform(platform), m_serial(platform.NextDeviceSerial())
{}

TSimulatedAudioDevice::~TSimulatedAudioDevice()
{
    m_platform.DeviceDestroyed(this);
}

bool TSimulatedAudioDevice::Play(const std::int16_t* samples, std::size_t count, bool loop)
{
    if (!THeadlessAudioDevice::Play(samples, count, loop))
        return false;
    // count takes in all channels: 2000 samples in 2 channels at 1000 Hz are 1000 frames and last
    // 1000 ms.
    const long long frames = static_cast<long long>(count) / Format().Channels;
    m_startsAt = m_platform.Now() + m_platform.AudioLatency();
    m_endsAt = m_startsAt + frames * 1000 / Format().Rate;
    ++m_playCount;
    return true;
}

std::size_t TSimulatedAudioDevice::PlayedFrames() const
{
    if (!m_playing || m_platform.Now() <= m_startsAt)
        return 0;
    const auto played = static_cast<std::size_t>((m_platform.Now() - m_startsAt) * Format().Rate / 1000);
    const std::size_t frames = Count() / static_cast<std::size_t>(Format().Channels);
    // A loop keeps counting past the buffer's length; a single pass stops at it.
    return Loops() ? played : std::min(played, frames);
}

long long TSimulatedAudioDevice::EndsBy(long long now) const
{
    return m_playing && !Loops() && m_endsAt <= now ? m_endsAt : -1;
}

bool TSimulatedAudioDevice::Advance(long long now)
{
    if (!m_playing || Loops() || now < m_endsAt)
        return false;
    m_playing = false;
    return true;
}
