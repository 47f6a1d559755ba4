// The batch dialog driven as a user would: files added, Run pressed, the
// questions answered; then the files on disk and the messages.
#include "tlmainWorkflowFixture.h"

#include "toolkit/Application.h"
#include "ui/TBatchForm.h"

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes. A file that can't be opened gives an empty string, so a test
// comparing two files must first be sure that both exist.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& text)
{
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file, so the next step sees the full text.
    std::ofstream(path, std::ios::binary) << text;
}

// Adds a batch dialog to the workflow fixture. Tests either go through RunBatch, which opens the
// dialog from the main window, or fill the list and click the dialog's buttons directly.
class BatchTest : public WorkflowTest {
protected:
    void SetUp() override
    {
        WorkflowTest::SetUp();
        batch = std::make_unique<TBatchForm>();
        BatchForm = batch.get();
    }

    void TearDown() override
    {
        // The global is cleared before the form it points to is destroyed, so it never dangles;
        // the base fixture goes last, in the reverse order of SetUp.
        BatchForm = nullptr;
        batch.reset();
        WorkflowTest::TearDown();
    }

    std::string Sound(const std::string& name) { return Wav(name, Sine(8192, 64.0)); }
    // The default periods differ, 64 against 16 samples, so that a mix-up of the channels shows up
    // as equal pictures.
    std::string StereoSound(const std::string& name, double leftPeriod = 64.0, double rightPeriod = 16.0)
    {
        return Wav(name, Stereo(Sine(8192, leftPeriod), Sine(8192, rightPeriod)), 44100, 2);
    }

    // Batch pressed on the tab; in the dialog the files are added and Run pressed.
    void RunBatch(TTabSheet& tab, const std::vector<std::string>& files)
    {
        // The tab decides which conversion the batch runs. The files and the dialog script are
        // queued before the button is pressed, because the whole run happens inside that press;
        // answers to questions must likewise be queued before RunBatch is called.
        SelectTab(tab);
        platform.PushFiles(files);
        platform.PushModal([](TForm& dialog) {
            // The cast is unchecked, so the next modal window must be the batch dialog.
            auto& form = static_cast<TBatchForm&>(dialog);
            form.AddBtn.Click();
            form.OkBtn.Click();
        });
        Press(form->BatchBtn);
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const TRecordedMessage& m : platform.Messages)
            texts.push_back(m.Text);
        return texts;
    }

    // Looks for a dialog that lets the user pick a single sound, as a conversion would open for a
    // source. The multi-select flag keeps the batch's own Add dialog from counting.
    bool AskedForAFile() const
    {
        for (const TRecordedDialog& d : platform.Dialogs)
            if (d.Title == "Sound source" && d.ClassName == "TOpenDialog" && !(d.Options & ofAllowMultiSelect))
                return true;
        return false;
    }

    // Counts entries of any name, so it also notices an unexpected file that a check by name would
    // miss.
    std::size_t FolderEntries() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder.Path(".")), fs::directory_iterator()));
    }

    std::unique_ptr<TBatchForm> batch;
};

TEST_F(BatchTest, PicturesBecomeSoundsBesideThem)
{
    // Auto play is switched on so that the silence checked below is the batch's doing and not just
    // the setting.
    form->AutoPlayCheckBox.SetChecked(true);
    RunBatch(form->Sheet("Inverse Fourie"), {Bmp("a.bmp"), Bmp("b.bmp")});
    // A plain WAV header takes 44 bytes, so a larger file also holds samples. A missing file makes
    // file_size throw, which fails the test too.
    EXPECT_TRUE(fs::file_size(Path("a.wav")) > 44);
    EXPECT_TRUE(fs::file_size(Path("b.wav")) > 44);
    EXPECT_EQ(batch->FilesListBox.Items().Count(), 0);
    EXPECT_FALSE(ResultSound()->IsPlaying());
    EXPECT_EQ(platform.Messages.back().Text, "Batch processing: 2 done, 0 failed, 0 skipped.");
    // The add dialog asked for pictures, several at once.
    EXPECT_EQ(platform.Dialogs.front().Title, "Picture source");
    EXPECT_TRUE(platform.Dialogs.front().Options & ofAllowMultiSelect);
}

TEST_F(BatchTest, StereoSoundGivesOnePicturePerChannelWithoutAsking)
{
    RunBatch(form->Sheet("Fourie"), {StereoSound("talk.wav")});
    // These two must stop the test: with just one picture missing, its contents would read as
    // empty and the comparison at the end would pass.
    ASSERT_TRUE(fs::exists(Path("talk_L.bmp")));
    ASSERT_TRUE(fs::exists(Path("talk_R.bmp")));
    EXPECT_FALSE(fs::exists(Path("talk.bmp")));
    // Different channels, so the channel dialog was not answered with one for both.
    EXPECT_NE(Contents(Path("talk_L.bmp")), Contents(Path("talk_R.bmp")));
}

