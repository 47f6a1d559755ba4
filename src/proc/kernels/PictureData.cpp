/*
 * An empty optional means the conversion may go on; a value is its refusal.
 */
#include "proc/kernels/PictureData.h"

#include "toolkit/Bitmap.h"

std::optional<TOutcome> CheckPictureData(const TBitmap* bitmap)
{
    if (bitmap && bitmap->Width() > 0 && bitmap->Height() > 0)
        return std::nullopt;
    return TOutcome::Refused("Empty data!");
}
