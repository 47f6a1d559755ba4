#pragma once
// TSimulatedAudioDevice: plays in simulated time. A buffer of n frames at rate
// r lasts n * 1000 / r milliseconds of TScriptedPlatform::AdvanceTime, after
// the platform's audio latency, during which it plays nothing; a loop never ends.
#include "toolkit/HeadlessAudioDevice.h"

class TScriptedPlatform;

class TSimulatedAudioDevice : public THeadlessAudioDevice {
public:
    TSimulatedAudioDevice(TScriptedPlatform& platform, bool fails);
    ~TSimulatedAudioDevice() override;
    bool Play(const std::int16_t* samples, std::size_t count, bool loop = false) override;
    std::size_t PlayedFrames() const override;

    int PlayCount() const { return m_playCount; }
    // Called by the platform as time advances; true when playback has just ended.
    bool Advance(long long now);
    // When playback ends at or before now, the time it ends; else -1.
    long long EndsBy(long long now) const;
    int Serial() const { return m_serial; }

private:
    TScriptedPlatform& m_platform;
    int m_serial;
    long long m_startsAt = 0; // when the first frame is heard
    long long m_endsAt = 0;
    int m_playCount = 0;
};
