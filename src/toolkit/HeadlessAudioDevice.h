#pragma once
// THeadlessAudioDevice: takes any 16-bit format of one or two channels (or,
// made to refuse, none) and plays in silence; with no time passing, it plays
// until stopped.
#include "toolkit/AudioDevice.h"
#include <cstddef>

class THeadlessAudioDevice : public TAudioDevice {
public:
    explicit THeadlessAudioDevice(bool refusesEveryFormat = false) : m_refuses(refusesEveryFormat) {}
    bool Open(const TAudioFormat& format) override;
    bool Play(const std::int16_t* samples, std::size_t count, bool loop = false) override;
    // No time passes: nothing has been heard.
    std::size_t PlayedFrames() const override { return 0; }
    void Stop() override;
    bool Playing() const override { return m_playing; }
    std::string LastError() const override { return m_error; }

    const TAudioFormat& Format() const { return m_format; }
    const std::int16_t* Samples() const { return m_samples; }
    std::size_t Count() const { return m_count; }
    bool Loops() const { return m_loop; }

protected:
    bool m_playing = false;

private:
    bool m_refuses;
    std::string m_error;
    bool m_open = false;
    TAudioFormat m_format;
    const std::int16_t* m_samples = nullptr;
    std::size_t m_count = 0;
    bool m_loop = false;
};
