#pragma once
// The sound files the program takes: their extensions, the dialog pattern and
// the stereo probe.
#include <string>

// Whether path ends in one of the sound extensions, in any case.
bool HasSoundExtension(const std::string& path);

// "*.wav;*.aif;..." for a file dialog's filter.
const std::string& SoundFilePattern();

// A readable sound file of two or more channels (asked as stereo; loads keep
// the first two).
bool IsStereoSound(const std::string& path);
