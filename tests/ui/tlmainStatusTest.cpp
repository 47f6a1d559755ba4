// What the window says about its signals, and buttons that are enabled only
// while they can act.
#include "tlmainWorkflowFixture.h"

#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Color.h"
#include "ui/PreviewAxes.h"

#include <cmath>
#include <filesystem>
#include <sstream>

namespace {

// Line index of the status line; empty beyond its last.
std::string Line(const TForm1& form, int index)
{
    std::istringstream lines(form.StatusLine.Caption());
    std::string line;
    for (int i = 0; i <= index; ++i)
        if (!std::getline(lines, line))
            return "";
    return line;
}

// Follows one window through loading and converting, and checks after each step what it tells the
// user: the two status lines, the axes beside the previews, the enabled buttons and the messages.
// Exact texts are compared, so the tests pick sample counts and rates whose durations can be
// worked out by hand. The fixture supplies the window, the scripted platform and the makers of
// sound and picture files.
class StatusTest : public WorkflowTest {};

TEST_F(StatusTest, TheStatusLineNamesTheSourceAndTheResultWithTheirFacts)
{
    EXPECT_EQ(form->StatusLine.Caption(), "");
    SelectTab(form->Sheet("Fourie"));
    EXPECT_EQ(form->StatusLine.Caption(), "Source: none\nResult: none");

    // 88200 samples at 44100 Hz last 2.0 s. With blocks of 2048 moved on by 1024, (88200 - 2048) /
    // 1024 gives 84 full steps, thus 85 columns, each of 1024 rows.
    LoadByDialog(Wav("tone.wav", Sine(88200, 64.0), 44100));
    EXPECT_EQ(Line(*form, 0), "Source: tone.wav, 2.0 s, 44100 Hz, mono");
    EXPECT_EQ(Line(*form, 1), "Result: none");
    Convert();
    EXPECT_EQ(Line(*form, 1), "Result: [Result], 85 \u00d7 1024; Done in 0.00 s");

    SelectTab(form->Sheet("Inverse Fourie"));
    LoadByDialog(Bmp("row.bmp", 8, 64));
    EXPECT_EQ(Line(*form, 0), "Source: row.bmp, 8 \u00d7 64; read at size 1024: 16 times lower and longer");
    // Index 0 is size 32, index 1 is 64 and the default is 1024, which is 16 times the 64 rows.
    // Size 64 fits exactly and needs no remark; size 32 reads only half the rows. ShowStatus is
    // called by hand after each change made in code.
    form->InvFourieSizes.SetItemIndex(1);
    form->ShowStatus();
    EXPECT_EQ(Line(*form, 0), "Source: row.bmp, 8 \u00d7 64");
    form->InvFourieSizes.SetItemIndex(0);
    form->ShowStatus();
    EXPECT_EQ(Line(*form, 0), "Source: row.bmp, 8 \u00d7 64; read at size 32: only its top 32 rows are used");
    form->InvFourStereo.SetChecked(true);
    Convert();
    // Eight columns of 32 samples are 256 samples, about 0.006 s at 44100 Hz, which is shown as
    // 0.0.
    EXPECT_EQ(Line(*form, 1), "Result: [Result], 0.0 s, 44100 Hz, stereo; Done in 0.00 s");
}

TEST_F(StatusTest, ASoundsFactsAreShownBeforeItsSamplesAreRead)
{
    SelectTab(form->Sheet("Fourie"));
    const std::string tone = Wav("tone.wav", Sine(88200, 64.0), 44100);
    // Runs when the window lets its events run during the load.
    std::string shown;
    // Starts at -1, so that the check for 0 also proves that the posted call ran.
    int samples = -1;
    platform.Post([&] {
        shown = form->StatusLine.Caption();
        samples = static_cast<WaveSignal*>(form->SourceSignal.get())->GetCount();
    });
    LoadByDialog(tone);
    EXPECT_EQ(shown, "Source: tone.wav, 2.0 s, 44100 Hz, mono\nResult: none");
    EXPECT_EQ(samples, 0);
    EXPECT_EQ(Line(*form, 0), "Source: tone.wav, 2.0 s, 44100 Hz, mono");
}

TEST_F(StatusTest, ASourceOfMoreThanTwoChannelsSaysWhatWasKept)
{
    SelectTab(form->Sheet("Fourie"));
    // Three interleaved channels at the constant levels 1000, 2000 and 3000; 4410 frames at 44100
    // Hz are 0.1 s.
    std::vector<std::int16_t> frames;
    for (int i = 0; i < 3 * 4410; ++i)
        frames.push_back(static_cast<std::int16_t>((i % 3 + 1) * 1000));
    AnswerChannel(true);
    LoadByDialog(Wav("three.wav", frames, 44100, 3));
    EXPECT_EQ(Line(*form, 0), "Source: three.wav, 0.1 s, 44100 Hz, mono; The first two of 3 channels kept");

    LoadByDialog(Wav("tone.wav", Sine(4410, 64.0), 44100));
    EXPECT_EQ(Line(*form, 0), "Source: tone.wav, 0.1 s, 44100 Hz, mono");
}

TEST_F(StatusTest, ACutSourceSaysHowMuchOfItIsThere)
{
    SelectTab(form->Sheet("Fourie"));
    const std::string cut = Wav("cut.wav", Sine(16000, 64.0), 8000);
    // The header still announces 16000 samples, or 2 s at 8000 Hz, but only 448 two-byte samples
    // follow its 44 bytes: 448 / 8000 = 0.056 s, which the general part rounds to 0.1.
    std::filesystem::resize_file(cut, 44 + 2 * 448);
    LoadByDialog(cut);
    EXPECT_EQ(Line(*form, 0), "Source: cut.wav, 0.1 s, 8000 Hz, mono; truncated: 0.056 s of 2.000 s");
}

// Dark at (x, y) of an axis: a tick or a number.
bool Dark(const TImage& axis, int x, int y)
{
    return (axis.Picture().ScanLine(y)[x] & 0xFFFFFF) == 0;
}

bool Blank(const TImage& axis)
{
    const TBitmap& picture = axis.Picture();
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if ((picture.ScanLine(y)[x] & 0xFFFFFF) != clBtnFace)
                return false;
    // An empty picture passes the loops without a look at any pixel; an axis that was never drawn
    // must not count as blank.
    return !picture.Empty();
}

TEST_F(StatusTest, ThePreviewsCarryATimeAxisAndASpectrogramAFrequencyAxis)
{
    SelectTab(form->Sheet("Fourie"));
    EXPECT_TRUE(Blank(form->SrcTimeAxis));
    EXPECT_TRUE(Blank(form->ResTimeAxis));
    EXPECT_FALSE(form->SrcFreqAxis.Visible());
    EXPECT_FALSE(form->ResFreqAxis.Visible());

    // 2.0 s over the whole width: 1 s in the middle, 2 s at the right edge.
    LoadByDialog(Wav("tone.wav", Sine(88200, 64.0), 44100));
    const TBitmap& time = form->SrcTimeAxis.Picture();
    // The columns below fit a width of 313: 1 s falls on 156.5, rounded to 157, and 2 s would be
    // 313, so it is held at the last column, 312. Another preview width needs other numbers.
    ASSERT_EQ(time.Width(), form->SrcImage.Width());
    for (const int x : {0, 157, 312})
        EXPECT_TRUE(Dark(form->SrcTimeAxis, x, 2)) << x;
    EXPECT_FALSE(Dark(form->SrcTimeAxis, 150, 2));
    EXPECT_FALSE(form->SrcFreqAxis.Visible());

    // The spectrogram: 85 columns half a block of 2048 apart, 1024 rows up to 22050 Hz.
    Convert();
    ASSERT_TRUE(form->ResFreqAxis.Visible());
    // The time axis of a spectrogram also runs along the width of the frequency axis, so time 0
    // stands at left and the columns before it stay free.
    const int left = form->ResFreqAxis.Width(), rows = form->ResFreqAxis.Height();
    const int width = form->ResTimeAxis.Width() - left;
    // 85 x 1024 samples are 87040, about 1.97 s: a little less than the sound, as its last samples
    // fill no further block.
    const double seconds = 85 * 1024 / 44100.0;
    EXPECT_NEAR(PreviewSpans(form->ResultSignal.get()).Seconds, seconds, 1e-9);
    EXPECT_DOUBLE_EQ(PreviewSpans(form->ResultSignal.get()).Hertz, 22050);
    for (int x = 0; x < left; ++x)
        EXPECT_FALSE(Dark(form->ResTimeAxis, x, 2)) << x;
    EXPECT_TRUE(Dark(form->ResTimeAxis, left, 2));
    EXPECT_TRUE(Dark(form->ResTimeAxis, left + static_cast<int>(std::lround(width / seconds)), 2));
    EXPECT_TRUE(Dark(form->ResFreqAxis, left - 3, rows - 1));
    // Low frequencies are at the bottom while rows count from the top, hence the subtraction;
    // 10000 of 22050 Hz lies about 45 % up.
    EXPECT_TRUE(Dark(form->ResFreqAxis, left - 3, rows - 1 - static_cast<int>(std::lround(10000.0 / 22050 * rows))));

    // A picture from a file has no scales; the sound made of it has a time axis.
    SelectTab(form->Sheet("Inverse Fourie"));
    LoadByDialog(Bmp("row.bmp", 8, 64));
    EXPECT_TRUE(Blank(form->SrcTimeAxis));
    EXPECT_FALSE(form->SrcFreqAxis.Visible());
    EXPECT_TRUE(Blank(form->ResTimeAxis));
    Convert();
    EXPECT_TRUE(Dark(form->ResTimeAxis, 0, 2));
    EXPECT_FALSE(form->ResFreqAxis.Visible());
}

TEST_F(StatusTest, EscSaysWhatTheConversionKept)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    LoadByDialog(Bmp("row.bmp", 100, 64));
    form->InvFourieSizes.SetItemIndex(1); // 64 rows: 64 samples per column
    form->InvFourieSampling.SetText("640");
    // With one poll per column, Esc at poll 30 keeps 30 columns of 64 samples: 1920 / 640 Hz = 3.0
    // s of the 10.0 s that 100 columns give.
    platform.PressEscAtPoll(30);
    Convert();
    EXPECT_EQ(Line(*form, 1), "Result: [Result], 3.0 s, 640 Hz, mono; Stopped after 3.0 of 10.0 s");
    ASSERT_NE(ResultSound(), nullptr);
    EXPECT_EQ(ResultSound()->GetCount(), 30 * 64);

