#include "signals/decoder/DecodedPicture.h"

#include <turbojpeg.h>

#include <cstdlib>

namespace {

struct DecompressorHandle {
    tjhandle handle = tjInitDecompress();
    ~DecompressorHandle()
    {
        if (handle)
            tjDestroy(handle);
    }
};

} // namespace

bool DecodeJpeg(const std::uint8_t* data, std::size_t size, DecodedPicture& out)
{
    DecompressorHandle tj;
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (!tj.handle || size > 0xFFFFFFFFu ||
        tjDecompressHeader3(tj.handle, data, static_cast<unsigned long>(size), &width, &height, &subsampling,
                            &colorspace) != 0)
        return false;
    unsigned char* pixels = AllocatePixels(width, height, size, out);
    if (!pixels)
        return false;
    // A warning (a truncated or slightly damaged file) still gives the picture as far as it goes.
    if (tjDecompress2(tj.handle, data, static_cast<unsigned long>(size), pixels, width, 0, height, TJPF_RGB,
                      TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(tj.handle) != TJERR_WARNING) {
        std::free(pixels);
        return false;
    }
    out.pixels = pixels;
    out.width = width;
    out.height = height;
    return true;
}
