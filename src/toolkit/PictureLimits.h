#pragma once
// The largest picture the program makes or reads: 2^28 pixels, 1 GiB in
// memory at 32 bits a pixel. A one-hour spectrogram of a 44100 Hz sound at
// 1024 rows is 155021 x 1024 (1.6 * 10^8 pixels); at any row count such a
// picture has about as many pixels as the sound has samples.
#include "core/Errors.h"

#include <string>

inline constexpr long long kMaxPicturePixels = 1LL << 28;

inline bool IsTooLargePicture(long long width, long long height)
{
    return width > 0 && height > 0 && width > kMaxPicturePixels / height;
}

// A picture above the bound: "too large: W x H pixels".
class EPictureTooLarge : public Exception {
public:
    EPictureTooLarge(long long width, long long height)
        : Exception("too large: " + std::to_string(width) + " x " + std::to_string(height) + " pixels")
    {}
};
