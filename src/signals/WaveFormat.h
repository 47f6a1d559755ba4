#pragma once
// The format record of a sound: the fields of a WAV file's format chunk.
#include <cstdint>

constexpr std::uint16_t WAVE_FORMAT_PCM = 1;
constexpr std::uint16_t WAVE_FORMAT_EXTENSIBLE = 0xFFFE;
constexpr std::uint16_t WAVE_FORMAT_IEEE_FLOAT = 3;
constexpr std::uint16_t WAVE_FORMAT_ALAW = 6;
constexpr std::uint16_t WAVE_FORMAT_MULAW = 7;

struct WaveFormat {
    std::uint16_t wFormatTag = 0;
    std::uint16_t nChannels = 0;
    std::uint32_t nSamplesPerSec = 0;
    std::uint32_t nAvgBytesPerSec = 0;
    std::uint16_t nBlockAlign = 0;
    std::uint16_t wBitsPerSample = 0;
    std::uint16_t cbSize = 0;
};

// 16-bit PCM at rate samples per second, channels interleaved.
constexpr WaveFormat Pcm16Format(std::uint32_t rate, std::uint16_t channels)
{
    const auto blockAlign = static_cast<std::uint16_t>(2 * channels);
    return WaveFormat{WAVE_FORMAT_PCM, channels, rate, rate * blockAlign, blockAlign, 16, 0};
}
