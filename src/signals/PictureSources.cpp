/*
 * Recognises loadable pictures by extension alone and builds the matching dialog filter; both
 * functions ask IsJpegAvailable() on each call.
 */
#include "signals/PictureSources.h"

#include "signals/FileExtension.h"
#include "signals/TJpegLoader.h"

bool HasPictureExtension(const std::string& path)
{
    if (HasExtension(path, ".BMP"))
        return true;
    return IsJpegAvailable() &&
        (HasExtension(path, ".PNG") || HasExtension(path, ".JPG") || HasExtension(path, ".JPEG"));
}

std::string PictureSourceFilter()
{
    // Descriptions and their pattern lists alternate, separated by bars.
    return IsJpegAvailable() ? "Pictures (*.bmp;*.jpg;*.jpeg;*.png)|*.bmp;*.jpg;*.jpeg;*.png|Bitmaps (*.bmp)|*.bmp|"
                               "JPEG Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Images (*.png)|*.png"
                             : "Bitmaps (*.bmp)|*.bmp";
}
