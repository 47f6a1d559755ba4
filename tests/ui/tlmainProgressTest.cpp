// Progress that the user sees and stops: the figures on the bar, the Stop
// buttons of the window and of the batch, and what the status line says at the end.
#include "tlmainWorkflowFixture.h"

#include "core/Numbers.h"
#include "proc/frame/BarProgress.h"
#include "toolkit/SafeFiles.h"
#include "ui/TBatchForm.h"

namespace {

class ProgressTest : public WorkflowTest {
protected:
    // 100 columns of 64 rows at 640 Hz: one poll a column, 10 s of sound.
    void LongPicture()
    {
        SelectTab(form->Sheet("Inverse Fourie"));
        LoadByDialog(Bmp("row.bmp", 100, 64));
        form->InvFourieSizes.SetItemIndex(1);
        // 100 columns of 64 samples are 6400 samples, at 640 Hz 10 s. Each column is thus 0.1 s of
        // sound, which the stop tests use to turn a poll number into a length.
        form->InvFourieSampling.SetText("640");
    }

    std::string ResultLine() const
    {
        // Takes the second line of the status text. Without any line break find gives npos, npos +
        // 1 wraps to 0 and the first line is returned; without a second break substr simply runs
        // to the end.
        const std::string& status = form->StatusLine.Caption();
        const std::size_t first = status.find('\n') + 1;
        return status.substr(first, status.find('\n', first) - first);
    }
};

TEST_F(ProgressTest, AfterHalfASecondTheBarShowsThePercentAndTheTimeLeft)
{
    LongPicture();
    // Each poll lets 100 ms pass: column k is done at (k - 1) * 100 ms.
    platform.SetPollTime(100);
    // Filled by the callbacks while Convert runs and checked afterwards, so they must live until
    // it returns.
    std::string early, later;
    bool stopEnabled = false;
    // At poll 4 only 300 ms have passed, under the half second, so the caption must still be
    // empty.
    platform.AtPoll(4, [&] { early = form->ProgressBar1.Caption(); });
    platform.AtPoll(10, [&] {
        later = form->ProgressBar1.Caption();
        stopEnabled = form->StopBtn.Enabled();
    });
    // Polls keeps counting over the whole test, so the run's share is the difference to this
    // value.
    const int polls = platform.Polls;
    Convert();
    EXPECT_EQ(early, "");
    // At poll 10, 0.9 s have passed for 10 of 100 columns. The other 90 need 0.9 * 90 / 10 = 8.1
    // s, shown rounded up as 9.
    EXPECT_EQ(later, "10 %, 9 s left");
    EXPECT_TRUE(stopEnabled);
    EXPECT_FALSE(form->StopBtn.Enabled());
    EXPECT_EQ(form->ProgressBar1.Caption(), "");
    EXPECT_EQ(form->ProgressBar1.Position(), 0);
    // Each poll moves the simulated clock by 0.1 s, so the polls of the run give the time the
    // status line has to show.
    const double seconds = (platform.Polls - polls) * 0.1;
    EXPECT_EQ(ResultLine(),
              "Result: [Result], 10.0 s, 640 Hz, mono; Done in " + FloatToStrF(seconds, ffFixed, 15, 2) + " s");
}

TEST_F(ProgressTest, StopEndsTheRunAsEscDoesAndAStopFromBeforeIsForgotten)
{
    LongPicture();
    // A click while nothing runs stops nothing later.
    form->StopBtnClick(&form->StopBtn);
    // The request is also made straight on the progress object. The next Convert must drop both
    // and reach its full 10.0 s.
    form->Progress.RequestStop();
    Convert();
    // rfind from position 0 tests the beginning only, as the seconds at the end of the line are
    // left open here.
    EXPECT_EQ(ResultLine().rfind("Result: [Result], 10.0 s, 640 Hz, mono; Done in ", 0), 0u) << ResultLine();

    platform.AtPoll(30, [&] { Press(form->StopBtn); });
    Convert();
    // 30 columns of 64 samples at 640 Hz are 3.0 s. The part made before the stop is kept as a
    // playable result.
    EXPECT_EQ(ResultLine(), "Result: [Result], 3.0 s, 640 Hz, mono; Stopped after 3.0 of 10.0 s");
    ASSERT_NE(ResultSound(), nullptr);
    EXPECT_EQ(ResultSound()->GetCount(), 30 * 64);
    EXPECT_FALSE(form->StopBtn.Enabled());

    // Conversion > Stop is the same button.
    platform.AtPoll(20, [&] { EXPECT_TRUE(form->StopAction.Execute()); });
    Convert();
    EXPECT_EQ(ResultLine(), "Result: [Result], 2.0 s, 640 Hz, mono; Stopped after 2.0 of 10.0 s");
    EXPECT_FALSE(form->StopAction.Enabled());
}

TEST_F(ProgressTest, TheBatchsStopEndsTheRunAfterTheCurrentFileWithTheSummary)
{
    auto batch = std::make_unique<TBatchForm>();
    // The application's pointer only borrows the form; the unique_ptr above owns it.
    BatchForm = batch.get();
    SelectTab(form->Sheet("Inverse Fourie"));
    const std::vector<std::string> files{Bmp("a.bmp"), Bmp("b.bmp"), Bmp("c.bmp")};
    bool stopEnabled = false;
    // Pressed while the first file converts.
    platform.AtPoll(2, [&] {
        stopEnabled = batch->StopBtn.Enabled();
        batch->StopBtn.Click();
    });
    platform.PushFiles(files);
    // Plays the user inside the modal dialog that Press opens further down: Add takes the queued
    // files, OK starts the run. Nothing in it is executed at this point.
    platform.PushModal([](TForm& dialog) {
        auto& d = static_cast<TBatchForm&>(dialog);
        EXPECT_FALSE(d.StopBtn.Enabled());
        d.AddBtn.Click();
        d.OkBtn.Click();
    });
    Press(form->BatchBtn);
    EXPECT_TRUE(stopEnabled);
    EXPECT_FALSE(batch->StopBtn.Enabled());
    EXPECT_TRUE(PathExists(Path("a.wav"))) << "the file being converted is finished and saved";
    EXPECT_FALSE(PathExists(Path("b.wav")));
    EXPECT_FALSE(PathExists(Path("c.wav")));
    ASSERT_NE(platform.LastMessage(), nullptr);
    // Three files were given: the first was finished in spite of the stop, and the other two count
    // as not started, neither failed nor skipped.
    EXPECT_EQ(platform.LastMessage()->Text, "Batch processing: 1 done, 0 failed, 0 skipped.\n2 file(s) not started.");

    // The next run starts afresh.
    platform.PushFiles({files[1]});
    // The stop of the first run must not carry over, so the file left out before is now converted.
    platform.PushModal([](TForm& dialog) {
        auto& d = static_cast<TBatchForm&>(dialog);
        d.AddBtn.Click();
        d.OkBtn.Click();
    });
    Press(form->BatchBtn);
    EXPECT_TRUE(PathExists(Path("b.wav")));
    // Cleared before batch goes out of scope and deletes the form, or the pointer would dangle
    // into later tests.
    BatchForm = nullptr;
}

TEST(ProgressFiguresTest, PercentAndTimeLeftRoundedUp)
{
    struct Case {
        int percent;
        double left;
        const char* text;
    };
    // 11.2 becomes 12 and 0.01 becomes 1, so a running conversion does not claim 0 s left. From a
    // minute on the time is split, 65 into 1 min 5 s, and there are no hours: 3600 stays 60 min 0
    // s.
    for (const Case& c : {Case{42, 11.2, "42 %, 12 s left"}, Case{99, 0.01, "99 %, 1 s left"},
                          Case{5, 65.0, "5 %, 1 min 5 s left"}, Case{1, 3600.0, "1 %, 60 min 0 s left"}})
        EXPECT_EQ(ProgressFigures(c.percent, c.left), c.text);
}

} // namespace
