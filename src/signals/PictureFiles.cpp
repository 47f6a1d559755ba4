#include "signals/PictureSignal.h"

#include "core/Errors.h"
#include "core/RegularFile.h"
#include "signals/FileExtension.h"
#include "signals/PictureDamage.h"
#include "signals/SaveFormats.h"
#include "signals/TJpegLoader.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/PictureDamaged.h"
#include "toolkit/PictureLimits.h"
#include "toolkit/SafeFiles.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

enum class TPictureKind { Unknown, Bmp, Png, Jpeg };

TPictureKind KindOf(const TRegularFile& file)
{
    std::uint8_t head[8] = {};
    const std::size_t n = file.ReadAt(0, head, sizeof head);
    constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (n >= 2 && head[0] == 'B' && head[1] == 'M')
        return TPictureKind::Bmp;
    if (n == sizeof kPng && std::memcmp(head, kPng, sizeof kPng) == 0)
        return TPictureKind::Png;
    if (n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return TPictureKind::Jpeg;
    return TPictureKind::Unknown;
}

// A PNG or JPEG file through the decoder module; null with the reason when it
// gives no picture.
std::unique_ptr<TBitmap> DecodePicture(const TRegularFile& file, std::string& reason)
{
    if (!IsJpegAvailable()) {
        reason = "no decoder for PNG and JPEG pictures (" + std::string(kDecoderModuleName) + " is missing)";
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.Size()));
    if (file.ReadAt(0, bytes.data(), bytes.size()) != bytes.size()) {
        reason = OpenFaultText(TOpenFault::Unreadable);
        return nullptr;
    }
    std::unique_ptr<TBitmap> bitmap = JpegLoader().Decode(bytes.data(), bytes.size());
    if (!bitmap)
        reason = EPictureDamaged(FirstDamagedByte(bytes.data(), bytes.size())).Message();
    return bitmap;
}

// The picture in the file, its kind found from its first bytes; null with the
// reason when it cannot be read. Throws EPictureTooLarge above the bound.
std::unique_ptr<TBitmap> ReadPictureFile(const std::string& path, std::string& reason)
{
    const TRegularFile file(path);
    if (!file.IsOpen()) {
        reason = OpenFaultText(file.Fault());
        return nullptr;
    }
    if (file.Size() == 0) {
        reason = "empty file";
        return nullptr;
    }
    try {
        switch (KindOf(file)) {
        case TPictureKind::Bmp: {
            auto bitmap = std::make_unique<TBitmap>();
            bitmap->LoadFromFile(path);
            return bitmap;
        }
        case TPictureKind::Png:
        case TPictureKind::Jpeg:
            return DecodePicture(file, reason);
        case TPictureKind::Unknown:
            break;
        }
        reason = "not a picture";
    } catch (const EPictureTooLarge&) {
        throw;
    } catch (const Exception& e) {
        reason = e.Message();
    } catch (const std::bad_alloc&) {
        reason = "not enough memory";
    }
    return nullptr;
}

} // namespace

bool PictureSignal::LoadFromFile(const std::string& path)
{
    std::unique_ptr<TBitmap> picture;
    std::string reason;
    try {
        picture = ReadPictureFile(path, reason);
    } catch (const EPictureTooLarge& e) {
        Application->ShowError(path + " is " + e.Message());
        return false;
    }
    if (!picture) {
        Application->ShowError("Can not load " + path + "\n" + reason);
        return false;
    }
    if (TBitmap* bitmap = GetBitmap())
        bitmap->Assign(*picture);
    else
        SetBitmap(std::move(picture));
    return true;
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
