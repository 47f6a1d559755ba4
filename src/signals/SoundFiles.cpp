/*
 * Judges sound files by name and by channel count. One extension table serves both the name test
 * and the dialog pattern, so an entry added there reaches both.
 */
#include "signals/SoundFiles.h"

#include "signals/FileExtension.h"
#include "signals/SoundFileReader.h"
#include "signals/WavFile.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::array<const char*, 11> kExtensions = {".WAV", ".AIF",  ".AIFF", ".AIFC", ".FLAC", ".OGG",
                                                     ".OGA", ".OPUS", ".MP3",  ".AU",   ".CAF"};

} // namespace

bool HasSoundExtension(const std::string& path)
{
    return std::any_of(kExtensions.begin(), kExtensions.end(), [&](const char* e) { return HasExtension(path, e); });
}

const std::string& SoundFilePattern()
{
    // Built once, on the first call; the reference handed out stays valid until the program ends.
    static const std::string pattern = [] {
        std::string p;
        for (std::string e : kExtensions) {
            std::transform(e.begin(), e.end(), e.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            p += (p.empty() ? "*" : ";*") + e;
        }
        return p;
    }();
    return pattern;
}

bool IsStereoSound(const std::string& path)
{
    WavLayout layout;
    // A WAV header naming at most two channels settles the answer here; wider or unreadable files
    // fall through to SoundFileChannels.
    if (HasExtension(path, ".WAV") && ReadWavLayout(path, layout) && layout.format.nChannels <= 2)
        return layout.format.nChannels == 2;
    return SoundFileChannels(path) >= 2;
}
