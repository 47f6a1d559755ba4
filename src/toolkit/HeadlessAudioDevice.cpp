/*
 * Imitates a sound device by checking the format and noting what it is asked to play. Stop also
 * closes it, so Open must come before the next Play.
 */
#include "toolkit/HeadlessAudioDevice.h"

bool THeadlessAudioDevice::Open(const TAudioFormat& format)
{
    if (m_refuses || format.Rate <= 0 || format.Channels < 1 || format.Channels > 2 || format.Bits != 16) {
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
    // Only the pointer is kept; the samples remain the caller's.
    m_samples = samples;
    m_count = count;
    m_loop = loop;
    m_playing = true;
    return true;
}

void THeadlessAudioDevice::Stop()
{
    m_playing = false;
    m_open = false;
    m_samples = nullptr;
    m_count = 0;
}
