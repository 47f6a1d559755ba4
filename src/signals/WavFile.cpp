/*
 * Reads and writes WAV files by hand, byte by byte in little-endian order. ReadWavLayout walks the
 * chunks and fills a WavLayout, from which the other readers work: TakesOwnWavReader judges the
 * format, WavSampleCount turns byte sizes into counts, and ReadWavSamples opens the file again and
 * decodes from the recorded offset. WriteWavFile is independent of the layout and puts out 16-bit
 * PCM whatever sample size the given format names.
 */
#include "signals/WavFile.h"

#include "core/RegularFile.h"
#include "signals/FileExtension.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Closes the file if an exception, such as a failed buffer allocation, leaves WriteWavFile early.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

constexpr std::int64_t kRiffHeaderSize = 12;
constexpr std::int64_t kChunkHeaderSize = 8;
// Format record (18 bytes) plus the extensible part up to the sub-format GUID.
constexpr std::size_t kFormatBytes = 40;
constexpr std::size_t kSubFormatOffset = 24;
constexpr std::array<std::uint8_t, 16> kPcmSubFormat = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                                        0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t Le16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t Le32(const std::uint8_t* p)
{
    // Each byte is widened before its shift: a top byte of 0x80 or more moved up 24 bits would not
    // fit a signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void PutLe16(std::uint8_t* p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void PutLe32(std::uint8_t* p, std::uint32_t v)
{
    PutLe16(p, v);
    PutLe16(p + 2, v >> 16);
}

void ParseFormat(const std::uint8_t* body, std::size_t n, WavLayout& layout)
{
    // Zero-filled, so fields beyond a short chunk read as 0: a plain 16-byte format chunk gives
    // cbSize 0.
    std::array<std::uint8_t, kFormatBytes> bytes{};
    std::memcpy(bytes.data(), body, std::min(n, bytes.size()));
    WaveFormat& f = layout.format;
    f.wFormatTag = Le16(&bytes[0]);
    f.nChannels = Le16(&bytes[2]);
    f.nSamplesPerSec = Le32(&bytes[4]);
    f.nAvgBytesPerSec = Le32(&bytes[8]);
    f.nBlockAlign = Le16(&bytes[12]);
    f.wBitsPerSample = Le16(&bytes[14]);
    f.cbSize = Le16(&bytes[16]);
    // An extensible record counts as PCM just when the whole 40 bytes are there, since the GUID
    // takes bytes 24 to 39.
    layout.isPcm = f.wFormatTag == WAVE_FORMAT_PCM ||
        (f.wFormatTag == WAVE_FORMAT_EXTENSIBLE && n >= kFormatBytes &&
         std::equal(kPcmSubFormat.begin(), kPcmSubFormat.end(), bytes.begin() + kSubFormatOffset));
}

std::int16_t DecodeSample(const std::uint8_t* p, int bytesPerSample)
{
    // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    if (bytesPerSample == 1)
        return static_cast<std::int16_t>((p[0] - 128) * 256);
    return static_cast<std::int16_t>(Le16(p));
}

} // namespace

