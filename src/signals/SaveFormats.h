#pragma once
// What each kind of result is saved as, told by the extension of the name it
// is saved under. Every save of the window and the command line asks here.
#include <string>
#include <vector>

struct TSaveFormats {
    const char* What; // "a sound"
    std::vector<std::string> Extensions; // with the dot, in upper case: ".WAV"
};

extern const TSaveFormats kSoundFiles; // .wav
extern const TSaveFormats kPictureFiles; // .bmp, .png
extern const TSaveFormats kCurveFiles; // .env (block files)

// Whether path ends in one of the extensions, in any case.
bool FitsFormats(const std::string& path, const TSaveFormats& formats);

// The extensions as the user reads them: ".bmp or .png".
std::string ExtensionList(const TSaveFormats& formats);

// Whether path fits; otherwise shows "Can not save PATH: a picture is saved as
// .bmp or .png" and nothing is written.
bool CheckSaveFormat(const std::string& path, const TSaveFormats& formats);
