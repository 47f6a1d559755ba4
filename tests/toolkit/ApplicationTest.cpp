// Message boxes, scripted answers, the exception dispatcher and the Esc poll.
#include "ToolkitFixture.h"
#include "core/Errors.h"
#include "toolkit/Application.h"
#include "toolkit/ModalResult.h"

namespace {

// The title is set before each test because boxes without a title of their own are expected to
// show it.
class ApplicationTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        Application->SetTitle("Tonalux");
    }
};

TEST_F(ApplicationTest, MessageBoxesCarryTheirTitlesAndButtons)
{
    ShowMessage("Empty data!");
    Application->ShowError("Strange kind of data!");
    EXPECT_FALSE(
        Application->AskYesNo("An external application is currently working.\nDo you want to cancel it?", "Busy"));
    ASSERT_EQ(platform.Messages.size(), 3u);
    EXPECT_EQ(platform.Messages[0].Title, "Tonalux");
    // The mask keeps the button bits, so an icon in the flags would not matter here.
    EXPECT_EQ(platform.Messages[0].Flags & MB_BUTTONMASK, MB_OK);
    EXPECT_EQ(platform.Messages[1].Title, "Error");
    EXPECT_EQ(platform.Messages[1].Flags, MB_OK | MB_ICONERROR);
    EXPECT_EQ(platform.Messages[2].Title, "Busy");
    EXPECT_EQ(platform.Messages[2].Flags, MB_YESNO | MB_ICONQUESTION);
    // No answer was scripted, so the question falls back to No, which is why AskYesNo returned
    // false above.
    EXPECT_EQ(platform.Messages[2].Answer, IDNO);
    EXPECT_TRUE(platform.HasMessage("Error", "Strange kind of data!"));
}

TEST_F(ApplicationTest, ScriptedAnswersGoToQuestionsNotToOkBoxes)
{
    platform.PushAnswer(IDYES);
    platform.PushAnswer(IDCANCEL);
    // This OK box comes between the script and the questions. If it used up IDYES, AskYesNo would
    // get IDCANCEL and fail.
    ShowMessage("Not enough data: 10 samples only.");
    EXPECT_TRUE(Application->AskYesNo("Replace?", "Warning"));
    EXPECT_EQ(Application->MessageBox("Save?", "Tonalux", MB_YESNOCANCEL), IDCANCEL);
    // Defaults once the script is used up.
    EXPECT_EQ(Application->MessageBox("Save?", "Tonalux", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(Application->MessageBox("Go on?", "Tonalux", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(Application->MessageBox("Done", "Tonalux", MB_OK), IDOK);
}

TEST_F(ApplicationTest, DispatcherShowsAnEscapingErrorAndTheProgramGoesOn)
{
    struct Case {
        std::function<void()> handler;
        std::string shown;
    };
    // One toolkit error with a text, one with its built-in text, a standard exception, and a
    // thrown int, which carries no text at all.
    std::vector<Case> cases = {
        {[] { throw EConvertError("'abc' is not a valid integer value"); }, "'abc' is not a valid integer value"},
        {[] { throw EZeroDivide(); }, "Floating point division by zero"},
        {[] { throw std::runtime_error("disk full"); }, "disk full"},
        {[] { throw 42; }, "Unknown error"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Application->Dispatch(c.handler));
        // Stops the test here on null, since the next lines read through the pointer.
        ASSERT_NE(platform.LastMessage(), nullptr);
        EXPECT_TRUE(platform.LastMessage()->IsException);
        EXPECT_EQ(platform.LastMessage()->Title, "Tonalux");
        EXPECT_EQ(platform.LastMessage()->Text, c.shown);
    }
    int ran = 0;
    EXPECT_TRUE(Application->Dispatch([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    // The handler that ran through added no box, so there are still four, one for each failing
    // case.
    EXPECT_EQ(platform.Messages.size(), cases.size());
}

TEST_F(ApplicationTest, EscPollRemovesOneKeyPerCall)
{
    platform.PushKey('A');
    platform.PushKey(27);
    // The first call takes 'A' off the queue and reports no Esc, the second takes the 27, and the
    // third finds nothing left.
    EXPECT_FALSE(Application->PollEscape());
    EXPECT_TRUE(Application->PollEscape());
    EXPECT_FALSE(Application->PollEscape());

    // The count starts at this call, so the Esc comes at the third poll from here, not the third
    // of the test.
    platform.PressEscAtPoll(3);
    std::vector<bool> polls;
    for (int i = 0; i < 5; ++i)
        polls.push_back(Application->PollEscape());
    EXPECT_EQ(polls, (std::vector<bool>{false, false, true, false, false}));
    // Three polls before and five in the loop.
    EXPECT_EQ(platform.Polls, 8);
}

TEST_F(ApplicationTest, BeepsAreCounted)
{
    Application->Beep();
    Application->Beep();
    EXPECT_EQ(platform.Beeps, 2);
}

} // namespace
