#pragma once
// The smallest and largest sample of every run of frames of a sound, per
// channel, so that a preview reads a few values per pixel column whatever the
// sound's length.
#include <cstdint>
#include <vector>

class WaveSummary {
public:
    // Frames of one run.
    static constexpr long kRunFrames = 256;

    // Summarises frames frames of channels interleaved samples; pieces of the
    // runs on the pool.
    void Make(const std::int16_t* samples, long frames, int channels);
    void Clear();
    // Whether it summarises frames frames of channels channels.
    bool Covers(long frames, int channels) const { return frames == m_frames && channels == m_channels; }
    // The smallest and largest sample of channel ch over frames f0 to f1
    // (f0 <= f1, both held): the runs in between from the summary, the frames
    // of cut runs at either end from samples, the sound summarised.
    void Range(const std::int16_t* samples, int ch, long f0, long f1, std::int16_t& lo, std::int16_t& hi) const;

private:
    long m_frames = 0;
    int m_channels = 0;
    // Run r of channel ch at r * channels + ch.
    std::vector<std::int16_t> m_lo;
    std::vector<std::int16_t> m_hi;
};
