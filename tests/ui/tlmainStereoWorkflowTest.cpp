// The Stereo tab: composing two channel sounds, from files or handed over
// with L and R.
#include "tlmainWorkflowFixture.h"

#include "signals/SoundFiles.h"

#include "core/Numbers.h"
#include "core/Random.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Canvas.h"
#include "ui/StereoComposer.h"

namespace {

// Builds a mono 16-bit signal that the caller owns. SetLength comes before the copy, because
// Data() must have room for every sample. An empty vector gives a signal of length 0, and the copy
// then writes nothing.
std::unique_ptr<WaveSignal> Sound(const std::vector<std::int16_t>& samples, int rate = 44100)
{
    auto sound = std::make_unique<WaveSignal>(nullptr);
    sound->SetLength(static_cast<int>(samples.size()));
    std::copy(samples.begin(), samples.end(), sound->Data());
    sound->SetFormatMono16(rate);
    return sound;
}

// Picks one channel out of interleaved samples by starting at the channel's index and stepping by
// 2. From {1, 3, 2, 4}, channel 0 gives {1, 2} and channel 1 gives {3, 4}. GetCount() must
// therefore count the values of both channels, not the frames.
std::vector<std::int16_t> Channel(const WaveSignal& stereo, int channel)
{
    std::vector<std::int16_t> values;
    for (int i = channel; i < stereo.GetCount(); i += 2)
        values.push_back(stereo.Data()[i]);
    return values;
}

using Samples16 = std::vector<std::int16_t>;

// Drives the composer directly, with two loose edits in place of the form's, so that sounds and
// rates can be chosen freely.
class ComposerTest : public WorkflowTest {
protected:
    void SetUp() override
    {
        WorkflowTest::SetUp();
        composer.SetEdits(&leftEdit, &rightEdit);
    }

    // Each call replaces the sounds of both channels, so one composer can serve a whole table of
    // cases. The rates matter only to tests that mix different ones or count rests in samples.
    void Fill(const Samples16& left, const Samples16& right, int leftRate = 44100, int rightRate = 44100)
    {
        composer.TakeSound(Sound(left, leftRate), scLeft);
        composer.TakeSound(Sound(right, rightRate), scRight);
    }

