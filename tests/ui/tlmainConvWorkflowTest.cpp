// The "Convolution" and "Shuffle" tabs driven as a user would.
#include "tlmainWorkflowFixture.h"

#include "proc/convolution/ConvProc.h"

#include <algorithm>

namespace {

class ConvWorkflowTest : public WorkflowTest {
protected:
    const Block* Window() const
    {
        // The cast gives null when there is no processor or it is of another kind, so tests check
        // for null before they look into the window. They call this again after each change
        // instead of keeping the pointer.
        const auto* conv = dynamic_cast<const ConvProc*>(form->Processor.get());
        return conv ? conv->Window() : nullptr;
    }
    // A window file whose loudest block of 512 holds one click at 100, and
    // whose loudest block of 1024 holds another one at 700 as well.
    std::string ClickFile(int samples = 1024)
    {
        std::vector<std::int16_t> file(samples, 0);
        // Not guarded as the second click is, so samples must be above 100. The default of 1024
        // fills one block of 1024 exactly and is too short for 2048.
        file[100] = 20000;
        if (samples > 700)
            file[700] = 10000;
        return Wav("click.wav", file);
    }
    void SelectSize(const std::string& size) { form->ConvSizes.Select(form->ConvSizes.Items().IndexOf(size)); }
};

// Follows one window file through loading, converting and two changes of block size. The count of
// dialogs shows at each stage that the file named in the label was used without asking.
TEST_F(ConvWorkflowTest, LoadingOnTheTabCutsTheWindowFromTheNamedFile)
{
    SelectTab(form->Sheet("Convolution"));
    form->ConvolutionWindowLabel.SetText(ClickFile());
    LoadByDialog(Wav("source.wav", Sine(4000, 50)));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetSize(), 512);
    EXPECT_EQ(platform.Dialogs.size(), 1u); // the source's only

    Convert();
    ASSERT_NE(ResultSound(), nullptr);
    EXPECT_EQ(ResultSound()->GetCount(), 4000);
    EXPECT_TRUE(form->SaveBtn.Enabled());
    // The click at 100 of 512 moves the sine 156 samples earlier.
    const std::vector<std::int16_t> made = Samples(*ResultSound());
    const std::vector<std::int16_t> sine = Sine(4000, 50);
    // The first 156 samples are moved out of the result, so the peak is taken from the rest. The
    // result is scaled to bring that peak to 32767.
    const double peak = *std::max_element(sine.begin() + 156, sine.end());
    // The window's centre is 256 and the click sits at 100, so the shift is 256 - 100 = 156 and
    // result sample 1000 comes from source sample 1156.
    EXPECT_NEAR(made[1000], sine[1156] * 32767.0 / peak, 1.0);
    // It would come from 3900 + 156 = 4056, past the 4000 samples of the source.
    EXPECT_EQ(made[3900], 0); // beyond the moved source

    // A larger block rebuilds the window from the same file without a dialog.
    SelectSize("1024");
    EXPECT_EQ(Window()->GetSize(), 1024);
    EXPECT_EQ(platform.Dialogs.size(), 1u);
    // Too large: the message, and the window stays.
    SelectSize("2048");
    EXPECT_EQ(platform.LastMessage()->Text, "File is too small: must be larger than the block size");
    EXPECT_EQ(Window()->GetSize(), 1024);
    EXPECT_EQ(platform.Dialogs.size(), 1u);
}

TEST_F(ConvWorkflowTest, WithoutAWindowFileLoadingAsksForOne)
{
    SelectTab(form->Sheet("Convolution"));
    const std::string window = ClickFile();
    // Dialogs take the queued files in order: the source first, then the window.
    platform.PushFile(Wav("source.wav", Sine(4000, 50)));
    platform.PushFile(window);
    Press(form->LoadBtn);
    ASSERT_EQ(platform.Dialogs.size(), 2u);
    EXPECT_EQ(platform.Dialogs[1].Title, "Convolution window - short sound");
    EXPECT_EQ(form->ConvolutionWindowLabel.Text(), window);
    ASSERT_NE(Window(), nullptr);

    // Browse on the tab replaces the window.
    platform.PushFile(Wav("other.wav", std::vector<std::int16_t>(600, 3)));
    Press(form->ConvBrowseButton);
    EXPECT_EQ(form->ConvolutionWindowLabel.Text(), Path("other.wav"));
    // Each sample of other.wav is 3, so the expected value is the same whichever block is chosen;
    // samples are divided by 32767.
    EXPECT_EQ((*Window())[0], 3 / 32767.0);
}

