// Loading sources and converting them, driven as a user would: the Load
// dialog, drops, the clipboard, the channel question and Convert.
#include "tlmainWorkflowFixture.h"

#include "signals/SoundFiles.h"

#include "signals/DblPictureSignal.h"
#include "signals/PictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "settings/TSettings.h"
#include "signals/TJpegLoader.h"
#include "toolkit/ModalResult.h"
#include "toolkit/Application.h"

namespace {

using Samples16 = std::vector<std::int16_t>;

// Null both for an empty pointer and for a signal of another kind, so callers assert the result
// before using it. The signal stays owned by the unique_ptr; fetch it again after a load or a
// conversion, which may replace it.
PictureSignal* Picture(const std::unique_ptr<TSignalBase>& signal)
{
    return dynamic_cast<PictureSignal*>(signal.get());
}

// Grey at a point off the diagonals: the picture of an empty signal.
bool ShowsEmptySignal(TImage& image)
{
    // Looks at the fifth pixel of the middle row, so the picture must be at least five pixels
    // wide. The mask drops the alpha byte: 0xFF808080 compares as 0x808080. An Empty() picture
    // gives false before any row is read.
    const TBitmap& picture = image.Picture();
    return !picture.Empty() && (picture.ScanLine(picture.Height() / 2)[4] & 0xFFFFFF) == 0x808080;
}

// The tests queue the platform's answers first (PushFile, PushCancel, PushModal, PushAnswer) and
// then act on the form, which uses them up in the order they were queued. What the platform
// recorded is compared afterwards, often by absolute count: one dialog more than expected means
// that the form asked for something it should have known. gtest builds a new fixture for each
// test, so these counts start afresh.
class LoadAndConvertTest : public WorkflowTest {
protected:
    // A sound long enough for a few columns at every block size.
    std::string LongSound(const std::string& name) { return Wav(name, Sine(8192, 64.0)); }
};

// Follows one sound from the dialog to its picture, then checks which buttons the new result
// enables on this tab and which it leaves alone.
TEST_F(LoadAndConvertTest, SoundConvertedOnFourieGivesAPictureAndItsButtons)
{
    SelectTab(form->Sheet("Fourie"));
    // A leftover name, so that the empty FileName checked below shows that the load cleared it and
    // not that it was never set.
    form->OpenDialog1.FileName = "previous.wav";
    LoadByDialog(LongSound("tone.wav"));
    ASSERT_EQ(platform.Dialogs.size(), 1u);
    EXPECT_EQ(platform.Dialogs[0].Title, "Sound source");
    EXPECT_EQ(platform.Dialogs[0].Filter, "Sound files|" + SoundFilePattern());
    EXPECT_EQ(platform.Dialogs[0].FileName, "") << "the file name field is emptied";
    EXPECT_EQ(form->OpenDialog1.DefaultExt, "wav");
    auto* source = dynamic_cast<WaveSignal*>(form->SourceSignal.get());
    ASSERT_NE(source, nullptr);
    // The sine is computed again by the same function, so equality here means that the file and
    // the load kept each 16-bit sample exactly.
    EXPECT_EQ(Samples(*source), Sine(8192, 64.0));
    EXPECT_TRUE(form->RenderBtn.Enabled());
    EXPECT_EQ(form->SrcImage.Hint(), "8192 counts \nDouble click to see the spectrum");

    // Copy and Ext.App follow a result once they have an action.
    for (TButton* button : {&form->FourieCopyBitBtn, &form->FourieExtAppBitBtn, &form->InvFourieExtAppBitBtn})
        button->OnClick = [](TObject*) {};
    Convert();
    PictureSignal* result = Picture(form->ResultSignal);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->GetBitmap(), nullptr);
    EXPECT_GT(result->GetWidth(), 0);
    EXPECT_TRUE(form->SaveBtn.Enabled());
    // A picture can be saved, but there is nothing to play or to send to a channel.
    EXPECT_FALSE(form->PlayBtn.Enabled());
    EXPECT_FALSE(form->LeftButton.Enabled());
    EXPECT_TRUE(form->FourieCopyBitBtn.Enabled());
    EXPECT_TRUE(form->FourieExtAppBitBtn.Enabled());
    // This button was given an action as well, so only its belonging to another tab's conversion
    // keeps it disabled.
    EXPECT_FALSE(form->InvFourieExtAppBitBtn.Enabled());
    EXPECT_EQ(form->ResImage.Hint(),
              std::to_string(result->GetWidth()) + " X " + std::to_string(result->GetHeight()) +
                  "\nDouble click to enlarge");
    EXPECT_TRUE(platform.Messages.empty());
}