    // The composer keeps pointers to both edits. They are declared before it so that they are
    // destroyed after it.
    TEdit leftEdit;
    TEdit rightEdit;
    TStereoComposer composer;
};

struct ComposeCase {
    const char* Name;
    Samples16 Left;
    Samples16 Right;
    // True repeats the shorter sound up to the length of the longer one; false fills the remainder
    // with zeros.
    bool Loop;
    // Seconds that bound the random silence between passes. In this table it is nonzero only where
    // it must change nothing: when padding, and when both lengths are equal.
    double Rest;
    Samples16 ExpectedLeft;
    Samples16 ExpectedRight;
};

TEST_F(ComposerTest, ShorterSoundIsPaddedOrLoopedAndEqualLengthsAreCopied)
{
    // The longer sound sets the length of the result, and the last pass of a loop is cut where the
    // longer one ends. Three samples against seven give 7, 8, 9, 7, 8, 9, 7.
    const ComposeCase cases[] = {
        {"silence after the shorter left", {1, 2, 3}, {4, 5, 6, 7, 8}, false, 0.0, {1, 2, 3, 0, 0}, {4, 5, 6, 7, 8}},
        {"silence after the shorter right", {1, 2, 3, 4}, {5, 6}, false, 2.0, {1, 2, 3, 4}, {5, 6, 0, 0}},
        {"left loops from the first frame",
         {10, 20},
         {1, 2, 3, 4, 5},
         true,
         0.0,
         {10, 20, 10, 20, 10},
         {1, 2, 3, 4, 5}},
        {"right loops from the first frame",
         {1, 2, 3, 4, 5, 6, 7},
         {7, 8, 9},
         true,
         0.0,
         {1, 2, 3, 4, 5, 6, 7},
         {7, 8, 9, 7, 8, 9, 7}},
        {"equal lengths loop unchanged", {1, -2, 3}, {4, 5, -6}, true, 5.0, {1, -2, 3}, {4, 5, -6}},
        {"equal lengths pad unchanged", {1, -2, 3}, {4, 5, -6}, false, 5.0, {1, -2, 3}, {4, 5, -6}},
    };
    for (const ComposeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill(c.Left, c.Right);
        std::unique_ptr<StereoWaveSignal> result = composer.Compose(nullptr, c.Loop, c.Rest);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(Channel(*result, 0), c.ExpectedLeft);
        EXPECT_EQ(Channel(*result, 1), c.ExpectedRight);
        EXPECT_EQ(result->m_Format.nChannels, 2);
        EXPECT_EQ(result->m_Format.nSamplesPerSec, 44100u);
        // A frame is two channels of two bytes, so 4 bytes, and 44100 frames a second make 176400
        // bytes.
        EXPECT_EQ(result->m_Format.nBlockAlign, 4);
        EXPECT_EQ(result->m_Format.nAvgBytesPerSec, 176400u);
    }
    // Equal rates must raise no question in any of the cases.
    EXPECT_TRUE(platform.Messages.empty());
}

// The runs of the left channel: passes of the short sound and the silent rests
// between them, each rest as long as its countdown minus one.
TEST_F(ComposerTest, LoopRestsLastTheDrawnCountdownMinusOne)
{
    // Both signs are held to the same expectation, so a negative rest counts by its size.
    for (double rest : {1.0, -1.0}) {
        SCOPED_TRACE(rest);
        // At 10 Hz a rest of one second allows countdowns 0 .. 9.
        Fill({100, 200}, Samples16(400, 1), 10, 10);
        // The generator is seeded twice with the same state: here to draw the countdowns for the
        // expectation, then again so that Compose draws the same numbers. This holds only while
        // Compose takes one number for each pass and reduces it modulo 10.
        SetRandomState(12345);
        std::vector<int> countdowns;
        // 200 draws are enough: each pass adds at least its two samples, so 400 samples need at
        // most 200 passes.
        for (int i = 0; i < 200; ++i)
            countdowns.push_back(Random31() % 10);
        SetRandomState(12345);
        std::unique_ptr<StereoWaveSignal> result = composer.Compose(nullptr, true, rest);
        ASSERT_NE(result, nullptr);

        Samples16 expected;
        for (std::size_t k = 0; expected.size() < 400; ++k) {
            // The rest comes before its pass, the first one included. A countdown of 5 gives four
            // zeros, while 0 and 1 both give none. Without the max, a countdown of 0 would turn
            // into a huge unsigned count.
            expected.insert(expected.end(), std::max(countdowns[k] - 1, 0), 0);
            expected.push_back(100);
            expected.push_back(200);
        }
        // The last pass can run over the end, so the expectation is cut to the 400 samples of the
        // longer sound.
        expected.resize(400);
        EXPECT_EQ(Channel(*result, 0), expected);
        EXPECT_EQ(Channel(*result, 1), Samples16(400, 1));
    }
}

TEST_F(ComposerTest, DifferentRatesAskBeforeMixingAndKeepTheSamples)
{
    leftEdit.SetText("low.wav");
    rightEdit.SetText("high.wav");
    Fill({1, 2}, {3, 4}, 22050, 44100);
    // Handing over no sound leaves the stored one in place: the samples 1 and 2 turn up again in
    // the result below.
    composer.TakeSound(nullptr, scLeft);
    EXPECT_EQ(leftEdit.Text(), "[Result]");
    // The edits are named again because a hand-over writes "[Result]" into them, and the question
    // quotes their texts.
    leftEdit.SetText("low.wav");
    rightEdit.SetText("high.wav");

    // The scripted platform gives this answer to the next message box, so it has to be queued
    // before Compose asks. Answering No yields no signal at all.
    platform.PushAnswer(IDNO);
    EXPECT_EQ(composer.Compose(nullptr, true, 0.0), nullptr);
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_EQ(platform.Messages[0].Title, "Warning");
    EXPECT_EQ(platform.Messages[0].Text,
              "Sampling frequencies of 'low.wav'\nand 'high.wav'\nare different: "
              "22050 and 44100 Hz.\n\nWould you like to proceed?");
    EXPECT_EQ(platform.Messages[0].Flags, MB_YESNO | MB_ICONINFORMATION);

    platform.PushAnswer(IDYES);
    std::unique_ptr<StereoWaveSignal> result = composer.Compose(nullptr, false, 0.0);
    ASSERT_NE(result, nullptr);
    // The samples are interleaved as they are, without resampling. The left sound, made for 22050
    // Hz, therefore plays at double speed in the 44100 Hz result.
    EXPECT_EQ(Samples(*result), (Samples16{1, 3, 2, 4}));
    EXPECT_EQ(result->m_Format.nSamplesPerSec, 44100u);
    EXPECT_EQ(result->m_Format.nAvgBytesPerSec, 176400u);
}

TEST_F(ComposerTest, AnEmptyHandedOverSoundLoopsAsSilence)
{
    // The empty sound has no frame to repeat, so looping has to fall back to zeros for the length
    // of the other channel.
    Fill({}, {1, 2, 3});
    std::unique_ptr<StereoWaveSignal> result = composer.Compose(nullptr, true, 0.0);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Channel(*result, 0), (Samples16{0, 0, 0}));
    EXPECT_EQ(Channel(*result, 1), (Samples16{1, 2, 3}));
}

