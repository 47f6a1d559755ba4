/*
 * Passes bitmaps between the program and the platform's clipboard. The class keeps no state of its
 * own, so each call asks the platform afresh.
 */
#include "toolkit/Clipboard.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Platform.h"

bool TClipboard::HasFormat(unsigned format) const
{
    return format == CF_BITMAP && Platform()->ClipboardHasBitmap();
}

bool TClipboard::GetBitmap(TBitmap& bitmap) const
{
    QImage image;
    // Both checks come before Assign, so a failed read leaves the caller's bitmap alone.
    if (!Platform()->ClipboardGetBitmap(image) || image.isNull())
        return false;
    bitmap.Assign(image);
    return true;
}

void TClipboard::Assign(const TBitmap& bitmap)
{
    Platform()->ClipboardSetBitmap(bitmap.Image());
}

TClipboard* Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}
