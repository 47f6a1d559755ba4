// Saving results and playing sounds from the main window.
#include "tlmainWorkflowFixture.h"

#include "signals/DblPictureSignal.h"
#include "signals/PictureSignal.h"
#include "support/SimulatedAudioDevice.h"

#include <QImage>

#include <sys/stat.h>

namespace {

// Opened as binary so that no byte is translated. A file that can not be opened gives an empty
// vector, which the callers notice by its size.
std::vector<unsigned char> FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A bitmap of one colour.
std::unique_ptr<TBitmap> Plain(int width, int height, std::uint32_t colour)
{
    // Returned as a unique_ptr because the picture signal takes the bitmap over.
    auto bitmap = std::make_unique<TBitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->ScanLine(y)[x] = colour;
    return bitmap;
}

// SoundResult and PictureResult each bring the form from any tab to a finished result, so a test
// may call them in turn. Both forget the dialogs opened on the way, and the tests count save
// dialogs from 0 after them.
class SavePlayTest : public WorkflowTest {
protected:
    // A sound result on "Inverse Fourie", about 0.19 s long.
    void SoundResult()
    {
        SelectTab(form->Sheet("Inverse Fourie"));
        LoadByDialog(Bmp("row.bmp"));
        Convert();
        ASSERT_NE(ResultSound(), nullptr);
        platform.Dialogs.clear();
    }

    // A picture result on "Fourie", the spectrogram of a tone.
    void PictureResult()
    {
        SelectTab(form->Sheet("Fourie"));
        LoadByDialog(Wav("tone.wav", Sine(8192, 64.0)));
        Convert();
        // A check on the type as well: the save tests depend on the result being a picture and not
        // a sound.
        ASSERT_NE(dynamic_cast<PictureSignal*>(form->ResultSignal.get()), nullptr);
        platform.Dialogs.clear();
    }

    // The button is a toggle: called while a sound plays, this stops it.
    void Play() { Press(form->PlayBtn); }

    // Looks only at devices that are still open; a closed one is no longer in the platform's list.
    int PlayingDevices() const
    {
        int playing = 0;
        for (const TSimulatedAudioDevice* device : platform.AudioDevices())
            playing += device->Playing() ? 1 : 0;
        return playing;
    }

