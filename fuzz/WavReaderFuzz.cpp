// The WAV reader on arbitrary bytes: no out-of-bounds access, no samples
// beyond what the file holds, and the loaders end with a sound or a message.
#include "FuzzInputFile.h"

#include "signals/StereoWaveSignal.h"
#include "signals/WavFile.h"
#include "support/ScriptedPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScriptedPlatform platform;
    SetPlatform(&platform);
    const TFuzzInputFile input(data, size, ".wav");
    const std::string& path = input.Path();

    WavLayout layout;
    const bool wav = ReadWavLayout(path, layout);
    if (wav) {
        if (layout.dataOffset + static_cast<std::int64_t>(layout.dataSize) > static_cast<std::int64_t>(size))
            __builtin_trap();
        for (int channel : {-1, 0, 1}) {
            const std::vector<std::int16_t> samples = ReadWavSamples(path, layout, channel);
            if (samples.size() > layout.dataSize)
                __builtin_trap();
        }
    }
    WaveSignal mono(nullptr);
    mono.LoadFromFile(path);
    StereoWaveSignal stereo(nullptr);
    stereo.LoadFromFile(path);
    // Our own reader never yields more samples than the file has bytes;
    // libsndfile's coded formats (G.721, MP3 ...) may decode to more.
    if (wav && TakesOwnWavReader(path, layout) &&
        (static_cast<std::size_t>(mono.GetCount()) > size || static_cast<std::size_t>(stereo.GetCount()) > size))
        __builtin_trap();
    if ((mono.GetCount() == 0 || stereo.GetCount() == 0) && platform.Messages.empty())
        __builtin_trap();
    platform.Messages.clear();
    SetPlatform(nullptr);
    return 0;
}
