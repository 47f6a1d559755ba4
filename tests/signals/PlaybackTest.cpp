/*
 * Checks playback at two levels. The wave signals play through the simulated devices of the
 * scripted platform, where time moves by AdvanceTime, so the end of a sound can be reached without
 * waiting. SdlAudioDevice is then driven directly in real time, with posted calls run by WaitFor.
 * Both parts follow the same course: start, an end reported through a callback, and a stop that
 * silences at once, even when repeated.
 */
#include "SignalsTest.h"
#include "signals/SdlAudioDevice.h"
#include "signals/StereoWaveSignal.h"
#include "support/SimulatedAudioDevice.h"

#include <chrono>
#include <thread>

namespace {

void FillWave(WaveSignal& wave, int count, int rate)
{
    wave.SetLength(count);
    wave.SetFormatMono16(rate);
    // The samples form a saw from -15000 up to 14700 in steps of 300, repeating every 100 samples,
    // which stays within 16 bits.
    for (int i = 0; i < count; ++i)
        wave.Data()[i] = static_cast<std::int16_t>((i % 100) * 300 - 15000);
}

class PlaybackTest : public SignalsTest {};

TEST_F(PlaybackTest, PlaysTheWholeBufferOnceAndReportsTheEnd)
{
    WaveSignal wave(nullptr);
    FillWave(wave, 8000, 8000);
    int done = 0;
    ASSERT_TRUE(wave.Play([&] { ++done; }));
    EXPECT_TRUE(wave.IsPlaying());
    // Playing again while the sound runs succeeds but changes nothing. The device is started once,
    // and done ends at 1, so the second callback was dropped.
    EXPECT_TRUE(wave.Play([&] { done += 100; }));
    ASSERT_EQ(platform.AudioDevices().size(), 1u);
    const TSimulatedAudioDevice& device = *platform.AudioDevices()[0];
    EXPECT_EQ(device.PlayCount(), 1);
    // The device gets the wave's own buffer and not a copy, so the samples must stay in place
    // while it plays.
    EXPECT_EQ(device.Samples(), wave.Data());
    EXPECT_EQ(device.Count(), 8000u);
    EXPECT_EQ(device.Format().Rate, 8000);
    EXPECT_EQ(device.Format().Channels, 1);
    EXPECT_EQ(device.Format().Bits, 16);

    // The sound lasts one second, 8000 samples at 8000 a second. It is still running after 500 ms
    // and over after 1100.
    platform.AdvanceTime(500);
    EXPECT_EQ(done, 0);
    platform.AdvanceTime(600);
    EXPECT_EQ(done, 1);
    wave.Stop();
    EXPECT_FALSE(wave.IsPlaying());
    EXPECT_TRUE(platform.AudioDevices().empty());
}

TEST_F(PlaybackTest, StereoPlaysBothChannels)
{
    StereoWaveSignal stereo(nullptr);
    stereo.SetLength(200);
    ASSERT_TRUE(stereo.Play());
    ASSERT_EQ(platform.AudioDevices().size(), 1u);
    EXPECT_EQ(platform.AudioDevices()[0]->Format().Channels, 2);
    EXPECT_EQ(platform.AudioDevices()[0]->Format().Rate, 44100);
}

TEST_F(PlaybackTest, StopAndReplacingTheSamplesSilenceAtOnce)
{
    WaveSignal wave(nullptr);
    // Stopping a wave that never played is allowed, as is stopping twice further down.
    wave.Stop();
    EXPECT_FALSE(wave.IsPlaying());

    FillWave(wave, 80000, 8000);
    ASSERT_TRUE(wave.Play());
    wave.Stop();
    EXPECT_FALSE(wave.IsPlaying());
    EXPECT_TRUE(platform.AudioDevices().empty());
    wave.Stop();

    ASSERT_TRUE(wave.Play());
    // The device reads from the old buffer, so playback must end before a new length replaces it.
    // The sound would last ten seconds, so it is still running here.
    wave.SetLength(10);
    EXPECT_FALSE(wave.IsPlaying());
    EXPECT_TRUE(platform.AudioDevices().empty());

    {
        // Destroying a playing wave must release its device too, as its samples go with it.
        WaveSignal playing(nullptr);
        FillWave(playing, 100, 8000);
        ASSERT_TRUE(playing.Play());
    }
    EXPECT_TRUE(platform.AudioDevices().empty());
}

TEST_F(PlaybackTest, ARefusingDeviceMeansNoPlayback)
{
    WaveSignal wave(nullptr);
    FillWave(wave, 100, 8000);
    platform.SetAudioFails(true);
    EXPECT_FALSE(wave.Play());
    EXPECT_FALSE(wave.IsPlaying());
    // The refusal is told by the result and by PlayError, without a message on the screen. The
    // next successful Play clears the text.
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_EQ(wave.PlayError(), "The device does not play this format");

    platform.SetAudioFails(false);
    EXPECT_TRUE(wave.Play());
    EXPECT_EQ(wave.PlayError(), "");
    wave.Stop();

    SetPlatform(nullptr);
    EXPECT_FALSE(wave.Play());
    EXPECT_EQ(wave.PlayError(), "there is no audio device");
}

// The real device over SDL, on its dummy driver in the tests.
class SdlAudioDeviceTest : public SignalsTest {
protected:
    // Lets posted calls run until done is set or the time has passed.
    bool WaitFor(const bool& done, std::chrono::milliseconds limit = std::chrono::seconds(3))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The flag is changed by a call that ProcessMessages runs on this same thread, so the loop
        // has to keep calling it and not merely sleep.
        while (!done && std::chrono::steady_clock::now() < end) {
            platform.ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done;
    }
};

TEST_F(SdlAudioDeviceTest, PlaysOnceAndReportsTheEndOnTheUserInterfaceThread)
{
    // This is a tenth of a second of sound. The samples are declared before the device, so they
    // outlive it.
    std::vector<std::int16_t> samples(4410, 1000);
    SdlAudioDevice device;
    bool done = false;
    std::thread::id doneThread;
    device.OnDone = [&] {
        done = true;
        doneThread = std::this_thread::get_id();
    };
    ASSERT_TRUE(device.Open(TAudioFormat{44100, 1, 16})) << device.LastError();
    ASSERT_TRUE(device.Play(samples.data(), samples.size()));
    EXPECT_TRUE(device.Playing());
    ASSERT_TRUE(WaitFor(done));
    // The end must be reported on the thread that runs the messages, not on one belonging to the
    // audio library.
    EXPECT_EQ(doneThread, std::this_thread::get_id());
    EXPECT_FALSE(device.Playing());
    device.Stop();
    device.Stop();
}

TEST_F(SdlAudioDeviceTest, StopSilencesAtOnceAndNothingIsReportedAfterwards)
{
    // Two channels share the values, so these are 441000 frames or ten seconds, far longer than
    // the wait below. An end reported there could only come from the stop.
    std::vector<std::int16_t> samples(2 * 441000, -3000);
    SdlAudioDevice device;
    bool done = false;
    device.OnDone = [&] { done = true; };
    ASSERT_TRUE(device.Open(TAudioFormat{44100, 2, 16})) << device.LastError();
    ASSERT_TRUE(device.Play(samples.data(), samples.size()));
    device.Stop();
    EXPECT_FALSE(device.Playing());
    // Messages keep running during the wait, so a report posted just before the stop would still
    // be caught.
    EXPECT_FALSE(WaitFor(done, std::chrono::milliseconds(300)));
}

TEST_F(SdlAudioDeviceTest, RefusesWhatItCannotPlay)
{
    const std::int16_t sample = 0;
    SdlAudioDevice device;
    // Nothing has been opened yet, so there is no format to play the sample in.
    EXPECT_FALSE(device.Play(&sample, 1));
    EXPECT_FALSE(device.Open(TAudioFormat{44100, 1, 8}));
    EXPECT_FALSE(device.LastError().empty());
    // A rate of zero is refused like the 8-bit format above.
    EXPECT_FALSE(device.Open(TAudioFormat{0, 1, 16}));
    EXPECT_FALSE(device.Playing());
}

} // namespace