// Converts one picture three times, to mono, stereo and mono again. The result must change its
// type each time while the source stays in place, so the dialog count remains at the one made by
// the load.
TEST_F(LoadAndConvertTest, InverseFourieSwapsToStereoOutputWithoutAskingForASource)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    LoadByDialog(Bmp("row.bmp"));
    EXPECT_EQ(platform.Dialogs[0].Title, "Picture source");
    EXPECT_EQ(platform.Dialogs[0].Filter,
              IsJpegAvailable() ? "Pictures (*.bmp;*.jpg;*.jpeg;*.png)|*.bmp;*.jpg;*.jpeg;*.png|"
                                  "Bitmaps (*.bmp)|*.bmp|JPEG Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
                                  "PNG Images (*.png)|*.png"
                                : "Bitmaps (*.bmp)|*.bmp");
    Convert();
    ASSERT_NE(ResultSound(), nullptr);
    // A StereoWaveSignal is a WaveSignal too, so the check above accepts both; the result is mono
    // only if this cast gives null.
    EXPECT_EQ(dynamic_cast<StereoWaveSignal*>(form->ResultSignal.get()), nullptr);
    EXPECT_TRUE(form->PlayBtn.Enabled());
    EXPECT_TRUE(form->LeftButton.Enabled());
    EXPECT_TRUE(form->RightButton.Enabled());
    EXPECT_FALSE(form->InvFourieCopyBitBtn.Enabled()) << "it has no action";
    EXPECT_FALSE(form->FourieCopyBitBtn.Enabled());
    // Kept as a number because the next conversion may replace the signal it was read from.
    const int monoCount = ResultSound()->GetCount();

    form->InvFourStereo.SetChecked(true);
    Convert();
    auto* stereo = dynamic_cast<StereoWaveSignal*>(form->ResultSignal.get());
    ASSERT_NE(stereo, nullptr);
    // GetCount counts the samples of both channels together: 1000 samples in mono become 2000 in
    // stereo, for the same duration.
    EXPECT_EQ(stereo->GetCount(), 2 * monoCount);
    EXPECT_EQ(stereo->m_Format.nChannels, 2);
    EXPECT_FALSE(form->LeftButton.Enabled()) << "a stereo sound cannot go to one channel";
    EXPECT_TRUE(form->PlayBtn.Enabled());

    form->InvFourStereo.SetChecked(false);
    Convert();
    ASSERT_NE(ResultSound(), nullptr);
    EXPECT_EQ(dynamic_cast<StereoWaveSignal*>(form->ResultSignal.get()), nullptr);
    EXPECT_EQ(platform.Dialogs.size(), 1u) << "no source was asked for";
}

// Goes through the colour box with a mono source, then a stereo one, then unticks it. Whether
// Convert opens a dialog shows whether the source at hand fits the mode: mono fits with the box
// ticked, stereo fits only while it stays ticked.
TEST_F(LoadAndConvertTest, ColourModeConvertsAMonoSoundInGreyAndAStereoOneInColours)
{
    SelectTab(form->Sheet("Fourie"));
    LoadByDialog(LongSound("mono.wav"));
    form->FourColors.SetChecked(true);

    Convert();
    EXPECT_EQ(platform.Dialogs.size(), 1u) << "the mono source fits: no dialog";
    PictureSignal* grey = Picture(form->ResultSignal);
    ASSERT_NE(grey, nullptr);
    ASSERT_NE(grey->GetBitmap(), nullptr);
    EXPECT_TRUE(form->SaveBtn.Enabled());
    bool allGrey = true;
    for (int y = 0; y < grey->GetHeight(); ++y)
        for (int x = 0; x < grey->GetWidth(); ++x) {
            // The pixel is laid out as 0xAARRGGBB, and grey means that red and green both equal
            // blue: 0xFF404040 passes, 0xFF400000 does not. One coloured pixel is enough to turn
            // allGrey false for good.
            const std::uint32_t pixel = grey->GetBitmap()->ScanLine(y)[x];
            allGrey = allGrey && ((pixel >> 16) & 0xFF) == (pixel & 0xFF) && ((pixel >> 8) & 0xFF) == (pixel & 0xFF);
        }
    EXPECT_TRUE(allGrey);
    // The status line tells the user why the ticked box gave no colours; the same remark must be
    // gone after the stereo conversion below.
    EXPECT_NE(form->StatusLine.Caption().find("; grey: colours need a stereo sound"), std::string::npos)
        << form->StatusLine.Caption();

    // The right channel is silent, so whatever colour the picture has comes from the left one.
    const Samples16 loud = Sine(8192, 64.0);
    LoadByDialog(Wav("both.wav", Stereo(loud, Samples16(8192, 0)), 44100, 2));
    Convert();
    ASSERT_EQ(platform.Dialogs.size(), 2u);
    EXPECT_EQ(platform.ModalRuns, 0) << "no channel question in colour mode";
    auto* source = dynamic_cast<StereoWaveSignal*>(form->SourceSignal.get());
    ASSERT_NE(source, nullptr);
    // Both channels are kept interleaved: 2 * 8192 = 16384 samples, not one channel of 8192.
    EXPECT_EQ(source->GetCount(), 2 * 8192);
    PictureSignal* result = Picture(form->ResultSignal);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->GetBitmap(), nullptr);
    EXPECT_TRUE(form->SaveBtn.Enabled());
    EXPECT_EQ(form->StatusLine.Caption().find("grey"), std::string::npos) << form->StatusLine.Caption();
    // Only the left channel sounds: some pixel is red without blue.
    bool redOnly = false;
    // The outer condition ends the search after the first row with a match; the inner loop still
    // finishes that row.
    for (int y = 0; y < result->GetHeight() && !redOnly; ++y)
        for (int x = 0; x < result->GetWidth(); ++x) {
            const std::uint32_t pixel = result->GetBitmap()->ScanLine(y)[x];
            // 0xFF200000 counts, as it has red and no blue; a grey 0xFF202020 or a black pixel
            // does not.
            if (((pixel >> 16) & 0xFF) > 0 && (pixel & 0xFF) == 0)
                redOnly = true;
        }
    EXPECT_TRUE(redOnly);

    Convert();
    EXPECT_EQ(platform.Dialogs.size(), 2u) << "the stereo source fits: converted again without a dialog";

    // Unticked, the stereo source no longer fits: Convert asks for a sound.
    form->FourColors.SetChecked(false);
    // Queued before Convert because the dialog opens inside that call, which then goes on with the
    // chosen sound.
    platform.PushFile(LongSound("mono2.wav"));
    Convert();
    EXPECT_EQ(platform.Dialogs.size(), 3u);
}