TEST_F(BatchTest, ColoursFromStereoAndMonoFilesSkippedWithoutASourceDialog)
{
    // With this box checked a stereo sound gives one picture made from both channels, hence
    // talk.bmp and no talk_L.bmp. The mono file has no second channel to offer and is skipped, not
    // failed.
    form->FourColors.SetChecked(true);
    RunBatch(form->Sheet("Fourie"), {StereoSound("talk.wav"), Sound("mono.wav")});
    EXPECT_TRUE(fs::exists(Path("talk.bmp")));
    EXPECT_FALSE(fs::exists(Path("talk_L.bmp")));
    EXPECT_FALSE(fs::exists(Path("mono.bmp")));
    EXPECT_FALSE(AskedForAFile());
    EXPECT_EQ(platform.Messages.back().Text,
              "Batch processing: 1 done, 0 failed, 1 skipped.\nSkipped: " + Path("mono.wav") +
                  ": colours need a stereo sound");
}

// Two channels with two pictures each; the channel comes first in the name, then the kind of
// picture.
TEST_F(BatchTest, EnvelopesOfAStereoFileGiveFourPictures)
{
    RunBatch(form->Sheet("Envelopes"), {StereoSound("v.wav")});
    for (const char* name : {"v_L_A.bmp", "v_L_F.bmp", "v_R_A.bmp", "v_R_F.bmp"})
        EXPECT_TRUE(fs::exists(Path(name))) << name;
}

TEST_F(BatchTest, AddMergesOneFileByItsRealPathAndKeepsCase)
{
    const std::string x = Sound("x.wav");
    // Five entries shrink to three: the second spelling of x.wav and its repetition at the end are
    // dropped, and the first spelling stays. Take1.wav and take1.wav remain separate files here.
    batch->AddFiles({x, folder.Path(".") + "/x.wav", Sound("Take1.wav"), Sound("take1.wav"), x});
    EXPECT_EQ(batch->FilesListBox.Items().Items(), (std::vector<std::string>{x, Path("Take1.wav"), Path("take1.wav")}));
}

TEST_F(BatchTest, ClashesInsideTheRunRefuseToStartAndListTheNames)
{
    struct Clash {
        std::vector<std::string> Files;
        std::vector<std::string> Listed;
    };
    // Building this array creates the sounds of all three cases, so they are on disk before the
    // first count of the folder.
    const Clash clashes[] = {
        // Stereo talk.wav writes talk_L.bmp, and so does a mono talk_L.wav.
        {{StereoSound("talk.wav"), Sound("talk_L.wav")}, {Path("talk_L.bmp")}},
        // A result equal to a listed source.
        {{Sound("song.wav"), Sound("song.bmp")}, {Path("song.bmp")}},
        // Two names that a drive ignoring case takes for one.
        {{Sound("Take1.wav"), Sound("take1.wav")}, {Path("take1.bmp")}},
    };
    SelectTab(form->Sheet("Fourie"));
    for (const Clash& clash : clashes) {
        // Each pass expects exactly one message, so those of the pass before have to go.
        platform.Messages.clear();
        // The list is set directly, without AddFiles, and replaces the one the previous refused
        // run left in place.
        batch->FilesListBox.Items().Assign(clash.Files);
        const std::size_t entries = FolderEntries();
        batch->OkBtn.Click();
        EXPECT_EQ(FolderEntries(), entries);
        ASSERT_EQ(platform.Messages.size(), 1u);
        // The line breaks around the name demand a line of its own, so a longer path that merely
        // contains the name doesn't match.
        for (const std::string& name : clash.Listed)
            EXPECT_NE(platform.Messages[0].Text.find("\n" + name + "\n"), std::string::npos)
                << platform.Messages[0].Text;
        EXPECT_EQ(batch->FilesListBox.Items().Items(), clash.Files);
    }
}

