#pragma once
// THeadlessAudioDevice: plays in simulated time. A buffer of n frames at rate
// r lasts n * 1000 / r milliseconds of THeadlessPlatform::AdvanceTime, after
// the platform's audio latency, during which it plays nothing.
#include "toolkit/AudioDevice.h"
#include <cstddef>

class THeadlessPlatform;

class THeadlessAudioDevice : public TAudioDevice {
public:
    THeadlessAudioDevice(THeadlessPlatform& platform, bool fails);
    ~THeadlessAudioDevice() override;
    bool Open(const TAudioFormat& format) override;
    bool Play(const std::int16_t* samples, std::size_t count, bool loop = false) override;
    std::size_t PlayedFrames() const override;
    void Stop() override;
    bool Playing() const override { return m_playing; }
    std::string LastError() const override { return m_error; }

    const TAudioFormat& Format() const { return m_format; }
    const std::int16_t* Samples() const { return m_samples; }
    std::size_t Count() const { return m_count; }
    bool Loops() const { return m_loop; }
    int PlayCount() const { return m_playCount; }
    // Called by the platform as time advances; true when playback has just ended.
    bool Advance(long long now);
    // When playback ends at or before now, the time it ends; else -1.
    long long EndsBy(long long now) const;
    int Serial() const { return m_serial; }

private:
    THeadlessPlatform& m_platform;
    int m_serial;
    bool m_fails;
    bool m_open = false;
    bool m_playing = false;
    TAudioFormat m_format;
    const std::int16_t* m_samples = nullptr;
    std::size_t m_count = 0;
    long long m_startsAt = 0; // when the first frame leaves
    long long m_endsAt = 0;
    bool m_loop = false;
    int m_playCount = 0;
    std::string m_error;
};
