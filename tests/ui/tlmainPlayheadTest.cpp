// The playhead over the previews, the start and the span of playback set in
// the sound's preview, Loop, and zoom and pan of the previews.
#include "tlmainWorkflowFixture.h"

#include "toolkit/Canvas.h"
#include "support/SimulatedAudioDevice.h"

#include <cstdlib>

namespace {

// Each test starts with a converted sound in the result's preview and its picture in the source's.
// The helpers turn frames into columns and milliseconds, so that expected positions follow from
// the sound's real length and rate and not from fixed numbers.
class PlayheadTest : public WorkflowTest {
protected:
    // A sound of 32 blocks of 512 frames made from a picture on "Inverse Fourie".
    void SetUp() override
    {
        // Comes first, since the lines after it already use the form and the platform.
        WorkflowTest::SetUp();
        SelectTab(form->Sheet("Inverse Fourie"));
        LoadByDialog(Bmp("row.bmp", 32, 64, 40));
        Convert();
        sound = ResultSound();
        ASSERT_NE(sound, nullptr);
        frames = sound->Frames();
        ASSERT_GT(frames, 10000);
        // Forgets the dialog that loaded the picture, so that a test can check that a drag opens
        // none.
        platform.Dialogs.clear();
    }

    int Rate() const { return static_cast<int>(sound->m_Format.nSamplesPerSec); }
    // Milliseconds count frames last.
    int Ms(long count) const { return static_cast<int>(1000 * count / Rate()); }
    // The columns of the result's preview and of the source picture's that show frame.
    int SoundColumn(long frame) const
    {
        // Integer division rounds down to the column a frame falls in. The frame just past the end
        // would give w itself, one column too far, hence the cap at w - 1.
        const int w = form->ResImage.Width();
        return std::min(static_cast<int>(frame * w / frames), w - 1);
    }
    int PictureColumn(long frame) const
    {
        // The same mapping as for the sound, but through a double and with the picture's own
        // width, so the two previews may show one frame in different columns.
        const int w = form->SrcImage.Width();
        return std::min(static_cast<int>(static_cast<double>(frame) / frames * w), w - 1);
    }
    // The way back from column to frame asks the sound itself, so it takes the current zoom into
    // account.
    long FrameAt(int x) const { return sound->FrameAtColumn(x, form->ResImage.Width()); }

    // A press and a release in the same column with no move between them, which sets a start and
    // not a span.
    void ClickAt(int x)
    {
        form->ResImage.MouseDown(mbLeft, ssLeft, x, 40);
        form->ResImage.MouseUp(mbLeft, 0, x, 40);
    }
    // Two moves, the first halfway, lie between press and release. The order of from and to is
    // free, so a test can drag to the left as well.
    void DragOver(int from, int to)
    {
        form->ResImage.MouseDown(mbLeft, ssLeft, from, 40);
        form->ResImage.MouseMove(ssLeft, (from + to) / 2, 40);
        form->ResImage.MouseMove(ssLeft, to, 40);
        form->ResImage.MouseUp(mbLeft, 0, to, 40);
    }
    // The device opened last. There must be one, so call it only after Play has been pressed.
    const TSimulatedAudioDevice& Device() const { return *platform.AudioDevices().back(); }

