#pragma once
// A sound of 16-bit samples, interleaved when it has two channels.
#include "core/DataGeneration.h"
#include "signals/TSignalBase.h"
#include "signals/WaveFormat.h"
#include "signals/WaveSummary.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Block;
class TAudioDevice;
struct WavLayout;

// Count frames from First.
struct TFrameSpan {
    long First = 0;
    long Count = 0;
    bool operator==(const TFrameSpan&) const = default;
};

class WaveSignal : public TSignalBase {
public:
    explicit WaveSignal(TCanvas* canvas);
    ~WaveSignal() override;

    void Draw(TCanvas* canvas = nullptr) override;
    // Reads one channel of a sound file: the left one of a stereo file.
    bool LoadFromFile(const std::string& path) override;
    // Reads channel (0 left, 1 right) of a stereo file.
    bool LoadChannelFromFile(const std::string& path, int channel) override;
    // Writes a WAV file with the canonical 44-byte header.
    bool SaveToFile(const std::string& path) override;
    // Hint: "<count> counts \nDouble click to see the spectrum".
    void ShowInfo(TControl* control) override;
    std::unique_ptr<TSignalBase> Copy(TCanvas* canvas, TCanvas* canvas2) const override;
    bool SameData(const TSignalBase& other) const override;
    bool SameGeneration(const TSignalBase& other) const override;
    std::size_t DataBytes() const override;
    // n samples of 0; stops playback first.
    virtual void SetLength(int n);

    // PCM, one channel, rate samples per second, 16 bits.
    void SetFormatMono16(int rate);
    // Fills the samples (length set before) from the block, repeated as needed,
    // so that its peak becomes 32767. False, samples untouched, for a silent block.
    bool SetFromBlock(const Block& block, int rate);
    // Fills the samples (length set before) from count floats, interleaved when
    // channels is 2, normalised to 32767. False when every value is 0.
    bool SetFromFloats(const float* buffer, int rate, int channels);
    // The same for a caller that knows peak, the largest absolute value of the
    // floats (NaNs passed over), so that they are read only once.
    bool SetFromFloats(const float* buffer, int rate, int channels, float peak);
    // The same with the length set here to count floats: samples kept from
    // before are overwritten, not cleared first; all 0 when the floats are.
    bool SetFromFloats(const float* buffer, std::size_t count, int rate, int channels, float peak);
    // For a caller that stores the floats itself: the format SetFromFloats
    // sets, and the factor that scales floats of that peak to samples; 0 for
    // a peak of 0, when the samples are to stay as they are.
    float SetFormatForFloats(int rate, int channels, float peak);
    // count floats times factor into the samples from first on, every
    // stride-th one, as SetFromFloats stores them. Threads may store
    // disjoint samples at once, after SetFormatForFloats, which drops the
    // preview's summary.
    void StoreFloats(const float* floats, std::size_t count, float factor, std::size_t first, int stride);
    // 255 for 8-bit formats, else 32767.
    int GetMaxSample() const;

    // Plays the whole sound once on the Platform's audio device; onDone runs on
    // the user-interface thread when it has been played. True when playing
    // afterwards (at once when it already was).
    bool Play(std::function<void()> onDone = {});
    // The same for span of the frames, over and over while loop is set
    // (onDone then never runs); an empty span plays nothing.
    bool PlayFrames(TFrameSpan span, bool loop, std::function<void()> onDone = {});
    // Frames the device has played since the start, from its own count (0 when not playing).
    long PlayedFrames() const;
    // Silences at once and closes the device; harmless when not playing.
    void Stop();
    bool IsPlaying() const { return m_bPlaying; }
    // Why the last Play could not start; empty after a start.
    const std::string& PlayError() const { return m_sPlayError; }
    // What the last load left out (channels beyond two, the missing end of a
    // cut file); empty when nothing.
    const std::string& LoadNote() const { return m_sLoadNote; }

    // Writing through the pointer drops the preview's summary; the next draw
    // makes it again. Handing it out counts as a change of the samples: ask
    // for it when the writing starts.
    std::int16_t* Data()
    {
        SamplesChanged();
        return m_Samples.data();
    }
    const std::int16_t* Data() const { return m_Samples.data(); }
    // Number of 16-bit values (for stereo twice the number of frames).
    int GetCount() const { return static_cast<int>(m_Samples.size()); }
    long Frames() const;
    // The preview's mapping over w columns by View(): the first frame that
    // column x shows, and the column, with its fraction, where frame lies.
    long FrameAtColumn(int x, int w) const;
    double ColumnOfFrame(double frame, int w) const;

    // Called by a load of a WAV file once its header is read, before the
    // samples, with the format the samples will have and their frames.
    std::function<void(const WaveFormat& format, std::int64_t frames)> OnHeaderRead;

    // Describes the samples in memory; bits per sample is always 16 once set.
    WaveFormat m_Format;

protected:
    // keepChannels: every channel interleaved; otherwise channel of a stereo
    // file. False, with the loader's message, when nothing was read.
    bool LoadWav(const std::string& path, bool keepChannels, int channel = 0);
    // Any file but an 8- or 16-bit PCM WAV, through libsndfile; wavHeader is
    // the layout of a file with a WAV's format and data chunks, else null.
    bool LoadDecoded(const std::string& path, bool keepChannels, int channel, const WavLayout* wavHeader);
    // Channel ch of the sound in rect, min-max or polyline.
    void DrawChannel(TCanvas& canvas, int left, int top, int right, int bottom, int ch) const;
    // The summary of the samples as they are, made when missing.
    const WaveSummary& Summary() const;
    // The data of from in place of this one's.
    void CopyDataFrom(const WaveSignal& from);
    // Replaces the samples by those of a load and summarises them.
    void TakeLoadedSamples(std::vector<std::int16_t> samples);

private:
    // Every sample from its float times factor, pieces of them on the pool.
    void StoreAllFloats(const float* buffer, float factor);
    // Drops the summary and moves the samples' generation on.
    void SamplesChanged()
    {
        m_Summary.Clear();
        m_SamplesGeneration.MoveOn();
    }
    // other as a sound of this one's kind, format and load note; null when not.
    const WaveSignal* SoundLikeThis(const TSignalBase& other) const;
    std::vector<std::int16_t> m_Samples;
    TDataGeneration m_SamplesGeneration;
    mutable WaveSummary m_Summary;
    bool m_bPlaying = false;
    std::string m_sLoadNote;
    std::string m_sPlayError;
    std::unique_ptr<TAudioDevice> m_pDevice;
};