// Loads the same stereo file twice, by the dialog with the answer Right and by a drop with the
// answer Left. Both ways must ask the question, and the second time the button of the first answer
// must have the focus.
TEST_F(LoadAndConvertTest, StereoFileAsksForItsChannelWithTheLastChoiceAsDefault)
{
    SelectTab(form->Sheet("Fourie"));
    const Samples16 left = Sine(4096, 32.0);
    // Another period and a lower amplitude than the left channel, so comparing samples shows
    // beyond doubt which channel was taken.
    const Samples16 right = Sine(4096, 16.0, 3000.0);
    const std::string file = Wav("pair.wav", Stereo(left, right), 22050, 2);

    std::vector<TControl*> focused;
    auto answer = [&](bool chooseRight) {
        // chooseRight is captured by value because the callback runs later, inside the load, when
        // the parameter of answer is gone. The locals captured by reference, focused and file,
        // last until the end of the test.
        platform.PushModal([&, chooseRight](TForm& dialog) {
            auto& channel = static_cast<TChannelForm&>(dialog);
            // Read before the click, while the dialog still has the focus it opened with.
            focused.push_back(channel.ActiveControl());
            EXPECT_EQ(channel.FileEdit.Text(), file);
            (chooseRight ? channel.RightButton : channel.LeftButton).Click();
        });
    };
    answer(true);
    LoadByDialog(file);
    auto* source = dynamic_cast<WaveSignal*>(form->SourceSignal.get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(Samples(*source), right);
    // The choice is remembered as a number, 1 for the right channel and 0 for the left, separately
    // for the use named by cuSource.
    EXPECT_EQ(channelForm->Remembered(cuSource), 1);

    answer(false);
    form->TForm::DropFiles({file});
    // Asserted before indexing: if a load asked no question, focused would be too short for the
    // lines below.
    ASSERT_EQ(focused.size(), 2u);
    EXPECT_EQ(focused[0], &ChannelForm->LeftButton);
    EXPECT_EQ(focused[1], &ChannelForm->RightButton) << "the last choice is offered";
    source = dynamic_cast<WaveSignal*>(form->SourceSignal.get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(Samples(*source), left);
    EXPECT_EQ(channelForm->Remembered(cuSource), 0);
}

// With a picture and its sound held from one tab, Convert on a sound tab has to ask for a source.
// Cancelling that dialog must leave everything as it was; choosing a file loads and converts in
// the same press.
TEST_F(LoadAndConvertTest, ConvertAsksForANewSourceWhenTheConversionBelongsToAnotherTab)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    LoadByDialog(Bmp("row.bmp"));
    Convert();
    // These three addresses serve only as identities: after the cancelled dialog the form must
    // hold the very same objects, not equal ones made anew.
    TSignalBase* source = form->SourceSignal.get();
    TSignalBase* result = form->ResultSignal.get();
    TProcessor* processor = form->Processor.get();

    SelectTab(form->Sheet("Fourie"));
    platform.PushCancel();
    Convert();
    ASSERT_EQ(platform.Dialogs.size(), 2u);
    EXPECT_EQ(platform.Dialogs[1].Title, "Sound source");
    EXPECT_EQ(form->SourceSignal.get(), source);
    EXPECT_EQ(form->ResultSignal.get(), result);
    EXPECT_EQ(form->Processor.get(), processor);
    EXPECT_FALSE(form->PlayBtn.Enabled()) << "the sound is not this tab's result";

    platform.PushFile(LongSound("tone.wav"));
    Convert();
    // The single press loaded the sound and converted it: the result is now a picture, which is
    // also why Play stays disabled.
    EXPECT_NE(Picture(form->ResultSignal), nullptr);
    EXPECT_FALSE(form->PlayBtn.Enabled());
}

// Each kind of file dialog starts where its last file was, in this run and,
// through the settings that Exit writes, in the next.
TEST_F(LoadAndConvertTest, EachKindOfFileDialogStartsInTheFolderOfItsLastFile)
{
    const std::string pictures = Path("pictures"), sounds = Path("sounds");
    std::filesystem::create_directories(pictures);
    std::filesystem::create_directories(sounds);
    // The settings live in the test's temporary folder, and both forms below are built over this
    // one store, which is how the second learns what the first wrote.
    TSettings store("Common", Path("tonalux.ini"));
    form = std::make_unique<TForm1>(&store);
    // The assignment above has just destroyed the form Form1 pointed to, so the global must follow
    // before anything uses it. The same holds for the second form further down.
    Form1 = form.get();

    SelectTab(form->Sheet("Inverse Fourie"));
    LoadByDialog(Bmp("pictures/row.bmp"));
    Convert();
    platform.PushFile(sounds + "/row.wav");
    Press(form->SaveBtn);
    LoadByDialog(Bmp("pictures/other.bmp"));
    Convert();
    platform.PushFile(sounds + "/other.wav");
    Press(form->SaveBtn);
    // The order is load, save, load, save, so indexes 0 and 2 are source dialogs and 1 and 3 save
    // dialogs. Sources come from one folder and results go to another, so a folder shared by the
    // two kinds would show up at index 2 or 3.
    ASSERT_EQ(platform.Dialogs.size(), 4u);
    EXPECT_EQ(platform.Dialogs[0].InitialDir, "");
    EXPECT_EQ(platform.Dialogs[2].InitialDir, pictures) << "the source dialog";
    EXPECT_EQ(platform.Dialogs[3].InitialDir, sounds) << "the save dialog, its own folder";

    // Exit asks for confirmation, and the answer must be waiting before the click.
    platform.PushAnswer(IDYES);
    form->ExitBtn.Click();
    form = std::make_unique<TForm1>(&store);
    Form1 = form.get();
    // Cancelling is enough: the dialog is recorded with its starting folder whatever the answer.
    platform.PushCancel();
    Press(form->LoadBtn);
    EXPECT_EQ(platform.Dialogs.back().InitialDir, pictures) << "kept for the next start";
}

// Calls the form's Convert directly and not through the button, to read the TOutcome it returns.
// Covers a refusal without a word, a produced result, a run stopped by Esc and a refusal with a
// message.
TEST_F(LoadAndConvertTest, ConvertSaysHowItEnded)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    platform.PushCancel();
    TOutcome outcome = form->Convert(nullptr);
    EXPECT_TRUE(outcome.IsRefused()) << "no source";
    // The user cancelled the dialog, so there is nothing to explain; compare the short sound
    // below, whose refusal carries a text.
    EXPECT_EQ(outcome.Message, "");
    LoadByDialog(Bmp("row.bmp"));
    EXPECT_EQ(form->Convert(nullptr).Kind, TOutcomeKind::Produced);
    // Esc arrives at the first poll, so the run is cut as early as the platform can do it, and yet
    // what was made by then still counts as a result.
    platform.PressEscAtPoll(1);
    outcome = form->Convert(nullptr);
    EXPECT_EQ(outcome.Kind, TOutcomeKind::Stopped);
    EXPECT_TRUE(outcome.HoldsResult()) << "what Esc left is the result";

    SelectTab(form->Sheet("Fourie"));
    // The picture loaded before does not suit this tab, so Convert opens a dialog here, and that
    // needs an answer.
    platform.PushCancel();
    EXPECT_FALSE(form->Convert(nullptr).HoldsResult()) << "no sound";
    // One hundred samples load without trouble; it is the conversion that finds them too few, and
    // the number appears in its message.
    LoadByDialog(Wav("short.wav", Sine(100, 10.0)));
    outcome = form->Convert(nullptr);
    EXPECT_TRUE(outcome.IsRefused());
    EXPECT_EQ(outcome.Message, "Not enough data: 100 samples only.");
    EXPECT_TRUE(platform.HasMessage(Application->Title(), outcome.Message)) << "shown as it is told";
    EXPECT_FALSE(form->SaveBtn.Enabled());
}

