#pragma once
// WAV files built byte by byte.
#include "SignalsTest.h"

#include <initializer_list>
#include <string>

inline void Append(Bytes& to, const Bytes& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

inline Bytes Le16(unsigned v)
{
    return {std::uint8_t(v), std::uint8_t(v >> 8)};
}

inline Bytes Le32(std::uint32_t v)
{
    return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
}

inline Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

inline Bytes Samples16(std::initializer_list<int> values)
{
    Bytes b;
    for (int v : values)
        Append(b, Le16(static_cast<unsigned>(v)));
    return b;
}

// A chunk with its header and, after an odd size, the pad byte. declared
// replaces the size written in the header.
inline Bytes Chunk(const std::string& id, const Bytes& body, long declared = -1)
{
    Bytes b = Text(id);
    Append(b, Le32(static_cast<std::uint32_t>(declared >= 0 ? declared : static_cast<long>(body.size()))));
    Append(b, body);
    // The pad byte is not counted in the header: "abc" declares 3 but occupies 4 bytes.
    if (body.size() % 2)
        b.push_back(0);
    return b;
}

inline Bytes FormatBody(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits)
{
    // Bytes per frame: 2 channels of 16 bits give 4.
    const unsigned align = channels * bits / 8;
    Bytes b = Le16(tag);
    Append(b, Le16(channels));
    Append(b, Le32(rate));
    Append(b, Le32(rate * align));
    Append(b, Le16(align));
    Append(b, Le16(bits));
    return b;
}

// WAVE_FORMAT_EXTENSIBLE with the given sub-format code in the standard GUID.
inline Bytes ExtensibleBody(unsigned channels, std::uint32_t rate, unsigned bits, unsigned subFormat)
{
    Bytes b = FormatBody(0xFFFE, channels, rate, bits);
    // The extension has 22 bytes: 2 for valid bits, 4 for the speaker mask and 16 for the GUID.
    Append(b, Le16(22));
    Append(b, Le16(bits));
    Append(b, Le32(channels == 2 ? 3 : 4));
    Append(b, Le16(subFormat));
    Append(b, {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71});
    return b;
}

inline Bytes Riff(std::initializer_list<Bytes> chunks)
{
    Bytes body = Text("WAVE");
    for (const Bytes& c : chunks)
        Append(body, c);
    Bytes b = Text("RIFF");
    // The size leaves out the 8 bytes of "RIFF" and the size field itself.
    Append(b, Le32(static_cast<std::uint32_t>(body.size())));
    Append(b, body);
    return b;
}

inline Bytes SimpleWav(unsigned channels, std::uint32_t rate, unsigned bits, const Bytes& data)
{
    return Riff({Chunk("fmt ", FormatBody(1, channels, rate, bits)), Chunk("data", data)});
}
