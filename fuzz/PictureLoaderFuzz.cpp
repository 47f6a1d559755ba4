// The picture loaders on arbitrary bytes: the decoder of the module (JPEG,
// PNG) and the BMP path of PictureSignal give a picture or a refusal, never
// an access out of bounds.
#include "FuzzInputFile.h"

#include "signals/PictureSignal.h"
#include "signals/decoder/PictureDecoder.h"
#include "toolkit/Bitmap.h"
#include "support/ScriptedPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScriptedPlatform platform;
    SetPlatform(&platform);
    // Both go by the content; the name only places the file.
    const TFuzzInputFile input(data, size, ".bmp");
    const std::string& path = input.Path();

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    if (tl_decode_picture_data(data, size, &pixels, &width, &height) == 0) {
        if (width <= 0 || height <= 0 || IsTooLargePicture(width, height))
            __builtin_trap();
        // Every byte of the buffer is there to be read.
        volatile unsigned char last = pixels[static_cast<std::size_t>(width) * height * 3 - 1];
        (void)last;
        tl_free_picture(pixels);
    }
    PictureSignal picture(nullptr);
    picture.LoadFromFile(path);
    if (TBitmap* bitmap = picture.GetBitmap())
        (void)bitmap->Width();
    platform.Messages.clear();
    SetPlatform(nullptr);
    return 0;
}
