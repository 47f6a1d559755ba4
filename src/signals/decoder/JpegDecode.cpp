#include "signals/decoder/DecodedPicture.h"

#include <turbojpeg.h>

namespace {

// Destroys the decompressor on every return path of DecodeJpeg.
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
    std::uint32_t* pixels = TargetPixels(width, height, size, out);
    if (!pixels)
        return false;
    // BGRA in memory is 0xFFRRGGBB, the alpha byte set to 0xFF. A warning (a
    // truncated or slightly damaged file) still gives the picture as far as it goes.
    return tjDecompress2(tj.handle, data, static_cast<unsigned long>(size), reinterpret_cast<unsigned char*>(pixels),
                         width, width * 4, height, TJPF_BGRA, TJFLAG_LIMITSCANS) == 0 ||
        tjGetErrorCode(tj.handle) == TJERR_WARNING;
}