TEST_F(ComposerTest, ChannelsLoadFromTheirEditsAndKeepTheirSoundOnFailure)
{
    // With no sound in the slot and no name in its edit, loading fails with a message. IsReady
    // below then tries the left channel again, which is why two equal messages are expected.
    EXPECT_FALSE(composer.LoadChannel(scLeft));
    rightEdit.SetText(Path("missing.wav"));
    EXPECT_FALSE(composer.IsReady()) << "the right slot is not tried while the left one is empty";
    ASSERT_EQ(platform.Messages.size(), 2u);
    for (const auto& message : platform.Messages)
        EXPECT_EQ(message.Title + ": " + message.Text,
                  "Error: The left channel has no sound: name a file or send a result with L.");
    platform.Messages.clear();

    leftEdit.SetText(Wav("left.wav", {5, 6, 7}));
    // The left channel loads now, so the right one gets its turn and its missing file is reported.
    // The left sound stays in its slot although the call as a whole returned false.
    EXPECT_FALSE(composer.IsReady());
    EXPECT_TRUE(platform.HasMessage("Error", "Can not load " + Path("missing.wav") + "\nfile not found"));
    ASSERT_NE(composer.Sound(scLeft), nullptr);
    EXPECT_EQ(Samples(*composer.Sound(scLeft)), (Samples16{5, 6, 7}));

    rightEdit.SetText(Wav("right.wav", {8}));
    EXPECT_TRUE(composer.IsReady());
    // The pointer is kept to show that later calls leave this very object in the slot, not just an
    // equal one.
    WaveSignal* right = composer.Sound(scRight);

    // A sound file without samples counts as a failed load, unlike an empty sound handed over
    // directly.
    rightEdit.SetText(Wav("empty.wav", {}));
    EXPECT_FALSE(composer.LoadChannel(scRight));
    EXPECT_EQ(composer.Sound(scRight), right);
    rightEdit.SetText("other name");
    EXPECT_TRUE(composer.IsReady()) << "a filled slot is used whatever its edit says";
    EXPECT_EQ(composer.Sound(scRight), right);
}

