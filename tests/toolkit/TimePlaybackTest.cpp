// Simulated time: timers, the end of playback and calls posted to the user-interface thread.
#include "ToolkitFixture.h"
#include "core/Errors.h"
#include "toolkit/AudioDevice.h"
#include "support/SimulatedAudioDevice.h"
#include "toolkit/Timer.h"
#include <thread>

namespace {

using SimulatedTime = ToolkitTest;

// Ticks are counted from the moment the timer is enabled, not from its creation, and a handler may
// switch off the timer that is calling it.
TEST_F(SimulatedTime, TimersFireEveryIntervalWhileEnabled)
{
    TTimer timer;
    timer.SetEnabled(false);
    timer.SetInterval(500);
    std::vector<long long> fired;
    timer.OnTimer = [&](TObject*) { fired.push_back(platform.Now()); };
    platform.AdvanceTime(1000);
    EXPECT_TRUE(fired.empty());
    timer.SetEnabled(true);
    // Enabled at 1000, the timer first fires at 1500; the advance ends at 2600, so the tick due at
    // 3000 is still to come.
    platform.AdvanceTime(1600);
    EXPECT_EQ(fired, (std::vector<long long>{1500, 2000, 2500}));
    timer.OnTimer = [&](TObject* sender) {
        fired.push_back(platform.Now());
        static_cast<TTimer*>(sender)->SetEnabled(false);
    };
    // The replaced handler disables its sender on its first tick, so 5000 more add one entry to
    // the three, not ten.
    platform.AdvanceTime(5000);
    EXPECT_EQ(fired.size(), 4u);
}

TEST_F(SimulatedTime, AnErrorInATimerHandlerIsShownAndTimeGoesOn)
{
    TTimer timer;
    timer.SetInterval(100);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) {
        if (++ticks == 1)
            throw Exception("tick failed");
    };
    // The first tick throws, yet AdvanceTime must return normally and deliver the ticks at 200 and
    // 300; the exception ends as the one recorded message.
    platform.AdvanceTime(300);
    EXPECT_EQ(ticks, 3);
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_EQ(platform.Messages[0].Text, "tick failed");
}

TEST_F(SimulatedTime, PlaybackEndsAfterItsLengthAndReportsOnce)
{
    std::unique_ptr<TAudioDevice> device = platform.CreateAudioDevice();
    std::vector<std::int16_t> samples(2 * 22050); // half a second of stereo at 44100 Hz
    int done = 0;
    device->OnDone = [&] { ++done; };
    ASSERT_TRUE(device->Open(TAudioFormat{44100, 2, 16}));
    // The size counts the samples of both channels: 44100 values are 22050 stereo frames, or 500
    // ms, hence the steps to 499 and then 500 below.
    ASSERT_TRUE(device->Play(samples.data(), samples.size()));
    EXPECT_TRUE(device->Playing());
    platform.AdvanceTime(499);
    EXPECT_EQ(done, 0);
    platform.AdvanceTime(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(device->Playing());
    platform.AdvanceTime(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(SimulatedTime, StoppedOrRefusedPlaybackReportsNothing)
{
    std::unique_ptr<TAudioDevice> device = platform.CreateAudioDevice();
    int done = 0;
    device->OnDone = [&] { ++done; };
    std::vector<std::int16_t> samples(44100);
    EXPECT_FALSE(device->Play(samples.data(), samples.size())); // not open
    ASSERT_TRUE(device->Open(TAudioFormat{44100, 1, 16}));
    ASSERT_TRUE(device->Play(samples.data(), samples.size()));
    device->Stop();
    // Stopping a device that is already stopped must neither fail nor report.
    device->Stop();
    // 44100 mono samples last 1000 ms, so this goes well past the end the playback would have had.
    platform.AdvanceTime(2000);
    EXPECT_EQ(done, 0);

    platform.SetAudioFails(true);
    std::unique_ptr<TAudioDevice> busy = platform.CreateAudioDevice();
    EXPECT_FALSE(busy->Open(TAudioFormat{44100, 1, 16}));
    EXPECT_FALSE(busy->LastError().empty());
}

TEST_F(SimulatedTime, ADeviceDestroyedBeforeItsReportIsForgotten)
{
    // Declared outside the block because OnDone holds a reference to it, which must outlive the
    // device.
    int done = 0;
    std::vector<std::int16_t> samples(441);
    {
        std::unique_ptr<TAudioDevice> device = platform.CreateAudioDevice();
        device->OnDone = [&] { ++done; };
        ASSERT_TRUE(device->Open(TAudioFormat{44100, 1, 16}));
        ASSERT_TRUE(device->Play(samples.data(), samples.size()));
        EXPECT_EQ(platform.AudioDevices().size(), 1u);
    }
    EXPECT_TRUE(platform.AudioDevices().empty());
    // 441 samples last 10 ms, so a report left behind by the destroyed device would come within
    // these 100.
    platform.AdvanceTime(100);
    EXPECT_EQ(done, 0);
}

TEST_F(SimulatedTime, CallsPostedFromAnotherThreadRunOnProcessMessages)
{
    int ran = 0;
    std::thread worker([&] { platform.Post([&] { ++ran; }); });
    // Joining first makes sure the call has been posted; the zero then shows that Post only queues
    // it, and ProcessMessages runs it on this thread.
    worker.join();
    EXPECT_EQ(ran, 0);
    platform.ProcessMessages();
    EXPECT_EQ(ran, 1);
}

} // namespace
