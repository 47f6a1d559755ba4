#include "signals/PictureSignal.h"

#include "signals/FileExtension.h"
#include "core/Errors.h"
#include "signals/TJpegLoader.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/PictureLimits.h"

namespace {

// The picture in the file, or null when it cannot be read or decoded.
// Throws EPictureTooLarge for a BMP above the bound.
std::unique_ptr<TBitmap> ReadPictureFile(const std::string& path)
{
    if (!HasExtension(path, ".BMP"))
        return JpegLoader().Decode(path);
    auto bitmap = std::make_unique<TBitmap>();
    try {
        bitmap->LoadFromFile(path);
    } catch (const EPictureTooLarge&) {
        throw;
    } catch (const Exception&) {
        return nullptr;
    }
    return bitmap;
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

void PictureSignal::SaveToFile(const std::string& path)
{
    TBitmap* bitmap = GetBitmap();
    if (!bitmap)
        return;
    if (HasExtension(path, ".PNG"))
        bitmap->SaveToPngFile(path);
    else
        bitmap->SaveToFile(path);
}
