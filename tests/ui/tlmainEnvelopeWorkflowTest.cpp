// The musical and envelope tabs driven as a user would: load, convert, and
// the envelope pictures turned back into a sound.
#include "tlmainWorkflowFixture.h"

#include "signals/DblPictureSignal.h"
#include "signals/PictureSignal.h"

namespace {

class EnvelopeWorkflowTest : public WorkflowTest {
protected:
    // Gives null for a missing signal and for one that isn't a pair of pictures.
    DblPictureSignal* Pair(const std::unique_ptr<TSignalBase>& signal)
    {
        return dynamic_cast<DblPictureSignal*>(signal.get());
    }
};

// A round trip: a tone becomes two pictures, both are saved, loaded on the inverse tab and turned
// into sound, whose pitch is then measured.
TEST_F(EnvelopeWorkflowTest, SoundBecomesTwoPicturesThatInverseEnvelopesPlayAgain)
{
    SelectTab(form->Sheet("Envelopes"));
    LoadByDialog(Wav("tone.wav", Sine(44100, 100.0)));
    Convert();
    DblPictureSignal* pictures = Pair(form->ResultSignal);
    ASSERT_NE(pictures, nullptr);
    EXPECT_TRUE(pictures->m_bFirst);
    EXPECT_EQ(pictures->GetWidth(), 32);
    EXPECT_EQ(pictures->GetHeight(), 85);
    EXPECT_EQ(form->ResTabSheetOne.Caption(), "Magnitude");
    EXPECT_EQ(form->ResTabSheetTwo.Caption(), "Frequency");
    EXPECT_TRUE(form->SaveBtn.Enabled());
    EXPECT_FALSE(form->PlayBtn.Enabled());
    EXPECT_EQ(form->ResImageTwo.Hint(), "32 X 85\nDouble click to enlarge");
    EXPECT_TRUE(platform.Messages.empty());
    pictures->SaveToFile(Path("magnitude.bmp"));
    {
        // SaveToFile writes the page selected at the moment. The first was selected for
        // magnitude.bmp; without this selection both files would hold the same picture.
        const TPictureSelection frequencyPage(*pictures, false);
        pictures->SaveToFile(Path("frequency.bmp"));
    }

    SelectTab(form->Sheet("Inverse Envelopes"));
    // One press of Load opens two dialogs, so the files are queued in the order asked for:
    // magnitude, then frequency.
    platform.PushFile(Path("magnitude.bmp"));
    platform.PushFile(Path("frequency.bmp"));
    Press(form->LoadBtn);
    Convert();
    WaveSignal* sound = ResultSound();
    ASSERT_NE(sound, nullptr);
    // Each of the 85 picture rows gives 512 samples, 43520 in all.
    EXPECT_EQ(sound->GetCount(), 85 * 512);
    EXPECT_TRUE(form->PlayBtn.Enabled());
    EXPECT_EQ(form->Cursor(), crDefault);
    // A sine of 100 samples per period (441 Hz) comes back a little lower, as grey level 112.
    int crossings = 0;
    // The first 1024 samples, two rows, are left out of the measurement. Each change of sign
    // counts as a crossing.
    for (int i = 1024; i < sound->GetCount(); ++i)
        crossings += (sound->Data()[i - 1] < 0) != (sound->Data()[i] < 0);
    // Two crossings make one period. Grey level g stands for 1000 * g / 256 Hz: 441 Hz gives
    // 112.9, stored as 112, which plays back as 437.5 Hz.
    EXPECT_NEAR(crossings / 2.0 / ((sound->GetCount() - 1024) / 44100.0), 1000.0 * 112 / 256, 5.0);
}

TEST_F(EnvelopeWorkflowTest, CancelledFrequencyPictureIsEmptyDataOnConvert)
{
    SelectTab(form->Sheet("Inverse Envelopes"));
    platform.PushFile(Bmp("magnitude.bmp", 6, 16, 2));
    // Cancels the second dialog, so only the magnitude is loaded. The error comes at Convert,
    // which must also put the cursor back.
    platform.PushCancel();
    Press(form->LoadBtn);
    Convert();
    EXPECT_EQ(platform.LastMessage()->Title, "Error");
    EXPECT_EQ(platform.LastMessage()->Text, "Empty data!");
    EXPECT_FALSE(form->SaveBtn.Enabled());
    EXPECT_EQ(form->Cursor(), crDefault);
}

TEST_F(EnvelopeWorkflowTest, MusicalTurnsAPictureIntoBlocksOfSound)
{
    SelectTab(form->Sheet("Musical"));
    LoadByDialog(Bmp("row.bmp", 5, 64, 40));
    form->MusicalExtAppBitBtn.OnClick = [](TObject*) {};
    Convert();
    WaveSignal* sound = ResultSound();
    ASSERT_NE(sound, nullptr);
    // The 5 passed to Bmp sets the number of blocks, each of 1024 samples: 5120 together.
    EXPECT_EQ(sound->GetCount(), 5 * 1024);
    EXPECT_EQ(sound->m_Format.nSamplesPerSec, 44100u);
    EXPECT_TRUE(form->PlayBtn.Enabled());
    EXPECT_TRUE(form->MusicalExtAppBitBtn.Enabled());
    EXPECT_TRUE(platform.Messages.empty());
}

} // namespace
