#pragma once
// The program-wide clipboard, holding at most one bitmap, through the platform.
class TBitmap;

constexpr unsigned CF_BITMAP = 2;

class TClipboard {
public:
    bool HasFormat(unsigned format) const;
    // Copies the clipboard's bitmap into bitmap; false (bitmap unchanged) when there is none.
    bool GetBitmap(TBitmap& bitmap) const;
    // Puts a copy of bitmap on the clipboard.
    void Assign(const TBitmap& bitmap);
};

TClipboard* Clipboard();
