// A picture file loaded as the main window loads a source: decoded (BMP by
// the bitmap, JPEG and PNG by the decoder module), bounded, made a 32-bit
// bitmap and drawn in the preview. The first byte picks the extension. A load
// ends with a picture within the bound whose columns read, or with a message.
#include "FuzzInputFile.h"
#include "HeadlessProgram.h"

#include "core/Block.h"
#include "signals/PictureSignal.h"
#include "toolkit/Bitmap.h"
#include "support/ScriptedPlatform.h"
#include "toolkit/PictureLimits.h"
#include "ui/Startup.h"
#include "ui/tlmain.h"

namespace {

TScriptedPlatform* g_platform = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_platform = &HeadlessProgram(argc, argv);
    StartProgram("");
    Form1->ShowTab("Inverse Fourie");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const kExtensions[] = {".bmp", ".jpg", ".png", ".JPEG"};
    const TFuzzInputFile input(data + 1, size - 1, kExtensions[data[0] & 3]);
    g_platform->Messages.clear();
    const bool loaded = Form1->LoadSourceFiles({input.Path()}).Loaded();
    auto* picture = dynamic_cast<PictureSignal*>(Form1->SourceSignal.get());
    if (!picture)
        __builtin_trap();
    if (!loaded) {
        if (g_platform->Messages.empty())
            __builtin_trap();
        return 0;
    }
    const TBitmap* bitmap = picture->GetBitmap();
    if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0 ||
        IsTooLargePicture(bitmap->Width(), bitmap->Height()) || bitmap->Image().depth() != 32)
        __builtin_trap();
    Block column(picture->GetHeight());
    if (picture->ReadColumn(column, 0) != picture->GetHeight() ||
        picture->ReadColumn(column, picture->GetWidth() - 1) != picture->GetHeight())
        __builtin_trap();
    return 0;
}
