// The libsndfile path on arbitrary bytes: no crash, at most two channels kept,
// and the loaders end with a sound or a message.
#include "FuzzInputFile.h"

#include "signals/SoundFileReader.h"
#include "signals/StereoWaveSignal.h"
#include "support/ScriptedPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScriptedPlatform platform;
    SetPlatform(&platform);
    // Not ".wav", so that the bytes never take our own WAV reader.
    const TFuzzInputFile input(data, size, ".flac");
    const std::string& path = input.Path();

    for (int channel : {-1, 0, 1}) {
        TDecodedSound sound;
        if (ReadSoundFile(path, channel, sound) != TSoundFault::None)
            continue;
        if (sound.channels < 1 || sound.channels > 2 || sound.rate <= 0 || sound.samples.empty() ||
            sound.samples.size() % static_cast<std::size_t>(sound.channels) != 0)
            __builtin_trap();
    }
    WaveSignal mono(nullptr);
    mono.LoadFromFile(path);
    StereoWaveSignal stereo(nullptr);
    stereo.LoadFromFile(path);
    if ((mono.GetCount() == 0) != (platform.Messages.size() >= 1) || stereo.m_Format.nChannels > 2)
        __builtin_trap();
    platform.Messages.clear();
    SetPlatform(nullptr);
    return 0;
}