    // A run to its end says how long it took, and nothing of a stop.
    Convert();
    EXPECT_EQ(Line(*form, 1), "Result: [Result], 10.0 s, 640 Hz, mono; Done in 0.00 s");
}

// Save, Play, L and R act on a result: a fresh source leaves them nothing.
TEST_F(StatusTest, ButtonsThatActOnTheResultAreDisabledWhileItHoldsNothing)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    LoadByDialog(Bmp("row.bmp"));
    Convert();
    for (TControl* button : std::initializer_list<TControl*>{&form->SaveBtn, &form->PlayBtn, &form->LeftButton})
        EXPECT_TRUE(button->Enabled()) << button->Name();

    // Loading drops the result made from the former source; rendering needs only a source and
    // stays enabled.
    LoadByDialog(Bmp("other.bmp"));
    for (TControl* button : std::initializer_list<TControl*>{&form->SaveBtn, &form->PlayBtn, &form->LeftButton,
                                                             &form->RightButton, &form->InvFourieExtAppBitBtn})
        EXPECT_FALSE(button->Enabled()) << button->Name();
    EXPECT_TRUE(form->RenderBtn.Enabled());
}

// Buttons that are enabled but cannot act say why.
TEST_F(StatusTest, EnabledButtonsThatCannotActSaySo)
{
    SelectTab(form->Sheet("Stereo"));
    Convert();
    EXPECT_TRUE(platform.HasMessage("Error", "The left channel has no sound: name a file or send a result with L."));
    // Left is checked before right, so naming a left file moves the complaint to the other side.
    form->LeftEdit.SetText(Wav("left.wav", Sine(100, 10.0)));
    platform.Messages.clear();
    Convert();
    EXPECT_TRUE(platform.HasMessage("Error", "The right channel has no sound: name a file or send a result with R."));
    EXPECT_EQ(form->ResultSignal, nullptr);

    SelectTab(form->Sheet("Inverse Fourie"));
    Press(form->PasteBtn);
    ASSERT_NE(platform.LastMessage(), nullptr);
    EXPECT_EQ(platform.LastMessage()->Text, "The clipboard holds no picture.");
    SelectTab(form->Sheet("Filters"));
    Press(form->UseResultButton);
    EXPECT_EQ(platform.LastMessage()->Text, "There is no filtered picture to use yet.");
}

} // namespace