// A tab shows only what is its own: a source of its kind, and a result
// prepared or made on it. Nothing goes until a load or a conversion.
TEST_F(LoadAndConvertTest, TabsShowOnlyTheirOwnSignalsAndTakeOverASourceOfTheirKind)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    LoadByDialog(Bmp("row.bmp"));
    Convert();
    TSignalBase* picture = form->SourceSignal.get();
    // The start of the status line for this source: file name, then width and height of the
    // default test picture.
    const std::string facts = "Source: row.bmp, 8 \u00d7 64";

    // Without a source of its own, the empty picture, nothing to save or play.
    SelectTab(form->Sheet("Models"));
    EXPECT_TRUE(ShowsEmptySignal(form->SrcImage));
    EXPECT_TRUE(ShowsEmptySignal(form->ResImage));
    EXPECT_EQ(StatusFacts(), "Source: none\nResult: none");
    EXPECT_FALSE(form->SaveBtn.Enabled());
    EXPECT_FALSE(form->PlayBtn.Enabled());
    EXPECT_FALSE(form->LeftButton.Enabled());
    SelectTab(form->Sheet("Stereo"));
    EXPECT_TRUE(ShowsEmptySignal(form->SrcImage));
    EXPECT_TRUE(ShowsEmptySignal(form->ResImage));
    EXPECT_FALSE(form->SaveBtn.Enabled());

    // Back on its own tab, everything shows again.
    SelectTab(form->Sheet("Inverse Fourie"));
    EXPECT_FALSE(ShowsEmptySignal(form->SrcImage));
    EXPECT_FALSE(ShowsEmptySignal(form->ResImage));
    // rfind with position 0 matches at the very start only, so this asks whether the caption
    // begins with the facts.
    EXPECT_EQ(form->StatusLine.Caption().rfind(facts, 0), 0u) << form->StatusLine.Caption();
    EXPECT_TRUE(form->SaveBtn.Enabled());

    // A sound tab does not take the picture.
    SelectTab(form->Sheet("Fourie"));
    EXPECT_TRUE(ShowsEmptySignal(form->SrcImage));
    EXPECT_EQ(StatusFacts(), "Source: none\nResult: none");

    // "Musical" takes it as if loaded again: no dialog, its own conversion.
    SelectTab(form->Sheet("Musical"));
    EXPECT_FALSE(ShowsEmptySignal(form->SrcImage));
    // The source is taken over but the sound is not: it was made by the conversion of the other
    // tab, so this one reports no result and has nothing to save yet.
    EXPECT_EQ(StatusFacts(), facts + "\nResult: none");
    EXPECT_FALSE(form->SaveBtn.Enabled());
    Convert();
    EXPECT_EQ(platform.Dialogs.size(), 1u);
    // The same object and still one dialog: the picture was handed on, not read from its file
    // again.
    EXPECT_EQ(form->SourceSignal.get(), picture);
    ASSERT_NE(form->Processor, nullptr);
    // The processor must have been exchanged along with the tab; without this check, a sound made
    // by the old conversion would pass as well.
    EXPECT_TRUE(TabNamed("Musical").Is(*form->Processor));
    EXPECT_GT(ResultSound()->GetCount(), 0);
    EXPECT_TRUE(form->SaveBtn.Enabled());

    // Save on a generator tab saves that tab's result.
    SelectTab(form->Sheet("Models"));
    Convert();
    const int modelCount = ResultSound()->GetCount();
    platform.PushFile(Path("model.wav"));
    Press(form->SaveBtn);
    // A 44-byte header and then two bytes for each 16-bit sample: 1000 samples would give 2044
    // bytes. The size ties the file to the generator's sound and not to one from another tab.
    EXPECT_EQ(static_cast<int>(std::filesystem::file_size(Path("model.wav"))), 44 + 2 * modelCount);
    SelectTab(form->Sheet("Musical"));
    EXPECT_EQ(StatusFacts(), "Source: none\nResult: none") << "the generator's load dropped the picture";
}