bool ReadWavLayout(const std::string& path, WavLayout& layout)
{
    // Cleared first, so a reused layout carries nothing over from an earlier file, even when this
    // read fails.
    layout = WavLayout{};
    const TRegularFile file(path);
    if (!file.IsOpen())
        return false;
    const std::int64_t size = file.Size();
    bool haveFormat = false;
    bool haveData = false;
    std::int64_t pos = kRiffHeaderSize;
    // The walk ends when both chunks are found or no full chunk header fits in the rest of the
    // file. The two may come in either order, and the first of each kind counts.
    while (pos + kChunkHeaderSize <= size && !(haveFormat && haveData)) {
        std::uint8_t header[kChunkHeaderSize];
        if (file.ReadAt(pos, header, sizeof header) != sizeof header)
            break;
        const std::uint32_t chunkSize = Le32(header + 4);
        const std::int64_t body = pos + kChunkHeaderSize;
        // A chunk may claim more than the file holds: a claim of 1000 bytes with 600 left gives
        // 600. The smaller figure becomes dataSize, while declaredSize keeps the claim so that
        // truncation can be reported.
        const std::int64_t present = std::min<std::int64_t>(chunkSize, size - body);
        if (std::memcmp(header, "fmt ", 4) == 0 && !haveFormat) {
            std::uint8_t bytes[kFormatBytes];
            const std::size_t n = file.ReadAt(body, bytes, std::min<std::size_t>(present, sizeof bytes));
            ParseFormat(bytes, std::min<std::size_t>(n, chunkSize), layout);
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0 && !haveData) {
            layout.dataOffset = body;
            layout.dataSize = static_cast<std::uint32_t>(present);
            // All ones: written as a stream whose length was not known.
            layout.declaredSize = chunkSize == 0xFFFFFFFFu ? layout.dataSize : chunkSize;
            haveData = true;
        }
        // Chunks are padded to an even length, and the pad byte is not in the size: a 5-byte chunk
        // with its body at 20 puts the next header at 26. The 64-bit position keeps a size near 4
        // GB from wrapping the walk backwards.
        pos = body + chunkSize + (chunkSize & 1);
    }
    return haveFormat && haveData && layout.dataSize > 0;
}

bool TakesOwnWavReader(const std::string& path, const WavLayout& layout)
{
    const int b = layout.format.wBitsPerSample / 8;
    // Zero channels give a frame of 0 bytes, which the range below turns down.
    const int frameBytes = layout.format.nChannels * b;
    return HasExtension(path, ".WAV") && layout.isPcm && (b == 1 || b == 2) && frameBytes >= 1 && frameBytes <= 4;
}

std::uint32_t ReadWavHeader(const std::string& path, WaveFormat& format, std::int64_t& dataOffset)
{
    WavLayout layout;
    // On failure format and dataOffset keep the caller's values.
    if (!ReadWavLayout(path, layout))
        return 0;
    format = layout.format;
    dataOffset = layout.dataOffset;
    return layout.dataSize;
}

bool IsStereoWav(const std::string& path)
{
    WavLayout layout;
    return ReadWavLayout(path, layout) && layout.format.nChannels == 2;
}

std::int64_t WavSampleCount(const WavLayout& layout, bool everyChannel, bool declared)
{
    const int b = layout.format.wBitsPerSample / 8;
    const int channels = layout.format.nChannels;
    if ((b != 1 && b != 2) || channels < 1)
        return 0;
    // Bytes per value returned: one sample when all channels are wanted, a whole frame when one
    // is. 1000 bytes of 16-bit stereo give 500 values or 250; the division drops an incomplete
    // last one.
    const std::int64_t frameBytes = everyChannel ? b : static_cast<std::int64_t>(b) * channels;
    return (declared ? layout.declaredSize : layout.dataSize) / frameBytes;
}