    // Milliseconds the result lasts, and a little more.
    int Duration() const
    {
        // GetCount counts the samples of the channels together, so it is divided by them to get
        // frames. 1000LL makes the product 64 bits wide, where a long sound could overflow an int.
        // For 8192 mono samples at 44100 Hz this gives 185 + 10 = 195 ms, and the 10 make up for
        // rounding down.
        const WaveSignal& sound = *ResultSound();
        return static_cast<int>(1000LL * sound.GetCount() / sound.m_Format.nChannels / sound.m_Format.nSamplesPerSec) +
            10;
    }
};

TEST_F(SavePlayTest, SoundIsSavedAsWavWithTheDefaultExtension)
{
    SoundResult();
    platform.PushFile(Path("out"));
    Press(form->SaveBtn);
    ASSERT_EQ(platform.Dialogs.size(), 1u);
    EXPECT_EQ(platform.Dialogs[0].Title, "Save sound");
    EXPECT_EQ(platform.Dialogs[0].Filter, "Sound files|*.wav");
    const std::vector<unsigned char> bytes = FileBytes(Path("out.wav"));
    // A WAV header of 44 bytes, then 2 bytes for each 16-bit sample. An exact size also shows that
    // nothing is missing or appended.
    ASSERT_EQ(bytes.size(), 44u + 2u * ResultSound()->GetCount());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");

    platform.PushCancel();
    Press(form->SaveBtn);
    // A cancelled dialog is still recorded, so what it offered can be read without writing another
    // file.
    EXPECT_EQ(platform.Dialogs[1].FileName, Path("out.wav")) << "the next save starts from the last name";
}

TEST_F(SavePlayTest, PictureIsSavedAsBmpTitledByTheResultPage)
{
    PictureResult();
    platform.PushFile(Path("spectrum.bmp"));
    Press(form->SaveBtn);
    ASSERT_EQ(platform.Dialogs.size(), 1u);
    EXPECT_EQ(platform.Dialogs[0].Title, "Save Result");
    EXPECT_EQ(platform.Dialogs[0].Filter, "Bitmaps|*.bmp|PNG pictures|*.png");
    EXPECT_EQ(form->SaveDialog1.DefaultExt, "bmp");
    const std::vector<unsigned char> bytes = FileBytes(Path("spectrum.bmp"));
    // The two headers of a BMP take 14 + 40 = 54 bytes; more than that means there are pixels.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
}

// PNG by the extension typed, or by the filter chosen for a name without one.
TEST_F(SavePlayTest, PictureIsSavedAsPngWithTheBmpsPixels)
{
    PictureResult();
    platform.PushFile(Path("spectrum.bmp"));
    Press(form->SaveBtn);
    // The extension is in capitals on purpose: it has to be recognised and kept as typed.
    platform.PushFile(Path("spectrum.PNG"));
    Press(form->SaveBtn);
    // Filters count from 1, so 2 is the PNG entry. It matters only for the next name, which has no
    // extension of its own.
    form->SaveDialog1.FilterIndex = 2;
    platform.PushFile(Path("chosen"));
    Press(form->SaveBtn);

    // The format is named, so the reader expects a BMP whatever the file's name suggests.
    const QImage bmp(QString::fromStdString(Path("spectrum.bmp")), "BMP");
    ASSERT_FALSE(bmp.isNull());
    for (const char* name : {"spectrum.PNG", "chosen.png"}) {
        SCOPED_TRACE(name);
        const std::vector<unsigned char> bytes = FileBytes(Path(name));
        ASSERT_GT(bytes.size(), 8u);
        // A PNG starts with the byte 0x89 and the letters follow it, hence the range from 1 to 4.
        EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
        const QImage png(QString::fromStdString(Path(name)), "PNG");
        ASSERT_EQ(png.size(), bmp.size());
        // Both are brought to one pixel format first, as images stored differently would compare
        // unequal even with the same colours.
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), bmp.convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(SavePlayTest, TheLastNameIsOfferedWithTheExtensionOfTheResultsKind)
{
    SoundResult();
    // Taken now, because the sound is gone once PictureResult has replaced the result.
    const std::size_t soundBytes = 44u + 2u * ResultSound()->GetCount();
    platform.PushFile(Path("take"));
    Press(form->SaveBtn);
    PictureResult();
    platform.PushFile(Path("take.png"));
    Press(form->SaveBtn);
    ASSERT_EQ(platform.Dialogs.size(), 1u);
    // The stem of the last name is kept and the extension changes with the result: take.wav is
    // offered as take.bmp for a picture, and take.png as take.wav for a sound further down.
    EXPECT_EQ(platform.Dialogs[0].FileName, Path("take.bmp")) << "not the sound's own name";
    EXPECT_EQ(FileBytes(Path("take.wav")).size(), soundBytes) << "the sound is left as it was";

    SoundResult();
    platform.PushCancel();
    Press(form->SaveBtn);
    ASSERT_EQ(platform.Dialogs.size(), 1u);
    EXPECT_EQ(platform.Dialogs[0].FileName, Path("take.wav"));
}

TEST_F(SavePlayTest, TwoPicturesAreSavedWithTwoDialogs)
{
    SelectTab(form->Sheet("Envelopes"));
    // Makes the pair for this tab without a conversion; the test then fills in its bitmaps by
    // hand.
    form->PrepareSignals();
    auto* pair = dynamic_cast<DblPictureSignal*>(form->ResultSignal.get());
    ASSERT_NE(pair, nullptr);
    // The bitmap goes to the picture that m_bFirst selects, so the flag is switched between the
    // calls. The widths 3 and 5 later tell which picture went into which file.
    pair->SetBitmapAndScales(Plain(3, 2, 0xFFFFFFFFu), 1.0, 1.0);
    pair->m_bFirst = false;
    pair->SetBitmapAndScales(Plain(5, 2, 0xFF000000u), 1.0, 1.0);

    platform.PushFile(Path("v_A.bmp"));
    platform.PushFile(Path("v_F.bmp"));
    form->SaveBtnClick(&form->SaveBtn);
    ASSERT_EQ(platform.Dialogs.size(), 2u);
    EXPECT_EQ(platform.Dialogs[0].Title, "Save Magnitude");
    EXPECT_EQ(platform.Dialogs[1].Title, "Save Frequency");
    // The second dialog starts from the name just given to the first picture.
    EXPECT_EQ(platform.Dialogs[1].FileName, Path("v_A.bmp"));
    TBitmap magnitude;
    magnitude.LoadFromFile(Path("v_A.bmp"));
    EXPECT_EQ(magnitude.Width(), 3);
    TBitmap frequency;
    frequency.LoadFromFile(Path("v_F.bmp"));
    EXPECT_EQ(frequency.Width(), 5);

    platform.PushFile(Path("w_A.bmp"));
    platform.PushCancel();
    form->SaveBtnClick(&form->SaveBtn);
    // Cancelling the second dialog does not undo the first save.
    EXPECT_TRUE(std::filesystem::exists(Path("w_A.bmp")));
    // Saving goes through both pictures, yet the flag set to false above must be found unchanged
    // afterwards.
    EXPECT_FALSE(pair->m_bFirst) << "the selector stays on the second picture";

    // A refused first name asks for no second.
    platform.Dialogs.clear();
    platform.PushFile(Path("x_A.jpg"));
    platform.PushFile(Path("x_F.bmp"));
    form->SaveBtnClick(&form->SaveBtn);
    // The answer for x_F.bmp is still queued, so a second dialog would have been answered and its
    // file written.
    EXPECT_EQ(platform.Dialogs.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Path("x_A.jpg")));
    EXPECT_FALSE(std::filesystem::exists(Path("x_F.bmp")));
}

// The typed extension names the format; one the result has none of is
// refused, and the file of that name (here even the loaded source) is kept.
TEST_F(SavePlayTest, ANameWithAnotherKindsExtensionIsRefusedAndTheFileKept)
{
    // The same path that SoundResult writes and loads, so the name typed in the first case is the
    // source in use.
    const std::string source = Bmp("row.bmp");
    TempFolder::Write(Path("notes.txt"), "notes");
    const struct {
        bool Sound;
        std::string Name;
        std::string Message;
    } cases[] = {
        {true, source, "Can not save " + source + ": a sound is saved as .wav"},
        {true, Path("notes.txt"), "Can not save " + Path("notes.txt") + ": a sound is saved as .wav"},
        {false, Path("pic.jpg"), "Can not save " + Path("pic.jpg") + ": a picture is saved as .bmp or .png"},
        {false, Path("notes.txt"), "Can not save " + Path("notes.txt") + ": a picture is saved as .bmp or .png"},
        {false, Path("pic.wav"), "Can not save " + Path("pic.wav") + ": a picture is saved as .bmp or .png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Sound)
            SoundResult();
        else
            PictureResult();
        // Read after the result is made, as SoundResult writes row.bmp again. Some of the names
        // exist and others do not, so the test covers both a file that must survive and one that
        // must not appear.
        const bool existed = std::filesystem::exists(c.Name);
        const std::string bytes = existed ? TempFolder::Read(c.Name) : "";
        const TSignalBase* result = form->ResultSignal.get();
        platform.Messages.clear();
        platform.PushFile(c.Name);
        Press(form->SaveBtn);
        EXPECT_TRUE(platform.HasMessage("Error", c.Message));
        // A refused save leaves the result in place, and the user can try again with another name.
        EXPECT_EQ(form->ResultSignal.get(), result);
        ASSERT_EQ(std::filesystem::exists(c.Name), existed);
        if (existed) {
            EXPECT_EQ(TempFolder::Read(c.Name), bytes);
        }
    }
}

TEST_F(SavePlayTest, AReadOnlyFileIsRefusedAndALinkIsWrittenThrough)
{
    SoundResult();
    const std::string locked = Path("locked.wav");
    TempFolder::Write(locked, "mine");
    chmod(locked.c_str(), 0444);
    platform.PushFile(locked);
    Press(form->SaveBtn);
    EXPECT_TRUE(platform.HasMessage("Error", locked + " is read-only"));
    EXPECT_EQ(TempFolder::Read(locked), "mine");

    // The link points to a file that does not exist yet, relative to the link's own folder. Saving
    // has to create take.wav behind it and not put a plain file in the link's place.
    std::filesystem::create_symlink("take.wav", Path("link.wav"));
    platform.PushFile(Path("link.wav"));
    Press(form->SaveBtn);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.wav")));
    EXPECT_EQ(FileBytes(Path("take.wav")).size(), 44u + 2u * ResultSound()->GetCount());
}

TEST_F(SavePlayTest, PlayStopsOnTheSecondPressAndByItselfAtTheEnd)
{
    SoundResult();
    EXPECT_EQ(form->PlayBtn.Hint(), "Play the sound created");
    Play();
    EXPECT_EQ(form->PlayBtn.Caption(), "Stop");
    EXPECT_EQ(form->PlayBtn.Hint(), "Stop playback");
    ASSERT_EQ(PlayingDevices(), 1);
    EXPECT_EQ(platform.AudioDevices()[0]->Format().Rate, static_cast<int>(ResultSound()->m_Format.nSamplesPerSec));
    // With no start or span chosen, the device is given the whole sound.
    EXPECT_EQ(platform.AudioDevices()[0]->Count(), static_cast<std::size_t>(ResultSound()->GetCount()));

    Play();
    EXPECT_EQ(form->PlayBtn.Caption(), "&Play");
    EXPECT_EQ(form->PlayBtn.Hint(), "Play the sound been created");
    EXPECT_EQ(PlayingDevices(), 0);
    EXPECT_FALSE(ResultSound()->IsPlaying());

    Play();
    EXPECT_EQ(form->PlayBtn.Caption(), "Stop");
    // Only simulated time passes: the end reported by the device has to reset the button, with no
    // press involved.
    platform.AdvanceTime(Duration());
    EXPECT_EQ(form->PlayBtn.Caption(), "&Play");
    EXPECT_FALSE(ResultSound()->IsPlaying());
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(SavePlayTest, AFailingDeviceIsNamedOnceAndPlayStaysUsable)
{
    SoundResult();
    platform.SetAudioFails(true);
    Play();
    EXPECT_EQ(form->PlayBtn.Caption(), "&Play");
    EXPECT_FALSE(ResultSound()->IsPlaying());
    // Exactly one message, and the reason the device gave is part of its text.
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_EQ(platform.Messages[0].Text, "No audio output: The device does not play this format");
    Play();
    EXPECT_EQ(platform.Messages.size(), 1u) << "said once";
    EXPECT_TRUE(form->PlayBtn.Enabled());

    // A device that appears plays; when it goes again, the reason is named again.
    platform.SetAudioFails(false);
    Play();
    EXPECT_EQ(form->PlayBtn.Caption(), "Stop");
    Play();
    platform.SetAudioFails(true);
    Play();
    EXPECT_EQ(platform.Messages.size(), 2u);
}

TEST_F(SavePlayTest, ConvertStopsThePlayingResultAndAutoplayStartsTheNewOne)
{
    SoundResult();
    form->AutoPlayCheckBox.SetChecked(true);
    Play();
    // Valid only until Convert, which closes this device; the checks after it ask the platform's
    // list anew.
    const TSimulatedAudioDevice* first = platform.AudioDevices()[0];
    ASSERT_TRUE(first->Playing());
    Convert();
    EXPECT_EQ(PlayingDevices(), 1);
    // One device in the list and one playing: the new sound was started on its own device after
    // the old one was closed.
    ASSERT_EQ(platform.AudioDevices().size(), 1u) << "the first device was closed";
    EXPECT_EQ(form->PlayBtn.Caption(), "Stop");
    EXPECT_TRUE(ResultSound()->IsPlaying());

    // Convert without a sender, as the batch runs it, stops instead.
    form->RenderBtnClick(nullptr);
    // Autoplay is still ticked here, so it is the missing sender that keeps the new result silent.
    EXPECT_EQ(PlayingDevices(), 0);
    EXPECT_EQ(form->PlayBtn.Caption(), "&Play");
}

TEST_F(SavePlayTest, ALateEndOfAnEarlierPlaybackDoesNotStopTheCurrentOne)
{
    SoundResult();
    Play();
    // The callback is copied, because the device that holds it is closed by the next press.
    const std::function<void()> firstEnd = platform.AudioDevices()[0]->OnDone;
    ASSERT_TRUE(firstEnd);
    // This press stops the first playback and the next one starts a second, so the callback kept
    // above now belongs to a playback that is over.
    Play();
    Play();
    ASSERT_TRUE(ResultSound()->IsPlaying());
    // Stands for an end message that was already on its way when the first playback was stopped.
    // It must be matched to its own playback, or it would cut off the second one.
    firstEnd();
    EXPECT_TRUE(ResultSound()->IsPlaying());
    EXPECT_EQ(form->PlayBtn.Caption(), "Stop");
}

TEST_F(SavePlayTest, LoadingANewSourceStopsThePlayingResult)
{
    SoundResult();
    Play();
    // Loading alone is enough; no Convert has replaced the result yet when the playback has to
    // stop.
    LoadByDialog(Bmp("next.bmp"));
    EXPECT_EQ(PlayingDevices(), 0);
    EXPECT_EQ(form->PlayBtn.Caption(), "&Play");
}

} // namespace