// Two missing files and one that is no sound each give a message naming the file and the reason.
// The tab is then left with an empty source and Convert enabled, and pressing it must give a
// message, not an error.
TEST_F(LoadAndConvertTest, FailedLoadsLeaveAnEmptySourceThatConvertRefusesPolitely)
{
    struct FailedLoad {
        TTabSheet* Tab;
        std::string File;
        std::string Message;
    };
    // Sound and picture files say why they cannot be loaded.
    const std::string notASound = Path("talk.mp3");
    // The stream is a temporary that closes at the end of the statement, so the three bytes are on
    // disk before the load reads them.
    std::ofstream(notASound) << "ID3";
    for (const FailedLoad& c :
         {FailedLoad{&form->Sheet("Fourie"), Path("missing.wav"),
                     "Can not load " + Path("missing.wav") + "\nfile not found"},
          FailedLoad{&form->Sheet("Fourie"), notASound, "Can not load " + notASound + "\nnot a sound file"},
          FailedLoad{&form->Sheet("Inverse Fourie"), Path("missing.bmp"),
                     "Can not load " + Path("missing.bmp") + "\nfile not found"}}) {
        SCOPED_TRACE(c.File);
        // HasMessage searches what was recorded, so messages of the previous case must not be
        // there to match.
        platform.Messages.clear();
        SelectTab(*c.Tab);
        LoadByDialog(c.File);
        EXPECT_TRUE(platform.HasMessage("Error", c.Message));
        ASSERT_NE(form->SourceSignal, nullptr);
        EXPECT_TRUE(form->RenderBtn.Enabled());

        const std::size_t before = platform.Messages.size();
        // Dispatch returns true when the action ended without an exception; a bad number in a
        // control gives false in a later test. The empty source is thus an ordinary refusal, with
        // exactly one message more.
        EXPECT_TRUE(Application->Dispatch([&] { Convert(); }));
        EXPECT_EQ(platform.Messages.size(), before + 1) << "the conversion says why it made nothing";
        EXPECT_FALSE(form->SaveBtn.Enabled());
        EXPECT_FALSE(form->PlayBtn.Enabled());
    }
}

