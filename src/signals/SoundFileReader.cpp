#include "signals/SoundFileReader.h"

#include "core/RegularFile.h"
#include "signals/SoundLimits.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <new>

namespace {

// More 16-bit values per byte of a file than any real compression gives (a
// FLAC frame of silence holds 65535 samples a channel in about a dozen bytes).
constexpr std::int64_t kMostValuesPerFileByte = 16384;

// The values worth making room for: those claimed, but no more than the file
// could hold, so that a small file claiming a long sound takes no memory for it.
std::int64_t ValuesToReserve(const std::string& path, std::int64_t claimedValues)
{
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (error)
        return 0;
    return std::min<std::int64_t>(claimedValues, static_cast<std::int64_t>(bytes) * kMostValuesPerFileByte);
}

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

TSoundFault FaultOf(TOpenFault fault)
{
    switch (fault) {
    case TOpenFault::NotFound:
        return TSoundFault::NotFound;
    case TOpenFault::NotRegular:
        return TSoundFault::NotRegular;
    case TOpenFault::Unreadable:
        return TSoundFault::Unreadable;
    case TOpenFault::None:
        break;
    }
    return TSoundFault::None;
}

// libsndfile on a file checked to be regular; the descriptor stays the file's,
// closed after libsndfile is done with it.
struct TOpenSound {
    TRegularFile file;
    SndFilePtr sound;
    SF_INFO info{};
    TSoundFault fault = FaultOf(file.Fault());

    explicit TOpenSound(const std::string& path) : file(path)
    {
        if (fault != TSoundFault::None)
            return;
        sound.reset(sf_open_fd(file.Descriptor(), SFM_READ, &info, SF_FALSE));
        if (!sound)
            fault = sf_error(nullptr) == SF_ERR_UNSUPPORTED_ENCODING ? TSoundFault::SampleKind : TSoundFault::NotSound;
    }
};

} // namespace

std::string SoundFaultText(TSoundFault fault, const TDecodedSound& sound)
{
    switch (fault) {
    case TSoundFault::NotFound:
        return OpenFaultText(TOpenFault::NotFound);
    case TSoundFault::NotRegular:
        return OpenFaultText(TOpenFault::NotRegular);
    case TSoundFault::Unreadable:
        return OpenFaultText(TOpenFault::Unreadable);
    case TSoundFault::NotSound:
        return "not a sound file";
    case TSoundFault::SampleKind:
        return "unsupported sample kind";
    case TSoundFault::NoSamples:
        return "no samples in the file";
    case TSoundFault::BadRate:
        return RateRefusal(sound.rate);
    case TSoundFault::TooLong:
        return LengthRefusal(sound.claimedFrames * sound.channels, sound.channels, sound.rate);
    case TSoundFault::NoMemory:
        return "not enough memory for " + std::to_string(sound.claimedFrames * sound.channels) + " samples";
    case TSoundFault::None:
        break;
    }
    return {};
}

std::int16_t SampleTo16(double x)
{
    // std::clamp lets NaN through, and lround has no defined result for it.
    if (std::isnan(x))
        return 0;
    // 0.5 gives 16384; 1.0 would give 32768, one too many for 16 bits, and is clipped to 32767.
    const double scaled = std::clamp(x * 32768.0, -32768.0, 32767.0);
    return static_cast<std::int16_t>(std::lround(scaled));
}

int SoundFileChannels(const std::string& path)
{
    const TOpenSound file(path);
    return file.sound && file.info.samplerate > 0 ? file.info.channels : 0;
}

TSoundFault ReadSoundFile(const std::string& path, int channel, TDecodedSound& sound)
{
    const TOpenSound file(path);
    if (!file.sound)
        return file.fault;
    const SF_INFO& info = file.info;
    if (info.channels < 1)
        return TSoundFault::NotSound;

    const int fileChannels = info.channels;
    const int kept = channel >= 0 ? 1 : std::min(fileChannels, 2);
    const int first = channel >= 0 ? std::min(channel, fileChannels - 1) : 0;
    // Frames the file cannot know (a stream) are not claimed.
    const std::int64_t claimed = info.frames > 0 && info.frames < SF_COUNT_MAX ? info.frames : 0;
    sound.rate = info.samplerate;
    sound.channels = kept;
    sound.claimedFrames = claimed;
    if (!IsWritableRate(info.samplerate))
        return TSoundFault::BadRate;
    if (claimed * kept > kLargestSoundSamples)
        return TSoundFault::TooLong;

    std::vector<std::int16_t> samples;
    try {
        // Room for every value the file claims, so that the samples never move.
        samples.reserve(static_cast<std::size_t>(ValuesToReserve(path, claimed * kept)));
    } catch (const std::bad_alloc&) {
        return TSoundFault::NoMemory;
    }
    // Frames are read a piece at a time until the file ends, whatever it claims.
    // About 64 Ki values a piece, however many channels the file claims.
    const sf_count_t framesPerRead = std::max(1, 65536 / fileChannels);
    std::vector<double> frames(static_cast<std::size_t>(framesPerRead) * fileChannels);
    const std::size_t limit = static_cast<std::size_t>(kLargestSoundSamples - kLargestSoundSamples % kept);
    for (;;) {
        const sf_count_t got = sf_readf_double(file.sound.get(), frames.data(), framesPerRead);
        if (got <= 0)
            break;
        for (sf_count_t f = 0; f < got && samples.size() < limit; ++f)
            for (int c = 0; c < kept; ++c)
                samples.push_back(SampleTo16(frames[static_cast<std::size_t>(f * fileChannels + first + c)]));
        if (samples.size() >= limit)
            break;
    }
    if (samples.empty())
        return TSoundFault::NoSamples;
    sound.fileChannels = fileChannels;
    sound.samples = std::move(samples);
    return TSoundFault::None;
}
