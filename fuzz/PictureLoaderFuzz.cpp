// The picture loaders on arbitrary bytes: the decoder of the module (JPEG,
// PNG) and the BMP path of PictureSignal give a picture or a refusal, never
// an access out of bounds.
#include "FuzzInputFile.h"

#include "signals/PictureSignal.h"
#include "signals/decoder/PictureDecoder.h"
#include "toolkit/Bitmap.h"
#include "support/ScriptedPlatform.h"

#include <vector>

namespace {

std::uint32_t* FuzzPixels(void* context, int width, int height)
{
    auto& pixels = *static_cast<std::vector<std::uint32_t>*>(context);
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    return pixels.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScriptedPlatform platform;
    SetPlatform(&platform);
    // Both go by the content; the name only places the file.
    const TFuzzInputFile input(data, size, ".bmp");
    const std::string& path = input.Path();

    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    const TPictureTarget target{&FuzzPixels, nullptr, &pixels};
    if (tl_decode_picture(data, size, &target, &width, &height) == 0 &&
        (width <= 0 || height <= 0 || IsTooLargePicture(width, height) ||
         pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)))
        __builtin_trap();
    PictureSignal picture(nullptr);
    picture.LoadFromFile(path);
    if (TBitmap* bitmap = picture.GetBitmap())
        (void)bitmap->Width();
    platform.Messages.clear();
    SetPlatform(nullptr);
    return 0;
}
