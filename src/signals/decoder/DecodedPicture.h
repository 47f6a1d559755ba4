#pragma once
// Decoders of the module: a file's bytes into the caller's 32-bit pixels.
#include "signals/decoder/PictureDecoder.h"

#include <cstddef>
#include <cstdint>

// Where a decoder asks for its pixels, and what it decoded.
struct DecodedPicture {
    const TPictureTarget* target = nullptr;
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Refused above kMaxPicturePixels; width and height are then its size.
    bool tooLarge = false;
};

bool IsPngData(const std::uint8_t* data, std::size_t size);
bool DecodePng(const std::uint8_t* data, std::size_t size, DecodedPicture& out);
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, DecodedPicture& out);
// Asks the target for the pixels of a picture of this size decoded from
// fileSize bytes, once: later calls give the same pixels. Null when the size
// is refused (one above the bound is marked as such in out) or the target has
// none; otherwise out holds the pixels and the size.
std::uint32_t* TargetPixels(long width, long height, std::size_t fileSize, DecodedPicture& out);
// job(i) for every i of 0 .. count-1 through the target's parallel function.
template <class Job> void RunJobs(const TPictureTarget& target, int count, Job& job)
{
    const TPictureJobFn run = [](void* data, int index) { (*static_cast<Job*>(data))(index); };
    if (target.parallel)
        target.parallel(target.context, count, run, &job);
    else
        for (int i = 0; i < count; ++i)
            run(&job, i);
}
// count pixels of 8-bit R, G, B into 0xFFRRGGBB.
void ExpandRgb(const std::uint8_t* rgb, std::size_t count, std::uint32_t* out);