namespace {

// Presses shortcuts in place of buttons; a shortcut must do nothing while its button is disabled.
class KeysTest : public WorkflowTest {};

TEST_F(KeysTest, KeysRunTheButtonsAndWalkTheTabs)
{
    form->PageControl1.SetActivePage(&form->Sheet("Fourie"));
    // The third value reverses the walk; both directions wrap around at the ends.
    EXPECT_TRUE(form->PressShortCut({VK_TAB, true, true}));
    EXPECT_EQ(form->ActiveCaption(), Tabs().back().Caption) << "back from the first tab to the last";
    form->PressShortCut({VK_TAB, true});
    EXPECT_EQ(form->ActiveCaption(), "Fourie");
    form->PressShortCut({VK_TAB, true});
    EXPECT_EQ(form->ActiveCaption(), "Inverse Fourie");

    // Disabled buttons stay quiet: nothing is loaded, so nothing converts.
    form->PressShortCut({VK_RETURN, true});
    form->PressShortCut({'S', true});
    form->PressShortCut({VK_SPACE});
    // Saving would have opened a dialog, so an empty list shows that the key did nothing.
    EXPECT_TRUE(platform.Dialogs.empty());

    platform.PushFile(Bmp("row.bmp"));
    form->PressShortCut({'O', true});
    ASSERT_EQ(platform.Dialogs.size(), 1u);
    EXPECT_EQ(platform.Dialogs[0].Title, "Picture source");
    form->PressShortCut({VK_RETURN, true});
    ASSERT_NE(ResultSound(), nullptr);
    EXPECT_GT(ResultSound()->GetCount(), 0);
    form->PressShortCut({VK_SPACE});
    EXPECT_EQ(form->PlayBtn.Caption(), "Stop");
    form->PressShortCut({VK_SPACE});
    EXPECT_EQ(form->PlayBtn.Caption(), "&Play");

    // No keeps the window open for the last check, where a key without a command has to return
    // false.
    platform.PushAnswer(IDNO);
    form->PressShortCut({'Q', true});
    EXPECT_TRUE(platform.HasMessage("Tonalux", "Are you sure you want to close the program?"));
    EXPECT_FALSE(form->PressShortCut({'J', true}));
}

} // namespace