// Each case drops files on a tab and expects either a load or a single beep. What decides is the
// tab's kind of source, the number of files and the extension, compared without regard to case.
TEST_F(LoadAndConvertTest, DropsFollowTheTabsCountAndExtension)
{
    const std::string wav = LongSound("a.wav");
    const std::string upper = Wav("B.WAV", Sine(8192, 32.0));
    // The same bytes as a.wav under an extension that is not accepted: the table expects a beep,
    // so the content does not help here.
    const std::string wave = Path("c.wave");
    std::filesystem::copy_file(wav, wave);
    // Also a copy of a.wav, but this extension is accepted and the load then goes by the content,
    // so it succeeds on a sound tab.
    const std::string flac = Path("d.FLAC");
    std::filesystem::copy_file(wav, flac);
    const std::string bmp = Bmp("p.bmp");
    const std::string bmp2 = Bmp("q.BMP", 4, 32, 3);
    // Pictures the decoder reads by their content, whatever the extension says.
    const std::string png = Path("r.PNG");
    const std::string jpeg = Path("s.jpeg");
    std::filesystem::copy_file(bmp, png);
    std::filesystem::copy_file(bmp, jpeg);
    // Without the picture library only bitmaps are offered, and the cases with a png or jpeg name
    // would be refused.
    LoadJpegLibrary();
    ASSERT_TRUE(IsJpegAvailable());
    struct DropCase {
        TTabSheet* Tab;
        std::vector<std::string> Files;
        bool Loads;
    };
    // Refusals cover a file of the wrong kind, two files for a tab that takes one, one file for a
    // tab that takes two, a mixed pair, and tabs that take no dropped sound. The order matters at
    // the end: the last case leaves the pair that is examined after the loop.
    const DropCase cases[] = {
        {&form->Sheet("Fourie"), {wav}, true},           {&form->Sheet("Fourie"), {upper}, true},
        {&form->Sheet("Shuffle"), {wav}, true},          {&form->Sheet("Fourie"), {bmp}, false},
        {&form->Sheet("Fourie"), {wave}, false},         {&form->Sheet("Fourie"), {flac}, true},
        {&form->Sheet("Inverse Fourie"), {flac}, false}, {&form->Sheet("Fourie"), {wav, upper}, false},
        {&form->Sheet("Inverse Fourie"), {bmp}, true},   {&form->Sheet("Inverse Fourie"), {wav}, false},
        {&form->Sheet("Models"), {wav}, false},          {&form->Sheet("Stereo"), {wav}, false},
        {&form->Sheet("Morphing"), {bmp}, false},        {&form->Sheet("Morphing"), {bmp, wav}, false},
        {&form->Sheet("Morphing"), {bmp, bmp2}, true},    {&form->Sheet("Inverse Fourie"), {png}, true},
        {&form->Sheet("Filters"), {jpeg}, true},          {&form->Sheet("Fourie"), {png}, false},
        {&form->Sheet("Morphing"), {png, bmp2}, true},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.Tab->Caption() + " " + c.Files[0] + (c.Files.size() > 1 ? " " + c.Files[1] : ""));
        SelectTab(*c.Tab);
        // Source and Convert are put back to nothing before every drop, so what is found
        // afterwards is the work of this case alone: a refused drop leaves both as they are set
        // here.
        form->SourceSignal.reset();
        form->RenderBtn.SetEnabled(false);
        const int beeps = platform.Beeps;
        const std::size_t fronts = platform.FrontRequests.size();
        form->TForm::DropFiles(c.Files);
        // Beeps and front requests are compared as differences, because they add up over the loop.
        // A refused drop beeps once and leaves the window where it is; an accepted one is silent
        // and asks once to bring it to the front.
        EXPECT_EQ(platform.Beeps, beeps + (c.Loads ? 0 : 1));
        EXPECT_EQ(platform.FrontRequests.size(), fronts + (c.Loads ? 1 : 0));
        EXPECT_EQ(form->RenderBtn.Enabled(), c.Loads);
        EXPECT_EQ(form->SourceSignal != nullptr, c.Loads);
    }

    // The two pictures of the last drop, each on its own page.
    auto* pair = dynamic_cast<DblPictureSignal*>(form->SourceSignal.get());
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(form->SrcPageControl.ActivePage(), &form->SrcTabSheetTwo);
    EXPECT_EQ(form->SrcTabSheetOne.Caption(), "Image 1");
    EXPECT_EQ(form->SrcTabSheetTwo.Caption(), "Image 2");
    // m_bFirst chooses which picture of the pair GetWidth answers for. The first is r.PNG, a copy
    // of the 8 pixels wide p.bmp, and the second is q.BMP, 4 wide.
    pair->m_bFirst = true;
    EXPECT_EQ(pair->GetWidth(), 8);
    pair->m_bFirst = false;
    EXPECT_EQ(pair->GetWidth(), 4);
    EXPECT_EQ(form->SrcImageTwo.Hint(), "4 X 32\nDouble click to enlarge");
}

