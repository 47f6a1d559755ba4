// What the window says about its signals, and buttons that are enabled only
// while they can act.
#include "tlmainWorkflowFixture.h"

#include "toolkit/Application.h"

namespace {

std::string Line(const TForm1& form, int index)
{
    const std::string& text = form.StatusLine.Caption();
    const std::size_t split = text.find('\n');
    return index == 0 ? text.substr(0, split) : text.substr(split + 1);
}

class StatusTest : public WorkflowTest {};

TEST_F(StatusTest, TheStatusLineNamesTheSourceAndTheResultWithTheirFacts)
{
    EXPECT_EQ(form->StatusLine.Caption(), "");
    SelectTab(form->FourieTabSheet);
    EXPECT_EQ(form->StatusLine.Caption(), "Source: none\nResult: none");

    LoadByDialog(Wav("tone.wav", Sine(88200, 64.0), 44100));
    EXPECT_EQ(Line(*form, 0), "Source: tone.wav, 2.0 s, 44100 Hz, mono");
    EXPECT_EQ(Line(*form, 1), "Result: none");
    Convert();
    EXPECT_EQ(Line(*form, 1), "Result: [Result], 85 \u00d7 1024");

    SelectTab(form->InvFourieTabSheet);
    LoadByDialog(Bmp("row.bmp", 8, 64));
    EXPECT_EQ(Line(*form, 0), "Source: row.bmp, 8 \u00d7 64; read at size 1024: 16 times lower and longer");
    form->InvFourieSizes.SetItemIndex(1);
    form->ShowStatus();
    EXPECT_EQ(Line(*form, 0), "Source: row.bmp, 8 \u00d7 64");
    form->InvFourieSizes.SetItemIndex(0);
    form->ShowStatus();
    EXPECT_EQ(Line(*form, 0), "Source: row.bmp, 8 \u00d7 64; read at size 32: only its top 32 rows are used");
    form->InvFourStereo.SetChecked(true);
    Convert();
    EXPECT_EQ(Line(*form, 1), "Result: [Result], 0.0 s, 44100 Hz, stereo");
}

TEST_F(StatusTest, ASourceOfMoreThanTwoChannelsSaysWhatWasKept)
{
    SelectTab(form->FourieTabSheet);
    std::vector<std::int16_t> frames;
    for (int i = 0; i < 3 * 4410; ++i)
        frames.push_back(static_cast<std::int16_t>((i % 3 + 1) * 1000));
    AnswerChannel(true);
    LoadByDialog(Wav("three.wav", frames, 44100, 3));
    EXPECT_EQ(Line(*form, 0), "Source: three.wav, 0.1 s, 44100 Hz, mono; The first two of 3 channels kept");

    LoadByDialog(Wav("tone.wav", Sine(4410, 64.0), 44100));
    EXPECT_EQ(Line(*form, 0), "Source: tone.wav, 0.1 s, 44100 Hz, mono");
}

TEST_F(StatusTest, EscSaysWhatTheConversionKept)
{
    SelectTab(form->InvFourieTabSheet);
    LoadByDialog(Bmp("row.bmp", 100, 64));
    form->InvFourieSizes.SetItemIndex(1); // 64 rows: 64 samples per column
    form->InvFourieSampling.SetText("640");
    platform.PressEscAtPoll(30);
    Convert();
    EXPECT_EQ(Line(*form, 1), "Result: [Result], 3.0 s, 640 Hz, mono; Stopped after 3.0 of 10.0 s");
    ASSERT_NE(ResultSound(), nullptr);
    EXPECT_EQ(ResultSound()->GetCount(), 30 * 64);

    // A run to its end says nothing of a stop.
    Convert();
    EXPECT_EQ(Line(*form, 1), "Result: [Result], 10.0 s, 640 Hz, mono");
}

// Save, Play, L and R act on a result: a fresh source leaves them nothing.
TEST_F(StatusTest, ButtonsThatActOnTheResultAreDisabledWhileItHoldsNothing)
{
    SelectTab(form->InvFourieTabSheet);
    LoadByDialog(Bmp("row.bmp"));
    Convert();
    for (TControl* button : std::initializer_list<TControl*>{&form->SaveBtn, &form->PlayBtn, &form->LeftButton})
        EXPECT_TRUE(button->Enabled()) << button->Name();

    LoadByDialog(Bmp("other.bmp"));
    for (TControl* button : std::initializer_list<TControl*>{&form->SaveBtn, &form->PlayBtn, &form->LeftButton,
                                                             &form->RightButton, &form->InvFourieExtAppBitBtn})
        EXPECT_FALSE(button->Enabled()) << button->Name();
    EXPECT_TRUE(form->RenderBtn.Enabled());
}

// Buttons that are enabled but cannot act say why.
TEST_F(StatusTest, EnabledButtonsThatCannotActSaySo)
{
    SelectTab(form->StereoTabSheet);
    Convert();
    EXPECT_TRUE(platform.HasMessage("Error", "The left channel has no sound: name a file or send a result with L."));
    form->LeftEdit.SetText(Wav("left.wav", Sine(100, 10.0)));
    platform.Messages.clear();
    Convert();
    EXPECT_TRUE(platform.HasMessage("Error", "The right channel has no sound: name a file or send a result with R."));
    EXPECT_EQ(form->ResultSignal, nullptr);

    SelectTab(form->InvFourieTabSheet);
    Press(form->PasteBtn);
    ASSERT_NE(platform.LastMessage(), nullptr);
    EXPECT_EQ(platform.LastMessage()->Text, "The clipboard holds no picture.");
    SelectTab(form->FilterTabSheet);
    Press(form->UseResultButton);
    EXPECT_EQ(platform.LastMessage()->Text, "There is no filtered picture to use yet.");
}

} // namespace

namespace {

class KeysTest : public WorkflowTest {};

TEST_F(KeysTest, KeysRunTheButtonsAndWalkTheTabs)
{
    form->PageControl1.SetActivePage(&form->FourieTabSheet);
    EXPECT_TRUE(form->PressShortCut({VK_TAB, true, true}));
    EXPECT_EQ(form->ActiveCaption(), "Inverse Envelopes") << "back from the first tab to the last";
    form->PressShortCut({VK_TAB, true});
    EXPECT_EQ(form->ActiveCaption(), "Fourie");
    form->PressShortCut({VK_TAB, true});
    EXPECT_EQ(form->ActiveCaption(), "Inverse Fourie");

    // Disabled buttons stay quiet: nothing is loaded, so nothing converts.
    form->PressShortCut({VK_RETURN, true});
    form->PressShortCut({'S', true});
    form->PressShortCut({VK_SPACE});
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

    platform.PushAnswer(IDNO);
    form->PressShortCut({'Q', true});
    EXPECT_TRUE(platform.HasMessage("Tonalux", "Are you sure you want to close the program?"));
    EXPECT_FALSE(form->PressShortCut({'Z', true}));
}

} // namespace