TEST_F(BatchTest, NoToTheOverwriteQuestionWritesNothingAndKeepsTheList)
{
    const std::string a = Bmp("a.bmp");
    Write(Path("a.wav"), "mine");
    // This link points to nothing, so a test that follows links would report b.wav as absent. The
    // question must name it all the same.
    ASSERT_EQ(symlink(Path("nowhere").c_str(), Path("b.wav").c_str()), 0);
    const std::string b = Bmp("b.bmp");
    SelectTab(form->Sheet("Inverse Fourie"));
    batch->FilesListBox.Items().Assign({a, b});
    platform.PushAnswer(IDNO);
    batch->OkBtn.Click();
    // The question is the only message: after No there is no summary either.
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_EQ(platform.Messages[0].Title, "Warning");
    EXPECT_EQ(platform.Messages[0].Flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(platform.Messages[0].Text,
              "The following files exist and will be overwritten:\n\n" + Path("a.wav") + "\n" + Path("b.wav") +
                  "\n\nWould you like to proceed?");
    EXPECT_EQ(Contents(Path("a.wav")), "mine");
    EXPECT_EQ(batch->FilesListBox.Items().Count(), 2);
}

TEST_F(BatchTest, FailedConversionKeepsTheOldFileAndTheBatchGoesOn)
{
    // A sound of 100 samples is too short to give a picture, while the 8192 samples of long.wav
    // are enough.
    const std::string shortSound = Wav("short.wav", Sine(100, 16.0));
    Write(Path("short.bmp"), "mine");
    // Yes allows short.bmp to be replaced, yet it must survive, since the conversion yields
    // nothing to put in its place.
    platform.PushAnswer(IDYES);
    RunBatch(form->Sheet("Fourie"), {shortSound, Sound("long.wav")});
    EXPECT_EQ(Contents(Path("short.bmp")), "mine");
    EXPECT_TRUE(fs::exists(Path("long.bmp")));
    EXPECT_EQ(platform.Messages.back().Text,
              "Batch processing: 1 done, 1 failed, 0 skipped.\nFailed: " + shortSound +
                  ": the conversion produced no result");
}

TEST_F(BatchTest, UnwritableResultIsReportedAndTheBatchGoesOn)
{
    // A directory with the result's name exists, so the overwrite question comes up, but even
    // after Yes no file can be created there.
    fs::create_directory(Path("a.wav"));
    platform.PushAnswer(IDYES);
    RunBatch(form->Sheet("Inverse Fourie"), {Bmp("a.bmp"), Bmp("b.bmp")});
    const std::vector<std::string> texts = MessageTexts();
    // Searched among all messages, because the overwrite question and the summary are recorded as
    // well.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Can not create " + Path("a.wav")), texts.end());
    EXPECT_TRUE(fs::is_directory(Path("a.wav")));
    EXPECT_TRUE(fs::exists(Path("b.wav")));
    // No temporary file is left beside the results.
    for (const auto& entry : fs::directory_iterator(folder.Path(".")))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(BatchTest, EscInTheSecondPassSavesNoRightChannel)
{
    // The polls of one channel's conversion, counted on a first run.
    const std::string talk = StereoSound("talk.wav");
    RunBatch(form->Sheet("Fourie"), {talk});
    // Both channels were converted, so the count covers two passes. They are equally long, so half
    // of it belongs to the left: with 10 polls, Esc at poll 6 would be the first of the right
    // channel.
    const int pollsPerFile = platform.Polls;
    // Were these pictures still there, the second run would ask about overwriting and use up the
    // No meant for the stop question.
    fs::remove(Path("talk_L.bmp"));
    fs::remove(Path("talk_R.bmp"));
    platform.Messages.clear();

    // Esc in the right channel; No to the stop question skips the file.
    platform.PressEscAtPoll(pollsPerFile / 2 + 1);
    platform.PushAnswer(IDNO);
    RunBatch(form->Sheet("Fourie"), {talk, Sound("next.wav")});
    // The left picture was saved before Esc and stays, although the summary counts the file as
    // skipped.
    EXPECT_TRUE(fs::exists(Path("talk_L.bmp")));
    EXPECT_FALSE(fs::exists(Path("talk_R.bmp")));
    EXPECT_TRUE(fs::exists(Path("next.bmp")));
    EXPECT_EQ(platform.Messages.back().Text,
              "Batch processing: 1 done, 0 failed, 1 skipped.\nSkipped: " + talk + ": right channel: stopped by Esc");
}

TEST_F(BatchTest, YesToTheStopQuestionEndsTheBatch)
{
    // Esc at the very first poll, while first.wav is being converted, so neither file has a result
    // when the batch ends.
    platform.PressEscAtPoll(1);
    platform.PushAnswer(IDYES);
    RunBatch(form->Sheet("Fourie"), {Sound("first.wav"), Sound("second.wav")});
    EXPECT_EQ(platform.Messages[0].Text, "Stop the whole batch?");
    EXPECT_FALSE(fs::exists(Path("first.bmp")));
    EXPECT_FALSE(fs::exists(Path("second.bmp")));
}

TEST_F(BatchTest, ParameterThatIsNoIntegerEndsTheRunAndKeepsTheList)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    form->InvFourieSizes.SetText("many");
    batch->FilesListBox.Items().Assign({Bmp("a.bmp"), Bmp("b.bmp")});
    // Dispatch catches the error that leaves the click and returns false; a bare click would let
    // it escape into the test.
    EXPECT_FALSE(Application->Dispatch([&] { batch->OkBtn.Click(); }));
    EXPECT_EQ(batch->FilesListBox.Items().Count(), 2);
    EXPECT_FALSE(fs::exists(Path("a.wav")));
}

TEST_F(BatchTest, CancelKeepsTheListAndRemoveTakesTheSelectedFiles)
{
    // The paths need not exist, as the test only edits the list.
    batch->FilesListBox.Items().Assign({Path("a.bmp"), Path("b.bmp"), Path("c.bmp"), Path("d.bmp")});
    batch->FilesListBox.SelectItems({0, 2}, 2);
    batch->RemoveBtn.Click();
    EXPECT_EQ(batch->FilesListBox.Items().Items(), (std::vector<std::string>{Path("b.bmp"), Path("d.bmp")}));
    batch->FilesListBox.Select(1);
    batch->RemoveBtn.Click();
    // The click before removed d.bmp and left nothing selected, so this one must change nothing
    // and b.bmp stays.
    batch->RemoveBtn.Click();
    batch->CancelBtn.Click();
    EXPECT_EQ(batch->FilesListBox.Items().Items(), std::vector<std::string>{Path("b.bmp")});
}

} // namespace
