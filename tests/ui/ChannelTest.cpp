/*
 * Runs the channel dialog without a user. The scripted platform holds an action for the next modal
 * showing, so WhenAsked has to come before the call that opens the dialog. AskChannel always shows
 * it and uses its int both as the channel offered and as the answer; ChannelFor first decides
 * whether to ask at all, from the file, its use and the preset, and is tested with real sound
 * files in a temporary folder.
 */
#include "signals/StereoWaveSignal.h"
#include "support/ScriptedPlatform.h"
#include "ui/Channel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class ChannelDialogTest : public ::testing::Test {
protected:
    void SetUp() override { SetPlatform(&platform); }
    // The installed pointer leads to a member of this fixture, so it is cleared before that member
    // is destroyed.
    void TearDown() override { SetPlatform(nullptr); }
    // The user's action inside the next showing of the dialog.
    void WhenAsked(std::function<void(TChannelForm&)> action)
    {
        // The action is captured by copy because it runs after WhenAsked has returned. The cast is
        // unchecked: the next modal form must be a TChannelForm.
        platform.PushModal([action](TForm& form) { action(static_cast<TChannelForm&>(form)); });
    }
    TScriptedPlatform platform;
};

TEST_F(ChannelDialogTest, TheClickedButtonGivesTheChannel)
{
    TChannelForm dialog;
    EXPECT_EQ(dialog.Caption(), "Channel to use");
    EXPECT_EQ(dialog.LeftButton.Caption(), "&Left");
    EXPECT_EQ(dialog.RightButton.Caption(), "&Right");
    EXPECT_TRUE(dialog.FileEdit.ReadOnly());
    std::string shownName;
    // The edit is read while the dialog is showing, and the click then ends the showing with
    // channel 1.
    WhenAsked([&](TChannelForm& d) {
        shownName = d.FileEdit.Text();
        d.RightButton.Click();
    });
    int channel = 0;
    dialog.AskChannel("/music/song.wav", channel);
    EXPECT_EQ(channel, 1);
    EXPECT_EQ(shownName, "/music/song.wav");
    EXPECT_EQ(platform.ModalRuns, 1);
    EXPECT_FALSE(dialog.Visible());

    WhenAsked([](TChannelForm& d) { d.LeftButton.Click(); });
    dialog.AskChannel("/music/song.wav", channel);
    EXPECT_EQ(channel, 0);
}

// The channel chosen last is offered as the focused default the next time;
// closing the dialog otherwise keeps it.
TEST_F(ChannelDialogTest, TheOfferedChannelIsTheFocusedDefault)
{
    TChannelForm dialog;
    int last = 0;
    bool leftOffered = false;
    WhenAsked([&](TChannelForm& d) {
        // Only noted here and checked once AskChannel has returned, since the state belongs to the
        // moment of showing.
        leftOffered = d.LeftButton.Default() && !d.RightButton.Default() && d.ActiveControl() == &d.LeftButton;
        d.RightButton.Click();
    });
    dialog.AskChannel("first.wav", last);
    EXPECT_TRUE(leftOffered);
    ASSERT_EQ(last, 1);

    bool rightOffered = false;
    // No button is clicked this time, so the dialog ends without a choice and last must stay 1.
    WhenAsked([&](TChannelForm& d) {
        rightOffered = d.RightButton.Default() && !d.LeftButton.Default() && d.ActiveControl() == &d.RightButton;
    });
    dialog.AskChannel("second.wav", last);
    EXPECT_TRUE(rightOffered);
    EXPECT_EQ(last, 1);
}

// Only a stereo sound file is asked about; each use offers its own last
// choice, the Stereo tab always the left channel; a preset answers unasked.
TEST_F(ChannelDialogTest, ChannelForAsksForStereoFilesAndRemembersEachUse)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::string folder = std::filesystem::temp_directory_path() / ("tonalux-channel-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string stereoPath = folder + "/stereo.wav";
    const std::string monoPath = folder + "/mono.wav";
    {
        StereoWaveSignal stereo(nullptr);
        stereo.SetLength(4);
        stereo.SaveToFile(stereoPath);
        WaveSignal mono(nullptr);
        mono.SetFormatMono16(8000);
        mono.SetLength(2);
        mono.SaveToFile(monoPath);
    }
    TChannelForm dialog;
    std::vector<bool> offeredRight;
    auto answer = [&](bool right) {
        // The outer parameter is gone when the dialog opens, so right is copied; offeredRight
        // lives in the test and is taken by reference. The default is noted before the click.
        WhenAsked([&, right](TChannelForm& d) {
            offeredRight.push_back(d.RightButton.Default());
            (right ? d.RightButton : d.LeftButton).Click();
        });
    };
    // No action is queued: a mono file gives 0 without a showing.
    EXPECT_EQ(dialog.ChannelFor(monoPath, cuSource), 0);
    EXPECT_EQ(platform.ModalRuns, 0);

    answer(true);
    EXPECT_EQ(dialog.ChannelFor(stereoPath, cuSource), 1);
    answer(true);
    EXPECT_EQ(dialog.ChannelFor(stereoPath, cuStereoTab), 1);
    answer(false);
    EXPECT_EQ(dialog.ChannelFor(stereoPath, cuConvolutionWindow), 0);
    answer(true);
    EXPECT_EQ(dialog.ChannelFor(stereoPath, cuStereoTab), 1);
    answer(false);
    EXPECT_EQ(dialog.ChannelFor(stereoPath, cuSource), 0);
    // One entry for each showing, in order. The convolution window is offered left although the
    // source use had just chosen right, and the Stereo tab is offered left again after its own
    // right; only the second source call offers right, from the first.
    EXPECT_EQ(offeredRight, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(dialog.Remembered(cuSource), 0);
    EXPECT_EQ(dialog.Remembered(cuStereoTab), 0);

    // The convolution window last chose 0, so a 1 can only come from the preset.
    dialog.PresetChannel = 1;
    EXPECT_EQ(dialog.ChannelFor(stereoPath, cuConvolutionWindow), 1);
    EXPECT_EQ(platform.ModalRuns, 5) << "a preset channel shows no dialog";
    std::filesystem::remove_all(folder);
}

} // namespace
