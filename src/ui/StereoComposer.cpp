/*
 * Holds one sound per channel and interleaves the two into a single 16-bit stereo sound. A slot is
 * filled from a file by LoadChannel or with a finished sound by TakeSound, and IsReady loads
 * whichever is still empty. Compose dereferences both slots, so it may run only once they are
 * filled; it reads the sounds and leaves them in place for another composition. The longer channel
 * is copied as it is, while the shorter one is either repeated through TLooper or padded with
 * zeros by AddSilence.
 */
#include "ui/StereoComposer.h"

#include "core/Random.h"
#include "signals/StereoWaveSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "toolkit/EditControls.h"
#include "toolkit/ModalResult.h"
#include "ui/Channel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Any rest limit at or beyond this many frames lets every 31-bit draw stand.
constexpr double kUnlimitedRest = 4294967296.0;

// The rest limit in frames for a maximum rest in seconds; a negative rest
// counts as its absolute value.
std::int64_t RestLimit(unsigned rate, double maxRest)
{
    // At 44100 frames per second a maxRest of 0.5 or of -0.5 gives 22050 frames.
    const double frames = std::trunc(std::fabs(rate * maxRest));
    // NaN would pass through std::min unchanged, and converting it to an integer is undefined, so
    // it counts as no rest.
    if (std::isnan(frames))
        return 0;
    // The cap comes before the cast because an infinite or huge value does not fit the integer
    // type.
    return static_cast<std::int64_t>(std::min(frames, kUnlimitedRest));
}

// A fresh countdown before the next pass of the shorter sound.
std::int64_t DrawCountdown(std::int64_t limit)
{
    // The result lies in 0 .. limit-1. A limit of 0 has to be caught first, since the remainder by
    // 0 is undefined.
    return limit == 0 ? 0 : Random31() % limit;
}

// Repeats a sound after random rests: a countdown of k frames gives k-1
// silent frames before the next pass.
class TLooper {
public:
    // The samples are not copied, so the sound must outlive the looper. A countdown is drawn here
    // already, which puts a possible rest before the first pass as well.
    TLooper(const std::int16_t* samples, int count, std::int64_t limit)
        : m_samples(samples), m_count(count), m_limit(limit), m_countdown(DrawCountdown(limit))
    {}

    std::int16_t Next()
    {
        // A countdown of 3 returns 0 for two calls, going 3, 2, 1, and the third call gives the
        // first sample. Countdowns of 0 and 1 both start the pass at once.
        if (m_countdown >= 2) {
            --m_countdown;
            return 0;
        }
        m_countdown = 0;
        // An empty sound has no sample to read and stays silent for good.
        if (m_count == 0)
            return 0;
        const std::int16_t sample = m_samples[m_pos];
        // Each finished pass draws its own rest, so the gaps differ in length.
        if (++m_pos == m_count) {
            m_pos = 0;
            m_countdown = DrawCountdown(m_limit);
        }
        return sample;
    }

private:
    const std::int16_t* m_samples;
    int m_count;
    std::int64_t m_limit;
    std::int64_t m_countdown;
    int m_pos = 0;
};

void AddSilence(const WaveSignal& left, const WaveSignal& right, std::int16_t* out, int frames)
{
    const int nL = left.GetCount();
    const int nR = right.GetCount();
    for (int i = 0; i < frames; ++i) {
        out[2 * i] = i < nL ? left.Data()[i] : 0;
        out[2 * i + 1] = i < nR ? right.Data()[i] : 0;
    }
}

// Sounds of equal length set neither flag, and both are then copied straight through without
// calling the looper.
void Loop(const WaveSignal& left, const WaveSignal& right, std::int16_t* out, int frames, std::int64_t limit)
{
    const int nL = left.GetCount();
    const int nR = right.GetCount();
    const bool leftShorter = nL < nR;
    const bool rightShorter = nR < nL;
    TLooper looper = leftShorter ? TLooper(left.Data(), nL, limit) : TLooper(right.Data(), nR, limit);
    for (int i = 0; i < frames; ++i) {
        out[2 * i] = leftShorter ? looper.Next() : left.Data()[i];
        // Where right is not the shorter channel, nR equals frames and i % nR is simply i. An
        // empty right beside a longer left takes the looper branch, so there is no remainder by 0.
        out[2 * i + 1] = rightShorter ? looper.Next() : right.Data()[i % nR];
    }
}

} // namespace

