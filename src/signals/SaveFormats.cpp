/*
 * Checks the name of a result to be saved by its extension alone, without touching the disk.
 * CheckSaveFormat asks FitsFormats and, on a mismatch, shows an error naming the extensions that
 * ExtensionList joins.
 */
#include "signals/SaveFormats.h"

#include "signals/FileExtension.h"
#include "toolkit/Application.h"

#include <algorithm>
#include <cctype>

// The header's extern declarations give these constants external linkage; without that include
// they would be local to this file.
const TSaveFormats kSoundFiles{"a sound", {".WAV"}};
const TSaveFormats kPictureFiles{"a picture", {".BMP", ".PNG"}};
const TSaveFormats kCurveFiles{"a curve", {".ENV"}};

bool FitsFormats(const std::string& path, const TSaveFormats& formats)
{
    return std::any_of(formats.Extensions.begin(), formats.Extensions.end(),
                       [&](const std::string& extension) { return HasExtension(path, extension); });
}

std::string ExtensionList(const TSaveFormats& formats)
{
    std::string list;
    for (const std::string& extension : formats.Extensions) {
        std::string lower = extension;
        // Going through unsigned char keeps std::tolower defined for negative chars.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        list += list.empty() ? lower : " or " + lower;
    }
    return list;
}

bool CheckSaveFormat(const std::string& path, const TSaveFormats& formats)
{
    if (FitsFormats(path, formats))
        return true;
    Application->ShowError("Can not save " + path + ": " + formats.What + " is saved as " + ExtensionList(formats));
    return false;
}
