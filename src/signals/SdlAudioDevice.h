#pragma once
// The audio device over SDL2: plays one buffer of 16-bit samples once and
// reports its end on the user-interface thread through the Platform.
#include "toolkit/AudioDevice.h"

#include <memory>

class SdlAudioDevice : public TAudioDevice {
public:
    SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    bool Open(const TAudioFormat& format) override;
    bool Play(const std::int16_t* samples, std::size_t count, bool loop = false) override;
    std::size_t PlayedFrames() const override;
    void Stop() override;
    bool Playing() const override;
    std::string LastError() const override { return m_lastError; }

    struct Playback;

private:
    void Fail(const std::string& what);

    std::shared_ptr<Playback> m_playback;
    std::uint32_t m_device = 0;
    int m_channels = 1;
    // Frames of the device's own buffer: handed to it but not yet heard.
    std::size_t m_bufferFrames = 0;
    bool m_audioInitialised = false;
    std::string m_lastError;
};
