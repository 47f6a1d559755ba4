// The WAV reader on arbitrary bytes: no out-of-bounds access, no samples
// beyond what the file holds, and the loaders end with a sound or a message.
#include "FuzzInputFile.h"

#include "signals/StereoWaveSignal.h"
#include "signals/WavFile.h"
#include "toolkit/HeadlessPlatform.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static THeadlessPlatform platform;
    SetPlatform(&platform);
    const std::string path = WriteFuzzInput(data, size);
    static const std::string wavPath = [&] {
        const std::string link = path + ".wav";
        std::filesystem::remove(link);
        std::filesystem::create_symlink(path, link);
        return link;
    }();

    WavLayout layout;
    if (ReadWavLayout(path, layout)) {
        if (layout.dataOffset + static_cast<std::int64_t>(layout.dataSize) > static_cast<std::int64_t>(size))
            __builtin_trap();
        for (int channel : {-1, 0, 1}) {
            const std::vector<std::int16_t> samples = ReadWavSamples(path, layout, channel);
            if (samples.size() > layout.dataSize)
                __builtin_trap();
        }
    }
    WaveSignal mono(nullptr);
    mono.LoadFromFile(wavPath);
    StereoWaveSignal stereo(nullptr);
    stereo.LoadFromFile(wavPath);
    // Our own reader never yields more samples than the file holds; libsndfile's
    // compressed formats (MP3 and others) may legitimately decode to more.
    const bool ownReader = ReadWavLayout(path, layout);
    if (ownReader && (static_cast<std::size_t>(mono.GetCount()) > size || static_cast<std::size_t>(stereo.GetCount()) > size))
        __builtin_trap();
    platform.Messages.clear();
    SetPlatform(nullptr);
    return 0;
}