std::vector<std::int16_t> ReadWavSamples(const std::string& path, const WavLayout& layout, int channel)
{
    const int b = layout.format.wBitsPerSample / 8;
    const int channels = layout.format.nChannels;
    const std::int64_t count = WavSampleCount(layout, channel < 0, false);
    // Checked before the allocation below, so an impossible channel or an oversized count costs no
    // memory.
    if (count == 0 || channel >= channels || count > kLargestSoundSamples)
        return {};
    // Zeros stand in for whatever the loop cannot read, so the length still matches WavSampleCount
    // if the file cannot be reopened or has become shorter.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count), 0);
    const TRegularFile file(path);
    // With all channels wanted, a "frame" here is a single sample, so one loop serves both cases.
    // For channel 1 of 16-bit stereo the frame is 4 bytes and the sample starts at byte 2.
    const std::size_t frameBytes = channel < 0 ? b : static_cast<std::size_t>(b) * channels;
    const std::size_t offsetInFrame = channel < 0 ? 0 : static_cast<std::size_t>(channel) * b;
    constexpr std::size_t kBytesPerRead = 65536;
    // At most 64 KB at a time, in whole frames: 16384 frames of 4 bytes. A short sound gets a
    // buffer of its own size.
    const std::size_t framesPerRead = std::min(samples.size(), std::max<std::size_t>(1, kBytesPerRead / frameBytes));
    std::vector<std::uint8_t> buffer(framesPerRead * frameBytes);
    std::int64_t offset = layout.dataOffset;
    for (std::size_t done = 0; file.IsOpen() && done < samples.size();) {
        const std::size_t want = std::min(framesPerRead, samples.size() - done);
        const std::size_t bytes = file.ReadAt(offset, buffer.data(), want * frameBytes);
        const std::size_t frames = bytes / frameBytes;
        for (std::size_t i = 0; i < frames; ++i)
            samples[done + i] = DecodeSample(&buffer[i * frameBytes + offsetInFrame], b);
        done += frames;
        offset += static_cast<std::int64_t>(bytes);
        // A short read ends the loop. Going on would start the next read in mid-frame, or never
        // finish at the end of the file.
        if (frames < want)
            break;
    }
    return samples;
}

bool WriteWavFile(const std::string& path, const WaveFormat& format, const std::int16_t* samples, int count)
{
    // An int can exceed the limit: INT_MAX is 2147483647, the limit 2147483629.
    if (count > kLargestWavSamples)
        return false;
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    constexpr std::uint32_t kBytesPerSample = 2;
    const std::uint32_t blockAlign = kBytesPerSample * format.nChannels;
    // A negative count is written as an empty sound. At the limit this is 4294967258, and with the
    // 36 added below it still fits 32 bits.
    const std::uint32_t dataBytes = kBytesPerSample * static_cast<std::uint32_t>(std::max(count, 0));
    std::uint8_t header[44];
    std::memcpy(header, "RIFF", 4);
    PutLe32(header + 4, 36 + dataBytes);
    std::memcpy(header + 8, "WAVE", 4);
    std::memcpy(header + 12, "fmt ", 4);
    PutLe32(header + 16, 16);
    PutLe16(header + 20, WAVE_FORMAT_PCM);
    PutLe16(header + 22, format.nChannels);
    PutLe32(header + 24, format.nSamplesPerSec);
    PutLe32(header + 28, blockAlign * format.nSamplesPerSec);
    PutLe16(header + 32, blockAlign);
    PutLe16(header + 34, 16);
    std::memcpy(header + 36, "data", 4);
    PutLe32(header + 40, dataBytes);
    bool ok = std::fwrite(header, sizeof header, 1, file.get()) == 1;
    // A piece at a time: the samples are never copied whole.
    constexpr int kPieceSamples = 1 << 16;
    std::vector<std::uint8_t> bytes(2 * static_cast<std::size_t>(std::min(std::max(count, 0), kPieceSamples)));
    for (int first = 0; ok && first < count; first += kPieceSamples) {
        const int pieceSamples = std::min(kPieceSamples, count - first);
        // Storing byte by byte gives little-endian samples whatever the machine's own order.
        for (int i = 0; i < pieceSamples; ++i)
            PutLe16(&bytes[2 * static_cast<std::size_t>(i)], static_cast<std::uint16_t>(samples[first + i]));
        const std::size_t pieceBytes = 2 * static_cast<std::size_t>(pieceSamples);
        ok = std::fwrite(bytes.data(), 1, pieceBytes, file.get()) == pieceBytes;
    }
    // fclose writes out what is still buffered, so its failure counts as a failed write. It stands
    // before ok so that the file is closed in either case, and release keeps FilePtr from closing
    // it twice.
    return std::fclose(file.release()) == 0 && ok;
}