TStereoComposer::TStereoComposer() = default;
// Defined here because destroying the slots needs the complete WaveSignal, which the header only
// declares.
TStereoComposer::~TStereoComposer() = default;

void TStereoComposer::SetEdits(TEdit* leftEdit, TEdit* rightEdit)
{
    m_pLeftEdit = leftEdit;
    m_pRightEdit = rightEdit;
}

std::unique_ptr<WaveSignal>& TStereoComposer::Slot(TStereoChannel channel)
{
    return channel == scLeft ? LeftSound : RightSound;
}

TEdit* TStereoComposer::Edit(TStereoChannel channel) const
{
    return channel == scLeft ? m_pLeftEdit : m_pRightEdit;
}

WaveSignal* TStereoComposer::Sound(TStereoChannel channel) const
{
    return channel == scLeft ? LeftSound.get() : RightSound.get();
}

bool TStereoComposer::LoadChannel(TStereoChannel channel)
{
    TEdit* edit = Edit(channel);
    if (!edit || edit->Text().empty()) {
        Application->ShowError(channel == scLeft
                                   ? "The left channel has no sound: name a file or send a result with L."
                                   : "The right channel has no sound: name a file or send a result with R.");
        return false;
    }
    // The file is read into a local sound and moved into the slot only on success, so a failed
    // load cannot disturb the sound already there.
    auto sound = std::make_unique<WaveSignal>(nullptr);
    const std::string& path = edit->Text();
    if (!sound->LoadChannelFromFile(path, ChooseChannel(path, cuStereoTab)))
        return false;
    Slot(channel) = std::move(sound);
    return true;
}

bool TStereoComposer::IsReady()
{
    // When the left channel fails to load, the right one is not tried. A filled slot is taken as
    // it is, without looking at its edit again.
    return (LeftSound || LoadChannel(scLeft)) && (RightSound || LoadChannel(scRight));
}

void TStereoComposer::TakeSound(std::unique_ptr<WaveSignal> sound, TStereoChannel channel)
{
    if (!sound)
        return;
    // The composer never draws its sounds.
    sound->SetCanvas(nullptr);
    Slot(channel) = std::move(sound);
    if (TEdit* edit = Edit(channel))
        edit->SetText("[Result]");
}

bool TStereoComposer::AcceptsRates(unsigned leftRate, unsigned rightRate) const
{
    if (leftRate == rightRate)
        return true;
    const std::string question = "Sampling frequencies of '" + (m_pLeftEdit ? m_pLeftEdit->Text() : std::string()) +
        "'\nand '" + (m_pRightEdit ? m_pRightEdit->Text() : std::string()) +
        "'\nare different: " + std::to_string(leftRate) + " and " + std::to_string(rightRate) +
        " Hz.\n\nWould you like to proceed?";
    return Application->MessageBox(question, "Warning", MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

std::unique_ptr<StereoWaveSignal> TStereoComposer::Compose(TCanvas* target, bool loop, double maxRest)
{
    const WaveSignal& left = *LeftSound;
    const WaveSignal& right = *RightSound;
    const unsigned leftRate = left.m_Format.nSamplesPerSec;
    const unsigned rightRate = right.m_Format.nSamplesPerSec;
    if (!AcceptsRates(leftRate, rightRate))
        return nullptr;

    const int frames = std::max(left.GetCount(), right.GetCount());
    auto result = std::make_unique<StereoWaveSignal>(target);
    // The length counts samples, two per frame: channels of 3 and 5 samples make 5 frames and a
    // length of 10.
    result->SetLength(2 * frames);
    // The higher rate is taken and nothing is resampled, so a channel at 22050 Hz beside one at
    // 44100 Hz plays in half its time.
    result->m_Format = Pcm16Format(std::max(leftRate, rightRate), 2);

    if (loop)
        Loop(left, right, result->Data(), frames, RestLimit(result->m_Format.nSamplesPerSec, maxRest));
    else
        AddSilence(left, right, result->Data(), frames);
    return result;
}
