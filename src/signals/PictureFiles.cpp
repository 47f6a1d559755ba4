#include "signals/PictureSignal.h"

#include "signals/FileExtension.h"
#include "core/Errors.h"
#include "signals/TJpegLoader.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"

namespace {

// The picture in the file, or null when it cannot be read or decoded.
std::unique_ptr<TBitmap> ReadPictureFile(const std::string& path)
{
    if (!HasExtension(path, ".BMP"))
        return JpegLoader().Decode(path);
    auto bitmap = std::make_unique<TBitmap>();
    try {
        bitmap->LoadFromFile(path);
    } catch (const Exception&) {
        return nullptr;
    }
    return bitmap;
}

} // namespace

void PictureSignal::LoadFromFile(const std::string& path)
{
    std::unique_ptr<TBitmap> picture = ReadPictureFile(path);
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
    if (TBitmap* bitmap = GetBitmap())
        bitmap->SaveToFile(path);
}
