/*
 * Plays a caller's 16-bit buffer through an SDL callback that pulls samples on SDL's audio thread.
 * Open must succeed before Play, which resets the shared Playback state and unpauses the device;
 * Stop closes the device, so another Play needs another Open. When the buffer runs out, the
 * callback posts a notice that runs OnDone through the Platform. Atomics in Playback carry
 * progress and state between the threads, while the plain fields are replaced under the device
 * lock.
 */
#include "signals/SdlAudioDevice.h"

#include "toolkit/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>

// Shared between the device, SDL's audio thread and the end notice posted to
// the user-interface thread.
struct SdlAudioDevice::Playback {
    SdlAudioDevice* owner = nullptr;
    const std::int16_t* samples = nullptr;
    std::size_t count = 0;
    std::size_t position = 0; // touched by the audio thread only while playing
    bool loop = false;
    // Samples handed to SDL since Play, through every loop.
    std::atomic<std::size_t> consumed{0};
    std::atomic<bool> finished{false};
    std::atomic<bool> stopped{true};
    // Counts the Play calls, so a late end notice of an earlier one is ignored.
    std::atomic<unsigned> generation{0};
};

namespace {

void PostEnd(const std::shared_ptr<SdlAudioDevice::Playback>& playback)
{
    if (!HasPlatform())
        return;
    // Only a weak pointer travels with the notice, so one that arrives after the device is
    // destroyed finds nothing and never uses owner.
    std::weak_ptr<SdlAudioDevice::Playback> weak = playback;
    const unsigned generation = playback->generation;
    Platform()->Post([weak, generation] {
        const auto p = weak.lock();
        // Stop, or a newer Play, since the posting makes the notice void.
        if (p && !p->stopped && p->generation == generation && p->owner->OnDone)
            p->owner->OnDone();
    });
}

// SDL's audio thread: copies the next part of the buffer (from its start
// again when looping), silence after its end.
void FillAudio(void* userdata, Uint8* stream, int length)
{
    // userdata is the address of the device's m_playback member, not of the Playback itself,
    // because PostEnd needs the shared pointer.
    auto& holder = *static_cast<std::shared_ptr<SdlAudioDevice::Playback>*>(userdata);
    SdlAudioDevice::Playback& p = *holder;
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    std::size_t wanted = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    while (wanted > 0 && p.count > 0) {
        if (p.position == p.count && p.loop)
            p.position = 0;
        const std::size_t n = std::min(wanted, p.count - p.position);
        // Reached at the end of a buffer that does not loop; the rest becomes silence.
        if (n == 0)
            break;
        std::memcpy(out, p.samples + p.position, n * sizeof(std::int16_t));
        out += n;
        wanted -= n;
        p.position += n;
        p.consumed += n;
    }
    std::memset(out, 0, wanted * sizeof(std::int16_t));
    // The callback goes on running after the end, so exchange lets just the first pass post the
    // notice. An empty buffer that does not loop ends on the first callback.
    if (!p.loop && p.position == p.count && !p.finished.exchange(true))
        PostEnd(holder);
}

} // namespace

SdlAudioDevice::SdlAudioDevice() : m_playback(std::make_shared<Playback>())
{
    m_playback->owner = this;
}

SdlAudioDevice::~SdlAudioDevice()
{
    // The callback reads m_playback through its address, so the device must be closed before the
    // members go.
    Stop();
}

void SdlAudioDevice::Fail(const std::string& what)
{
    m_lastError = what + ": " + SDL_GetError();
}

bool SdlAudioDevice::Open(const TAudioFormat& format)
{
    Stop();
    // SDL takes the channel count in a Uint8, hence the limit of 255.
    if (format.Bits != 16 || format.Channels < 1 || format.Channels > 255 || format.Rate <= 0) {
        m_lastError = "Unsupported format";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Fail("No audio");
        return false;
    }
    // Set before the device is opened, so that Stop also undoes the initialisation when opening
    // fails.
    m_audioInitialised = true;
    SDL_AudioSpec wanted{};
    wanted.freq = format.Rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(format.Channels);
    // Small, so that the count of consumed frames follows what is heard closely.
    wanted.samples = 1024;
    wanted.callback = FillAudio;
    wanted.userdata = &m_playback;
    SDL_AudioSpec obtained{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_device == 0) {
        // The error text is taken before Stop makes further SDL calls that could replace it.
        Fail("Cannot open the audio device");
        Stop();
        return false;
    }
    m_channels = format.Channels;
    m_bufferFrames = obtained.samples;
    return true;
}

bool SdlAudioDevice::Play(const std::int16_t* samples, std::size_t count, bool loop)
{
    if (m_device == 0) {
        m_lastError = "The audio device is not open";
        return false;
    }
    // The lock holds off the callback, so it cannot see the new pointer with the old count. The
    // samples are not copied and must stay valid until Stop or the next Play.
    SDL_LockAudioDevice(m_device);
    m_playback->samples = samples;
    m_playback->count = count;
    m_playback->position = 0;
    m_playback->loop = loop;
    m_playback->consumed = 0;
    m_playback->finished = false;
    m_playback->stopped = false;
    ++m_playback->generation;
    SDL_UnlockAudioDevice(m_device);
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlAudioDevice::Stop()
{
    // Set first, so that an end notice already posted is ignored. Closing the device then ends the
    // callbacks, after which the caller may free the samples.
    m_playback->stopped = true;
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
    }
    if (m_audioInitialised) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_audioInitialised = false;
    }
}

std::size_t SdlAudioDevice::PlayedFrames() const
{
    if (m_device == 0 || m_playback->stopped)
        return 0;
    const std::size_t handed = m_playback->consumed / static_cast<std::size_t>(m_channels);
    const std::size_t frames = m_playback->count / static_cast<std::size_t>(m_channels);
    // What fills the device's buffer is not yet heard: 8192 stereo samples handed over are 4096
    // frames, and with a buffer of 1024 frames 3072 count as played. A loop keeps counting up
    // through its rounds.
    const std::size_t heard = handed > m_bufferFrames ? handed - m_bufferFrames : 0;
    return m_playback->loop ? heard : std::min(heard, frames);
}

bool SdlAudioDevice::Playing() const
{
    // Turns false once the last sample is handed to SDL, which is before it is heard.
    return m_device != 0 && !m_playback->stopped && !m_playback->finished;
}