// Works through the form's own tabs, buttons and dialogs, so it also covers what the window does
// around the composer.
class StereoTabTest : public WorkflowTest {
protected:
    // Converts a picture on "Inverse Fourie" and hands the sound to a channel.
    void HandOver(const std::string& picture, TButton& button)
    {
        // The sound is made on this tab because on "Stereo" Convert composes the channels and the
        // hand-over buttons are off.
        SelectTab(form->Sheet("Inverse Fourie"));
        LoadByDialog(picture);
        Convert();
        // A failed ASSERT leaves only this helper, not the test that called it. It keeps the
        // button from being pressed without a result.
        ASSERT_NE(ResultSound(), nullptr);
        Press(button);
    }
};

TEST_F(StereoTabTest, LAndRHandTheResultOverAndConvertComposesThem)
{
    // The two pictures differ so that the left sound comes out longer than the right, which the
    // padding below relies on.
    HandOver(Bmp("a.bmp", 8, 64, 40), form->LeftButton);
    WaveSignal* left = form->Composer.Sound(scLeft);
    ASSERT_NE(left, nullptr);
    // The sound now belongs to the composer. The form keeps neither the result nor its conversion,
    // and the buttons that need a result go off.
    EXPECT_EQ(form->ResultSignal, nullptr);
    EXPECT_EQ(form->Processor, nullptr);
    EXPECT_EQ(form->LeftEdit.Text(), "[Result]");
    for (TControl* button : std::initializer_list<TControl*>{&form->SaveBtn, &form->PlayBtn, &form->LeftButton,
                                                             &form->RightButton, &form->RenderBtn})
        EXPECT_FALSE(button->Enabled()) << button->Name();
    EXPECT_FALSE(form->ResImage.ShowHint());
    // The preview shows the empty signal: grey with a black cross.
    TCanvas* preview = form->ResImage.Canvas();
    // At mid-height the arms of the cross meet in the centre, so a point 20 pixels to the side
    // lies on the grey.
    EXPECT_EQ(preview->Pixels(form->ResImage.Width() / 2 + 20, form->ResImage.Height() / 2), RGB(128, 128, 128));

    HandOver(Bmp("b.bmp", 4, 64, 20), form->RightButton);
    EXPECT_EQ(form->RightEdit.Text(), "[Result]");
    EXPECT_EQ(form->Composer.Sound(scLeft), left);

    SelectTab(form->Sheet("Stereo"));
    EXPECT_TRUE(form->RenderBtn.Enabled());
    // Item 1 pads the shorter channel with silence and item 0 loops it.
    form->ModeRadio.SetItemIndex(1);
    Convert();
    auto* stereo = dynamic_cast<StereoWaveSignal*>(form->ResultSignal.get());
    ASSERT_NE(stereo, nullptr);
    const WaveSignal& right = *form->Composer.Sound(scRight);
    ASSERT_GT(left->GetCount(), right.GetCount());
    // The count covers both channels, so it is twice that of the longer sound.
    EXPECT_EQ(stereo->GetCount(), 2 * left->GetCount());
    Samples16 expectedRight = Samples(right);
    expectedRight.resize(left->GetCount(), 0);
    EXPECT_EQ(Channel(*stereo, 0), Samples(*left));
    EXPECT_EQ(Channel(*stereo, 1), expectedRight);
    EXPECT_TRUE(form->SaveBtn.Enabled());
    EXPECT_TRUE(form->PlayBtn.Enabled());
    // A stereo result cannot serve as one channel of another, so it can be saved and played but
    // not handed over.
    EXPECT_FALSE(form->LeftButton.Enabled());
    EXPECT_EQ(form->ResImage.Hint(), std::to_string(stereo->GetCount()) + " counts \nDouble click to see the spectrum");
}

