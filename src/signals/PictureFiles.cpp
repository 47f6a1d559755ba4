#include "signals/PictureSignal.h"

#include "signals/FileExtension.h"
#include "signals/SaveFormats.h"
#include "core/Errors.h"
#include "signals/TJpegLoader.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/PictureLimits.h"
#include "toolkit/SafeFiles.h"

namespace {

// The picture in the file, or null when it cannot be read or decoded, nor
// its bitmap made. Throws EPictureTooLarge for a picture above the bound.
std::unique_ptr<TBitmap> ReadPictureFile(const std::string& path)
{
    try {
        if (!HasExtension(path, ".BMP"))
            return JpegLoader().Decode(path);
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->LoadFromFile(path);
        return bitmap;
    } catch (const EPictureTooLarge&) {
        throw;
    } catch (const Exception&) {
        return nullptr;
    }
}

} // namespace

void PictureSignal::LoadFromFile(const std::string& path)
{
    std::unique_ptr<TBitmap> picture;
    try {
        picture = ReadPictureFile(path);
    } catch (const EPictureTooLarge& e) {
        Application->ShowError(path + " is " + e.Message());
        return;
    }
    if (!picture) {
        Application->ShowError("Can not load " + path);
        return;
    }
    if (TBitmap* bitmap = GetBitmap())
        bitmap->Assign(*picture);
    else
        SetBitmap(std::move(picture));
}

bool PictureSignal::SaveToFile(const std::string& path)
{
    const TBitmap* bitmap = GetBitmap();
    if (!bitmap || !CheckSaveFormat(path, kPictureFiles))
        return false;
    const bool png = HasExtension(path, ".PNG");
    return WriteThroughTemporary(path, [bitmap, png](const std::string& temporary) {
        if (png)
            bitmap->SaveToPngFile(temporary);
        else
            bitmap->SaveToFile(temporary);
        return true;
    });
}
