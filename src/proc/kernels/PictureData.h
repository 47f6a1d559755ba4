#pragma once
// The check every picture-reading conversion makes before it starts.
class TBitmap;

// False with "Empty data!" ("Error") for no bitmap or one without pixels.
bool HasPictureData(const TBitmap* bitmap);