// One press of Load opens two dialogs in a row. Cancelling the second still leaves a usable pair
// with the first picture in it, and choosing both ends with the second picture current and its
// page in front.
TEST_F(LoadAndConvertTest, TwoPictureTabsAskForASecondPicture)
{
    SelectTab(form->Sheet("Inverse Envelopes"));
    platform.PushFile(Bmp("magnitude.bmp", 6, 16, 2));
    // Answers are used in order: the file goes to the first dialog and this cancel to the second.
    platform.PushCancel();
    Press(form->LoadBtn);
    auto* pair = dynamic_cast<DblPictureSignal*>(form->SourceSignal.get());
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(platform.Dialogs.size(), 2u);
    EXPECT_EQ(pair->GetWidth(), 6) << "a cancelled second dialog keeps the first picture";
    EXPECT_TRUE(form->RenderBtn.Enabled());

    platform.PushFile(Bmp("magnitude.bmp", 6, 16, 2));
    platform.PushFile(Bmp("frequency.bmp", 3, 16, 2));
    Press(form->LoadBtn);
    pair = dynamic_cast<DblPictureSignal*>(form->SourceSignal.get());
    ASSERT_NE(pair, nullptr);
    // The second picture was loaded last and is the current one, so the width below is its 3 and
    // not the 6 of the first.
    EXPECT_FALSE(pair->m_bFirst);
    EXPECT_EQ(pair->GetWidth(), 3);
    EXPECT_EQ(form->SrcPageControl.ActivePage(), &form->SrcTabSheetTwo);
}

// The button is enabled even with no picture on the clipboard; pressing it then must change
// nothing. With a picture there, pasting acts as a load and the result can be converted.
TEST_F(LoadAndConvertTest, PasteTakesTheClipboardPictureOnly)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    Press(form->PasteBtn);
    EXPECT_EQ(form->SourceSignal, nullptr) << "nothing changes without a bitmap";
    EXPECT_FALSE(form->RenderBtn.Enabled());

    QImage image(5, 32, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int x = 0; x < 5; ++x)
        image.setPixel(x, 10, 0xFFFFFFFFu);
    platform.ClipboardSetBitmap(image);
    Press(form->PasteBtn);
    PictureSignal* source = Picture(form->SourceSignal);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetWidth(), 5);
    // A clipboard picture brings no scales of its own, so both are expected at 1.0.
    EXPECT_EQ(source->m_dTimeScale, 1.0);
    EXPECT_EQ(source->m_dFreqScale, 1.0);
    EXPECT_TRUE(form->RenderBtn.Enabled());
    Convert();
    EXPECT_NE(ResultSound(), nullptr);
}

