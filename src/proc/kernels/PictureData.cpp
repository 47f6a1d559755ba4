#include "proc/kernels/PictureData.h"

#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"

bool HasPictureData(const TBitmap* bitmap)
{
    if (bitmap && bitmap->Width() > 0 && bitmap->Height() > 0)
        return true;
    Application->ShowError("Empty data!");
    return false;
}
