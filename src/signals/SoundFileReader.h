#pragma once
// Sound files beyond 8- and 16-bit PCM WAV (24/32-bit, float, A-law and
// mu-law WAV, AIFF, FLAC, Ogg Vorbis, Opus, MP3), read through libsndfile into
// 16-bit samples.
#include <cstdint>
#include <string>
#include <vector>

enum class TSoundFault {
    None,
    NotFound,
    NotRegular,
    Unreadable,
    NotSound,
    SampleKind,
    NoSamples,
    BadRate,
    TooLong,
    NoMemory
};

struct TDecodedSound {
    int rate = 0;
    // Channels in the file; the samples keep at most two of them.
    int fileChannels = 0;
    // Channels in samples: 1, or 2 interleaved.
    int channels = 0;
    // Frames the file says it holds; fewer are read from a cut file.
    std::int64_t claimedFrames = 0;
    std::vector<std::int16_t> samples;
};

// The reason shown under "Can not load <path>"; empty for None. The rate, the
// channels and the claimed frames of sound name the length and the rate.
std::string SoundFaultText(TSoundFault fault, const TDecodedSound& sound = {});

// Channels of the file as libsndfile reads it; 0 when it cannot.
int SoundFileChannels(const std::string& path);

// With channel 0 or 1 one value per frame from that channel (the left one of
// a mono file); with channel < 0 the first two channels interleaved (the one
// of a mono file). A file that claims more frames than it holds gives those it
// holds. The samples are only written when the result is None; the rate, the
// channels and the claimed frames also for BadRate and TooLong.
TSoundFault ReadSoundFile(const std::string& path, int channel, TDecodedSound& sound);

// A sample at full scale +-1.0 as 16 bits: rounded to nearest, clipped; 0 for
// a not-a-number.
std::int16_t SampleTo16(double x);
