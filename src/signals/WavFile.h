#pragma once
// RIFF/WAVE files: the chunk walk that finds the format and the samples, the
// sample decoding and the canonical 44-byte writer.
#include "signals/SoundLimits.h"
#include "signals/WaveFormat.h"

#include <cstdint>
#include <string>
#include <vector>

struct WavLayout {
    WaveFormat format;
    // PCM, or WAVE_FORMAT_EXTENSIBLE with the PCM sub-format.
    bool isPcm = false;
    std::int64_t dataOffset = 0;
    // The data chunk's size, cut to the bytes the file really holds.
    std::uint32_t dataSize = 0;
    // The data chunk's size as its header gives it; dataSize when the header
    // gives 0xFFFFFFFF, the size of a stream of unknown length.
    std::uint32_t declaredSize = 0;
};

// Walks the chunk list for "fmt " and "data". False when the file cannot be
// opened, a chunk is missing or the data chunk holds no bytes.
bool ReadWavLayout(const std::string& path, WavLayout& layout);

// Whether the sound loaders read the file of this layout with ReadWavSamples:
// a ".wav" name and 8- or 16-bit PCM of one or two channels. Any other sound
// goes to libsndfile.
bool TakesOwnWavReader(const std::string& path, const WavLayout& layout);

// The data size in bytes, or 0 when ReadWavLayout fails.
std::uint32_t ReadWavHeader(const std::string& path, WaveFormat& format, std::int64_t& dataOffset);

// A readable WAV file with two channels.
bool IsStereoWav(const std::string& path);

// The values ReadWavSamples gives: of every channel or of one, in the data
// present or in the data the header declares. 0 for sample sizes other than
// 1 and 2 bytes.
std::int64_t WavSampleCount(const WavLayout& layout, bool everyChannel, bool declared);

// The samples of the data chunk as 16-bit values (8-bit u -> (u - 128) * 256).
// With channel >= 0 one value per frame, taken from that channel; with
// channel < 0 every value, interleaved as in the file. Sample sizes of 1 and 2
// bytes only, and none above kLargestSoundSamples.
std::vector<std::int16_t> ReadWavSamples(const std::string& path, const WavLayout& layout, int channel);

// The most 16-bit samples, of all channels together, a WAV file holds: its RIFF
// size field, 36 + data bytes, is 32-bit.
constexpr std::int64_t kLargestWavSamples = (0xFFFFFFFFll - 36) / 2;

// The canonical header (16-bit PCM from format's channels and rate) and the
// samples. False when the file cannot be created or written, or when count
// exceeds kLargestWavSamples (nothing is created then).
bool WriteWavFile(const std::string& path, const WaveFormat& format, const std::int16_t* samples, int count);