TEST_F(ConvWorkflowTest, BrowseAndBlockSizeElsewhereKeepTheSourceAndTheResult)
{
    SelectTab(form->Sheet("Fourie"));
    LoadByDialog(Wav("source.wav", Sine(4096, 64)));
    Convert();
    // Plain addresses are kept to show that the very same objects survive, not equal ones built
    // anew.
    TSignalBase* source = form->SourceSignal.get();
    TSignalBase* result = form->ResultSignal.get();
    TProcessor* processor = form->Processor.get();
    ASSERT_NE(result, nullptr);

    const std::string window = ClickFile();
    platform.PushFile(window);
    // Clicked directly, as the "Fourie" tab is still the active one.
    form->ConvBrowseButton.Click();
    SelectSize("1024");
    EXPECT_EQ(form->ConvolutionWindowLabel.Text(), window);
    EXPECT_EQ(form->SourceSignal.get(), source);
    EXPECT_EQ(form->ResultSignal.get(), result);
    EXPECT_EQ(form->Processor.get(), processor);
    EXPECT_TRUE(form->SaveBtn.Enabled());
    EXPECT_TRUE(platform.Messages.empty());

    // The named file is used at the next load on the tab.
    SelectTab(form->Sheet("Convolution"));
    LoadByDialog(Path("source.wav"));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetSize(), 1024);
}

TEST_F(ConvWorkflowTest, StereoWindowFileOffersTheChannelChosenLast)
{
    std::vector<std::int16_t> frames;
    for (int i = 0; i < 600; ++i) {
        // Frames are interleaved, left before right: the left channel is 7 throughout and the
        // right one counts up, so a single window sample tells which channel was taken.
        frames.push_back(7);
        frames.push_back(static_cast<std::int16_t>(i));
    }
    SelectTab(form->Sheet("Convolution"));
    form->ConvolutionWindowLabel.SetText(Wav("stereo.wav", frames, 44100, 2));
    AnswerChannel(true);
    LoadByDialog(Wav("source.wav", Sine(4000, 50)));
    ASSERT_NE(Window(), nullptr);
    // The 600 frames hold one whole block of 512, starting at frame 0, so sample 5 of the right
    // channel is 5. A block ending at the last frame would begin at 88 and give 93.
    EXPECT_EQ((*Window())[5], 5 / 32767.0);

    // Stays false if the channel dialog never opens, so the check below also proves that it was
    // shown.
    bool rightOffered = false;
    platform.PushModal([&](TForm& dialog) {
        auto& channel = static_cast<TChannelForm&>(dialog);
        rightOffered = channel.RightButton.Default() && !channel.LeftButton.Default();
        // Left is clicked against the offered default, so the 7 expected below can only come from
        // this answer.
        channel.LeftButton.Click();
    });
    LoadByDialog(Path("source.wav"));
    EXPECT_TRUE(rightOffered);
    EXPECT_EQ((*Window())[5], 7 / 32767.0);
}

TEST_F(ConvWorkflowTest, ShuffleMakesTheResultOfTheChosenLength)
{
    SelectTab(form->Sheet("Shuffle"));
    form->ShuffleResEdit.SetText("3");
    LoadByDialog(Wav("source.wav", Sine(44100 * 4, 441)));
    Convert();
    ASSERT_NE(ResultSound(), nullptr);
    // The length is given in seconds: 3 * 44100 = 132300 samples, cut down from a source of 4
    // seconds.
    EXPECT_EQ(ResultSound()->GetCount(), 3 * 44100);
    EXPECT_TRUE(form->PlayBtn.Enabled());
}

} // namespace
