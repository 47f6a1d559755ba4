#include "toolkit/HeadlessAudioDevice.h"
#include "toolkit/HeadlessPlatform.h"

#include <algorithm>

THeadlessAudioDevice::THeadlessAudioDevice(THeadlessPlatform& platform, bool fails)
    : m_platform(platform), m_serial(platform.NextDeviceSerial()), m_fails(fails)
{}

THeadlessAudioDevice::~THeadlessAudioDevice()
{
    m_platform.DeviceDestroyed(this);
}

bool THeadlessAudioDevice::Open(const TAudioFormat& format)
{
    if (m_fails || format.Rate <= 0 || format.Channels < 1 || format.Channels > 2 || format.Bits != 16) {
        m_error = "The device does not play this format";
        return false;
    }
    m_format = format;
    m_open = true;
    m_error.clear();
    return true;
}

bool THeadlessAudioDevice::Play(const std::int16_t* samples, std::size_t count, bool loop)
{
    if (!m_open) {
        m_error = "The device is not open";
        return false;
    }
    m_samples = samples;
    m_count = count;
    m_loop = loop;
    const long long frames = static_cast<long long>(count) / m_format.Channels;
    m_startsAt = m_platform.Now() + m_platform.AudioLatency();
    m_endsAt = m_startsAt + frames * 1000 / m_format.Rate;
    m_playing = true;
    ++m_playCount;
    return true;
}

void THeadlessAudioDevice::Stop()
{
    m_playing = false;
    m_open = false;
    m_samples = nullptr;
    m_count = 0;
}

std::size_t THeadlessAudioDevice::PlayedFrames() const
{
    if (!m_playing || m_platform.Now() <= m_startsAt)
        return 0;
    const auto played = static_cast<std::size_t>((m_platform.Now() - m_startsAt) * m_format.Rate / 1000);
    const std::size_t frames = m_count / static_cast<std::size_t>(m_format.Channels);
    return m_loop ? played : std::min(played, frames);
}

long long THeadlessAudioDevice::EndsBy(long long now) const
{
    return m_playing && !m_loop && m_endsAt <= now ? m_endsAt : -1;
}

bool THeadlessAudioDevice::Advance(long long now)
{
    if (!m_playing || m_loop || now < m_endsAt)
        return false;
    m_playing = false;
    return true;
}