TEST_F(StereoTabTest, BrowsedFilesLoopWithTheRestReadFromPauseEdit)
{
    // A queued file is the answer to the next file dialog. The rate of 10 Hz keeps rests of a
    // second or so down to a few samples.
    platform.PushFile(Wav("short.wav", {100, 200}, 10));
    Press(form->LeftBrowseBtn);
    EXPECT_EQ(form->LeftEdit.Text(), Path("short.wav"));
    platform.PushFile(Wav("long.wav", Samples16(60, 1), 10));
    Press(form->RightBrowseBtn);
    ASSERT_EQ(platform.Dialogs.size(), 2u);
    EXPECT_EQ(platform.Dialogs[0].Filter, "Sound files|" + SoundFilePattern());

    // A browsed file that cannot be loaded keeps the channel's sound.
    platform.PushFile(Path("gone.wav"));
    Press(form->RightBrowseBtn);
    EXPECT_EQ(form->RightEdit.Text(), Path("gone.wav"));
    ASSERT_NE(form->Composer.Sound(scRight), nullptr);
    EXPECT_EQ(form->Composer.Sound(scRight)->GetCount(), 60);

    SelectTab(form->Sheet("Stereo"));
    form->ModeRadio.SetItemIndex(0);
    // Three passes of the short sound without a gap, as the left channel starts when the rest is
    // taken as zero.
    const Samples16 noRest = {100, 200, 100, 200, 100, 200};
    struct RestCase {
        char Separator;
        const char* Text;
        bool Rests;
    };
    // With '.' as separator, "0,5" is no number and counts as no rest, just like "abc". With ','
    // both spellings of one and a half are accepted.
    for (const RestCase& c : {RestCase{'.', "0,5", false}, RestCase{'.', "abc", false}, RestCase{',', "1.5", true},
                              RestCase{',', "1,5", true}}) {
        SCOPED_TRACE(c.Text);
        SetDecimalSeparator(c.Separator);
        form->PauseEdit.SetText(c.Text);
        // A state whose first countdown (1.5 s at 10 Hz: 0 .. 14) is a rest.
        std::uint64_t state = 1;
        // A countdown of 2 leaves one silent sample before the first pass, since a rest is the
        // countdown minus one. Only from 2 upwards does the channel surely differ from noRest at
        // its start.
        for (;; ++state) {
            SetRandomState(state);
            if (Random31() % 15 >= 2)
                break;
        }
        // The search has used up the number it was looking for, so the state is set again for
        // Convert to draw it.
        SetRandomState(state);
        Convert();
        ASSERT_NE(ResultSound(), nullptr);
        Samples16 left = Channel(*ResultSound(), 0);
        left.resize(noRest.size());
        // The two sides must agree: the start equals the gapless pattern exactly when the text
        // gives no rest.
        EXPECT_EQ(left == noRest, !c.Rests);
    }
    // The separator is shared by the whole program, so it goes back to the usual one after the
    // loop.
    SetDecimalSeparator('.');
}

TEST_F(StereoTabTest, DecliningTheRateQuestionLeavesNoResult)
{
    // Only the edits are filled here. Convert loads both files itself before it asks about the
    // rates.
    form->LeftEdit.SetText(Wav("l.wav", {1, 2}, 22050));
    form->RightEdit.SetText(Wav("r.wav", {1, 2}, 44100));
    SelectTab(form->Sheet("Stereo"));
    platform.PushAnswer(IDYES);
    Convert();
    ASSERT_NE(ResultSound(), nullptr);
    // Playback is started so that the second Convert has a sounding result to get rid of.
    Press(form->PlayBtn);
    EXPECT_EQ(form->PlayBtn.Caption(), "Stop");

    platform.PushAnswer(IDNO);
    Convert();
    EXPECT_EQ(form->ResultSignal, nullptr);
    EXPECT_FALSE(form->SaveBtn.Enabled());
    EXPECT_FALSE(form->PlayBtn.Enabled());
    EXPECT_EQ(form->PlayBtn.Caption(), "&Play") << "the old result stopped playing before it went";
}

} // namespace