    // Borrowed from the form's result in SetUp. A further Convert makes a new result, so tests
    // that convert again go through ResultSound() or the form and leave this pointer alone.
    WaveSignal* sound = nullptr;
    long frames = 0;
};

TEST_F(PlayheadTest, ThePlayheadFollowsTheFramesTheDeviceHasPlayedNotTheClock)
{
    // The device plays its first frame 80 ms after the start.
    platform.SetAudioLatency(80);
    EXPECT_EQ(form->ResImage.Marks().Playhead, -1) << "none before a start or a play";
    Press(form->PlayBtn);
    platform.AdvanceTime(80);
    // At 80 ms the latency has just passed and no frame has been played, so the playhead stands at
    // column 0; it is no longer the -1 of "none".
    EXPECT_EQ(form->ResImage.Marks().Playhead, 0);
    EXPECT_EQ(form->SrcImage.Marks().Playhead, 0);
    int heard = 0;
    // The steps add up: 40, 120 and 240 ms heard. Latency is not part of heard, so a playhead
    // driven by the time since Play would run 80 ms ahead and fail here.
    for (int step : {40, 80, 120}) {
        platform.AdvanceTime(step);
        heard += step;
        const long frame = static_cast<long>(heard) * Rate() / 1000;
        EXPECT_EQ(Device().PlayedFrames(), static_cast<std::size_t>(frame));
        EXPECT_EQ(form->ResImage.Marks().Playhead, SoundColumn(frame)) << heard << " ms heard";
        EXPECT_EQ(form->SrcImage.Marks().Playhead, PictureColumn(frame)) << "the picture's time axis";
    }
    // The sound's full length on top of the 240 ms already heard, which surely passes the end.
    platform.AdvanceTime(Ms(frames));
    EXPECT_EQ(form->PlayBtn.Caption(), "&Play");
    EXPECT_EQ(form->ResImage.Marks().Playhead, -1);
}

TEST_F(PlayheadTest, AClickSetsWherePlayStartsAndADragTheSpanItPlays)
{
    ClickAt(100);
    const long start = FrameAt(100);
    EXPECT_EQ(form->Playback.Span(), (TFrameSpan{start, frames - start}));
    // One column of slack: going from column to frame and back rounds down and can land on the
    // neighbour.
    EXPECT_LE(std::abs(form->ResImage.Marks().Playhead - 100), 1);
    Press(form->PlayBtn);
    // The device gets a pointer into the sound's own buffer, so the sound has to outlive the
    // playback. There is one sample per frame here, which is why a frame number serves as the
    // offset.
    EXPECT_EQ(Device().Samples(), sound->Data() + start);
    EXPECT_EQ(Device().Count(), static_cast<std::size_t>(frames - start));
    // Stops the playback; otherwise the press after the drag would stop it and not start the span.
    Press(form->PlayBtn);

    // Right to left as well as left to right.
    DragOver(200, 60);
    // Written from the lower column to the higher, whichever way the drag went: the span starts at
    // column 60's frame and ends before column 200's.
    const TFrameSpan span{FrameAt(60), FrameAt(200) - FrameAt(60)};
    EXPECT_EQ(form->Playback.Span(), span);
    const TImageMarks marks = form->ResImage.Marks();
    EXPECT_LE(std::abs(marks.SpanFrom - 60), 1);
    EXPECT_LE(std::abs(marks.SpanTo - 200), 1);
    EXPECT_LE(std::abs(form->SrcImage.Marks().SpanFrom - PictureColumn(span.First)), 1) << "on the picture too";
    // The drag passes over a preview that can also react to clicks, so no dialog may have opened
    // on the way.
    EXPECT_TRUE(platform.Dialogs.empty());
    Press(form->PlayBtn);
    EXPECT_EQ(Device().Samples(), sound->Data() + span.First);
    EXPECT_EQ(Device().Count(), static_cast<std::size_t>(span.Count));
    // Ms rounds down, and the extra 10 ms carry the time past the last frame.
    platform.AdvanceTime(Ms(span.Count) + 10);
    EXPECT_EQ(form->PlayBtn.Caption(), "&Play") << "the span ends the playback";
    // With a span set the playhead returns to its start; it is -1 only when no start was chosen.
    EXPECT_EQ(form->ResImage.Marks().Playhead, SoundColumn(span.First)) << "back at the span's start";

    // A new result forgets both.
    Convert();
    // The same picture and settings give the same length, so frames still holds for the new sound.
    EXPECT_EQ(form->Playback.Span(), (TFrameSpan{0, frames}));
    EXPECT_EQ(form->ResImage.Marks(), TImageMarks{});
}

TEST_F(PlayheadTest, LoopRepeatsTheSpanUntilStopped)
{
    DragOver(100, 150);
    const TFrameSpan span = form->Playback.Span();
    form->LoopCheckBox.SetChecked(true);
    Press(form->PlayBtn);
    EXPECT_TRUE(Device().Loops());
    // Three steps of two thirds make about two spans, so the second step (4/3) already passes the
    // end. Without looping the button would say "&Play" again by then.
    for (int round = 0; round < 3; ++round) {
        platform.AdvanceTime(Ms(span.Count) * 2 / 3);
        const int playhead = form->ResImage.Marks().Playhead;
        EXPECT_GE(playhead, SoundColumn(span.First));
        EXPECT_LE(playhead, SoundColumn(span.First + span.Count));
    }
    EXPECT_EQ(form->PlayBtn.Caption(), "Stop");
    // Unticked, the span plays through once more and the playback ends.
    form->LoopCheckBox.SetChecked(false);
    EXPECT_FALSE(Device().Loops());
    platform.AdvanceTime(Ms(span.Count) + 10);
    EXPECT_EQ(form->PlayBtn.Caption(), "&Play");
}

// A picture whose pixels all differ: red by column, green by row.
std::string RampBmp(const std::string& path, int width, int height)
{
    // The factors keep each colour within its byte: 4 * 59 = 236 and 5 * 47 = 235 for the 60 by 48
    // picture. Wider than 64 or higher than 52, a value would spill into the next byte and colours
    // could repeat.
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.ScanLine(y)[x] =
                0xFF000040u | static_cast<std::uint32_t>(4 * x) << 16 | static_cast<std::uint32_t>(5 * y) << 8;
    bitmap.SaveToFile(path);
    return path;
}

TEST_F(PlayheadTest, PreviewsZoomAroundTheMousePanWithItAndFitShowsAll)
{
    LoadByDialog(RampBmp(Path("ramp.bmp"), 60, 48));
    TImage& source = form->SrcImage;
    // As no two source pixels share a colour, the colour drawn at a point tells which source pixel
    // is shown there.
    const auto colour = [&](int x, int y) { return source.Canvas()->Pixels(x, y); };
    source.MouseWheel(0, 120, 90, 70);
    const TColor under = colour(90, 70);
    // A wheel notch is 120, so with the first turn the zoom stands at 1, 3, 2 and 5 notches in.
    // Zooming out is covered without ever reaching the whole picture, where the point under the
    // mouse could not be held.
    for (int delta : {240, -120, 360}) {
        source.MouseWheel(0, delta, 90, 70);
        EXPECT_EQ(colour(90, 70), under) << delta;
    }
    const TViewPart zoomed = form->SourceSignal->View();
    EXPECT_FALSE(zoomed.Across.Whole());
    EXPECT_FALSE(zoomed.Up.Whole());
    // The pixel pressed follows the mouse.
    const TColor grabbed = colour(100, 80);
    source.MouseDown(mbLeft, ssLeft, 100, 80);
    source.MouseMove(ssLeft, 130, 60);
    source.MouseUp(mbLeft, 0, 130, 60);
    // The drag went 30 to the right and 20 up, and the pixel taken at (100, 80) must now be drawn
    // at the release point.
    EXPECT_EQ(colour(130, 60), grabbed);

    // The sound's preview zooms in time only, its axis with it; Ctrl+0 fits the preview last under the mouse.
    Convert();
    // The axis as drawn for the whole sound, held by value so that it can be compared after the
    // axis is redrawn twice.
    const QImage whole = form->ResTimeAxis.Picture().Image();
    const long frame = ResultSound()->FrameAtColumn(123, form->ResImage.Width());
    form->ResImage.MouseWheel(0, 480, 123, 30);
    // The frame under column 123 was read before the wheel turned at that column, and it must not
    // move.
    EXPECT_EQ(ResultSound()->FrameAtColumn(123, form->ResImage.Width()), frame);
    EXPECT_TRUE(ResultSound()->View().Up.Whole());
    EXPECT_NE(form->ResTimeAxis.Picture().Image(), whole);
    EXPECT_TRUE(form->PressShortCut({'0', true}));
    EXPECT_TRUE(ResultSound()->View().Whole());
    EXPECT_EQ(form->ResTimeAxis.Picture().Image(), whole);
}

TEST_F(PlayheadTest, TheMenuZoomsThePreviewLastUnderTheMouseAndSwitchesLoop)
{
    const int middle = form->ResImage.Width() / 2;
    // Taken before zooming: the menu has no mouse position, so the middle column is the one that
    // must keep its frame.
    const long frame = FrameAt(middle);
    ASSERT_TRUE(form->ZoomInAction.Execute());
    EXPECT_FALSE(sound->View().Whole()) << "the result's preview at first";
    EXPECT_EQ(FrameAt(middle), frame) << "around its middle";
    const TViewPart result = sound->View();
    // A move over the source picture is enough to make it the menu's target; no click is needed.
    form->SrcImage.MouseMove(0, 10, 10);
    ASSERT_TRUE(form->ZoomInAction.Execute());
    ASSERT_TRUE(form->ZoomInAction.Execute());
    // Two steps in and one out leave one step in, so the view is still not whole while Zoom out
    // has been exercised.
    ASSERT_TRUE(form->ZoomOutAction.Execute());
    EXPECT_FALSE(form->SourceSignal->View().Whole());
    // Compared with the view saved earlier: zooming the source must not touch the result's zoom.
    EXPECT_EQ(sound->View(), result);
    ASSERT_TRUE(form->FitAction.Execute());
    EXPECT_TRUE(form->SourceSignal->View().Whole());

    ASSERT_TRUE(form->LoopAction.Execute());
    // The menu item and the check box show one state, checked here from the menu to the box and
    // below from the box to the menu.
    EXPECT_TRUE(form->LoopCheckBox.Checked());
    form->LoopCheckBox.SetChecked(false);
    EXPECT_FALSE(form->LoopAction.Checked());
}

} // namespace
