#pragma once
// The check every picture-reading conversion makes before it starts.
#include "proc/frame/Outcome.h"

#include <optional>

class TBitmap;

// The refusal "Empty data!" ("Error") for no bitmap or one without pixels.
std::optional<TOutcome> CheckPictureData(const TBitmap* bitmap);
