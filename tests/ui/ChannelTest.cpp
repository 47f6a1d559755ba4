#include "signals/StereoWaveSignal.h"
#include "support/ScriptedPlatform.h"
#include "ui/Channel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

class ChannelDialogTest : public ::testing::Test {
protected:
    void SetUp() override { SetPlatform(&platform); }
    void TearDown() override { SetPlatform(nullptr); }
    // The user's action inside the next showing of the dialog.
    void WhenAsked(std::function<void(TChannelForm&)> action)
    {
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
        leftOffered = d.LeftButton.Default() && !d.RightButton.Default() && d.ActiveControl() == &d.LeftButton;
        d.RightButton.Click();
    });
    dialog.AskChannel("first.wav", last);
    EXPECT_TRUE(leftOffered);
    ASSERT_EQ(last, 1);

    bool rightOffered = false;
    WhenAsked([&](TChannelForm& d) {
        rightOffered = d.RightButton.Default() && !d.LeftButton.Default() && d.ActiveControl() == &d.RightButton;
    });
    dialog.AskChannel("second.wav", last);
    EXPECT_TRUE(rightOffered);
    EXPECT_EQ(last, 1);
}

TEST_F(ChannelDialogTest, TheWavLoaderAsksThroughTheDialog)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tonalux-channel-" + std::to_string(getpid()) + ".wav")).string();
    {
        StereoWaveSignal stereo(nullptr);
        stereo.SetLength(4);
        const std::int16_t frames[4] = {10, -10, 20, -20};
        std::copy(frames, frames + 4, stereo.Data());
        stereo.SaveToFile(path);
    }
    {
        TChannelForm dialog;
        std::string asked;
        WhenAsked([&](TChannelForm& d) {
            asked = d.FileEdit.Text();
            d.RightButton.Click();
        });
        WaveSignal right(nullptr);
        right.LoadFromFile(path);
        EXPECT_EQ(asked, path);
        ASSERT_EQ(right.GetCount(), 2);
        EXPECT_EQ(right.Data()[1], -20);

        // A channel given to the load is taken without asking.
        WaveSignal left(nullptr);
        left.LoadChannelFromFile(path, 0);
        ASSERT_EQ(left.GetCount(), 2);
        EXPECT_EQ(left.Data()[1], 20);
        EXPECT_EQ(platform.ModalRuns, 1);
    }
    // Without the dialog the left channel is kept.
    WaveSignal later(nullptr);
    later.LoadFromFile(path);
    ASSERT_EQ(later.GetCount(), 2);
    EXPECT_EQ(later.Data()[0], 10);
    EXPECT_EQ(platform.ModalRuns, 1);
    std::filesystem::remove(path);
}

} // namespace