// No file is queued on the platform, since the paths go straight to the form; otherwise the
// source, the hint and the Convert button end up as after a dialog.
TEST_F(LoadAndConvertTest, LoadSourceFilesLoadsWithoutADialog)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    EXPECT_TRUE(form->LoadSourceFiles({Bmp("edited.bmp", 7, 16, 1)}).Loaded());
    EXPECT_TRUE(platform.Dialogs.empty());
    ASSERT_NE(Picture(form->SourceSignal), nullptr);
    EXPECT_EQ(Picture(form->SourceSignal)->GetWidth(), 7);
    EXPECT_TRUE(form->RenderBtn.Enabled());
    EXPECT_EQ(form->SrcImage.Hint(), "7 X 16\nDouble click to enlarge");
}

// What became of a load, and what it left: an unreadable file leaves the
// tab's empty source with Convert enabled; what the tab does not take changes nothing.
TEST_F(LoadAndConvertTest, LoadSourceFilesSaysWhetherItLoadedAndWhyNot)
{
    const std::string missing = Path("missing.bmp");
    const std::string picture = Bmp("one.bmp", 4, 8, 1);
    struct Case {
        const char* name;
        const char* tab;
        std::vector<std::string> files;
        TLoadResult result;
        // An empty string stands for no message at all; otherwise this is the start of the
        // expected text, because the path follows it.
        const char* message; // the loader's, if any
    };
    for (const Case& c : {
             Case{"picture", "Inverse Fourie", {picture}, lrLoaded, ""},
             Case{"missing picture", "Inverse Fourie", {missing}, lrUnreadable, "Can not load "},
             Case{"pair", "Morphing", {picture, Bmp("two.bmp", 2, 8, 1)}, lrLoaded, ""},
             Case{"pair, second missing", "Morphing", {picture, missing}, lrUnreadable, "Can not load "},
             Case{"generator", "Models", {picture}, lrRefused, ""},
             Case{"two for one", "Inverse Fourie", {picture, picture}, lrRefused, ""},
         }) {
        SCOPED_TRACE(c.name);
        platform.Messages.clear();
        form->RenderBtn.SetEnabled(false);
        SelectTab(form->Sheet(c.tab));
        // Compared as an address only: a refused load must leave the form with the same source
        // object, or with none if there was none.
        const TSignalBase* before = form->SourceSignal.get();
        const TLoadOutcome outcome = form->LoadSourceFiles(c.files);
        EXPECT_EQ(outcome.Result, c.result);
        // A reason is given exactly when the files were not loaded. A refusal therefore has one
        // too, though it shows no message box: telling the user is left to the caller.
        EXPECT_EQ(outcome.Reason.empty(), c.result == lrLoaded);
        EXPECT_EQ(!platform.Messages.empty(), *c.message != 0);
        if (*c.message) {
            EXPECT_EQ(platform.Messages[0].Text.rfind(c.message, 0), 0u) << platform.Messages[0].Text;
        }
        if (c.result == lrRefused) {
            EXPECT_EQ(form->SourceSignal.get(), before);
        } else {
            EXPECT_TRUE(form->RenderBtn.Enabled());
            EXPECT_NE(form->SourceSignal.get(), nullptr);
        }
    }
    EXPECT_TRUE(platform.Dialogs.empty());
}

// The error box names the control as the window shows it, then by the name
// the settings file and the command line use.
TEST_F(LoadAndConvertTest, ABadNumberEndsConvertWithTheErrorBoxNamingItsControl)
{
    SelectTab(form->Sheet("Fourie"));
    LoadByDialog(LongSound("tone.wav"));
    form->FourieRange.SetText("loud");
    EXPECT_FALSE(Application->Dispatch([&] { Convert(); }));
    ASSERT_NE(platform.LastMessage(), nullptr);
    EXPECT_TRUE(platform.LastMessage()->IsException);
    EXPECT_EQ(platform.LastMessage()->Text, "Range, dB (FourieRange): 'loud' is not a valid floating point value");
    EXPECT_FALSE(form->SaveBtn.Enabled()) << "the buttons keep their state";
    EXPECT_TRUE(form->RenderBtn.Enabled());

    // Made valid again, so that the second run fails on the size and not on the range once more.
    form->FourieRange.SetText("120");
    // Index -1 removes the selection, so the text to be read as a number is empty, which is why
    // the message quotes ''.
    form->FourieSizes.SetItemIndex(-1);
    EXPECT_FALSE(Application->Dispatch([&] { Convert(); }));
    EXPECT_EQ(platform.LastMessage()->Text, "Size (FourieSizes): '' is not a valid integer value");
}

// Nothing has been loaded or converted and no modal callback is queued: each of the two clicks
// finds no signal to show and beeps once.
TEST_F(LoadAndConvertTest, DoubleClickOnAPreviewBeeps)
{
    form->ResImage.DblClick();
    form->SrcImage.DblClick();
    EXPECT_EQ(platform.Beeps, 2);
}

} // namespace
