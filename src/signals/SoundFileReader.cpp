/*
 * Decodes sound files through libsndfile: frames arrive as doubles, the wanted channels are picked
 * out and each value becomes 16 bits. ReadSoundFile collects into a local vector and moves it to
 * the caller at the end. Failures come back as a TSoundFault, which SoundFaultText puts into
 * words. File handles are held by a unique_ptr, so early returns close them too.
 */
#include "signals/SoundFileReader.h"

#include <sndfile.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <sys/stat.h>

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

bool FileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

TSoundFault OpenFault(const std::string& path)
{
    if (!FileExists(path))
        return TSoundFault::NotFound;
    // A null handle asks for the error of the last failed open, so no other sf_open may come in
    // between.
    return sf_error(nullptr) == SF_ERR_UNSUPPORTED_ENCODING ? TSoundFault::SampleKind : TSoundFault::NotSound;
}

} // namespace

std::string SoundFaultText(TSoundFault fault)
{
    switch (fault) {
    case TSoundFault::NotFound: return "file not found";
    case TSoundFault::NotSound: return "not a sound file";
    case TSoundFault::SampleKind: return "unsupported sample kind";
    case TSoundFault::NoSamples: return "no samples in the file";
    case TSoundFault::None: break;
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
    SF_INFO info{};
    SndFilePtr file(sf_open(path.c_str(), SFM_READ, &info));
    return file && info.samplerate > 0 ? info.channels : 0;
}

TSoundFault ReadSoundFile(const std::string& path, int channel, TDecodedSound& sound)
{
    SF_INFO info{};
    SndFilePtr file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        return OpenFault(path);
    if (info.channels < 1 || info.samplerate <= 0)
        return TSoundFault::NotSound;

    const int fileChannels = info.channels;
    const int kept = channel >= 0 ? 1 : std::min(fileChannels, 2);
    // first + c stays inside the frame: channel 1 of a mono file becomes channel 0.
    const int first = channel >= 0 ? std::min(channel, fileChannels - 1) : 0;
    // Frames are read a piece at a time until the file ends, whatever it claims.
    // About 64 Ki values a piece, however many channels the file claims.
    const sf_count_t framesPerRead = std::max(1, 65536 / fileChannels);
    // Six channels give 10922 frames, or 65532 values, a piece.
    std::vector<double> frames(static_cast<std::size_t>(framesPerRead) * fileChannels);
    std::vector<std::int16_t> samples;
    // The largest count that an int holds and that ends on a whole frame. INT_MAX is odd, so two
    // kept channels stop at INT_MAX - 1.
    const std::size_t limit = static_cast<std::size_t>(INT_MAX) - static_cast<std::size_t>(INT_MAX) % kept;
    for (;;) {
        const sf_count_t got = sf_readf_double(file.get(), frames.data(), framesPerRead);
        if (got <= 0)
            break;
        // The limit is tested between frames, so a left and right pair is never split.
        for (sf_count_t f = 0; f < got && samples.size() < limit; ++f)
            for (int c = 0; c < kept; ++c)
                samples.push_back(SampleTo16(frames[static_cast<std::size_t>(f * fileChannels + first + c)]));
        if (samples.size() >= limit)
            break;
    }
    if (samples.empty())
        return TSoundFault::NoSamples;
    sound.rate = info.samplerate;
    sound.fileChannels = fileChannels;
    sound.channels = kept;
    sound.samples = std::move(samples);
    return TSoundFault::None;
}
