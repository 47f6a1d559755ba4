/*
 * Writes a 44-byte header and then the samples, low byte first whatever the byte order of the
 * host.
 */
#pragma once
// Sound files for tests: a canonical 16-bit PCM WAV file of interleaved samples.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

inline void WriteWav16(const std::string& path, const std::vector<std::int16_t>& samples, std::uint32_t rate,
                       std::uint16_t channels)
{
    std::ofstream file(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        file.put(static_cast<char>(v & 0xFF));
        file.put(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    u32(36 + dataBytes);
    file.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    // Bytes per second: 44100 Hz in 2 channels gives 44100 * 2 * 2 = 176400.
    u32(rate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    file.write("data", 4);
    u32(dataBytes);
    for (std::int16_t s : samples)
        u16(static_cast<std::uint16_t>(s));
}
