#pragma once
// The main window on the headless platform, with the channel dialog, and the
// sound and picture files a user would load.
#include "signals/WaveSignal.h"
#include "support/TempFolder.h"
#include "support/WavWriter.h"
#include "toolkit/Bitmap.h"
#include "support/ScriptedPlatform.h"
#include "toolkit/ModalResult.h"
#include "ui/Channel.h"
#include "ui/tlmain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// n samples of a sine of the given period in samples.
inline std::vector<std::int16_t> Sine(int n, double period, double amplitude = 10000.0)
{
    std::vector<std::int16_t> samples(n);
    for (int i = 0; i < n; ++i)
        samples[i] = static_cast<std::int16_t>(amplitude * std::sin(2.0 * 3.14159265358979 * i / period));
    return samples;
}

// Interleaves two channels.
inline std::vector<std::int16_t> Stereo(const std::vector<std::int16_t>& left, const std::vector<std::int16_t>& right)
{
    std::vector<std::int16_t> frames;
    for (std::size_t i = 0; i < left.size(); ++i) {
        frames.push_back(left[i]);
        frames.push_back(right[i]);
    }
    return frames;
}

inline std::vector<std::int16_t> Samples(const WaveSignal& sound)
{
    return std::vector<std::int16_t>(sound.Data(), sound.Data() + sound.GetCount());
}

class WorkflowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPlatform(&platform);
        channelForm = std::make_unique<TChannelForm>();
        ChannelForm = channelForm.get();
        form = std::make_unique<TForm1>();
        Form1 = form.get();
    }

    void TearDown() override
    {
        form.reset();
        Form1 = nullptr;
        channelForm.reset();
        ChannelForm = nullptr;
        SetPlatform(nullptr);
    }

    std::string Path(const std::string& name) const { return folder.Path(name); }

    std::string Wav(const std::string& name, const std::vector<std::int16_t>& samples, std::uint32_t rate = 44100,
                    std::uint16_t channels = 1)
    {
        WriteWav16(Path(name), samples, rate, channels);
        return Path(name);
    }

    // A black picture with one white row, y counted from the top.
    std::string Bmp(const std::string& name, int width = 8, int height = 64, int whiteRow = 40)
    {
        TBitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            std::uint32_t* row = bitmap.ScanLine(y);
            for (int x = 0; x < width; ++x)
                row[x] = y == whiteRow ? 0xFFFFFFFFu : 0xFF000000u;
        }
        bitmap.SaveToFile(Path(name));
        return Path(name);
    }

    void SelectTab(TTabSheet& tab) { form->PageControl1.Select(&tab); }

    // A click on a button, which a user can only make while it is enabled.
    void Press(TControl& button)
    {
        EXPECT_TRUE(button.Enabled()) << button.Name() << " is disabled";
        button.Click();
    }

    // Loads through the Load button's dialog.
    void LoadByDialog(const std::string& file)
    {
        platform.PushFile(file);
        Press(form->LoadBtn);
    }

    void Convert() { Press(form->RenderBtn); }

    // The channel dialog's answer: its Left or Right button.
    void AnswerChannel(bool right)
    {
        platform.PushModal([right](TForm& dialog) {
            auto& channel = static_cast<TChannelForm&>(dialog);
            (right ? channel.RightButton : channel.LeftButton).Click();
        });
    }

    // The status line's facts of the source and the result: its first two lines.
    std::string StatusFacts() const
    {
        const std::string& text = form->StatusLine.Caption();
        return text.substr(0, text.find('\n', text.find('\n') + 1));
    }

    WaveSignal* ResultSound() const { return dynamic_cast<WaveSignal*>(form->ResultSignal.get()); }

    TScriptedPlatform platform;
    TempFolder folder;
    std::unique_ptr<TChannelForm> channelForm;
    std::unique_ptr<TForm1> form;
};
