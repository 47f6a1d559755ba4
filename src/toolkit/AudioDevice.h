#pragma once
// TAudioDevice: an output that plays one buffer of 16-bit PCM samples once.
// The end of playback is reported through OnDone on the user-interface thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct TAudioFormat {
    int Rate = 44100;
    int Channels = 1;
    int Bits = 16;
};

class TAudioDevice {
public:
    virtual ~TAudioDevice() = default;
    // False when the device refuses the format or is busy; LastError() says why.
    virtual bool Open(const TAudioFormat& format) = 0;
    // Starts playing count samples (interleaved when stereo), from their start
    // again after the end while loop is set. The buffer is the caller's and
    // must stay valid until Stop(). False when it cannot start.
    virtual bool Play(const std::int16_t* samples, std::size_t count, bool loop = false) = 0;
    // Frames that have left the device since Play, by its own count of what
    // it consumed; it keeps counting through loops.
    virtual std::size_t PlayedFrames() const = 0;
    // Silences at once and closes the device; harmless when not open.
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
    virtual std::string LastError() const = 0;

    // Fired on the user-interface thread once the buffer has been played (never while looping).
    std::function<void()> OnDone;
};
