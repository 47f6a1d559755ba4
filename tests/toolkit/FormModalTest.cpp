// Modal loops, closing and the close question, driven by scripted users.
#include "ToolkitFixture.h"
#include "core/Errors.h"
#include "toolkit/Application.h"
#include "toolkit/Buttons.h"
#include "toolkit/Form.h"
#include "toolkit/ModalResult.h"

namespace {

// A dialog with OK and Cancel buttons, described the way windows are.
class OkCancelForm : public TForm {
public:
    // Sets each button's result when the form is built. A click then ends a modal loop with that
    // value, so no click handler is needed.
    OkCancelForm()
    {
        OkBtn.SetParent(this);
        OkBtn.SetCaption("OK");
        OkBtn.SetModalResult(mrOk);
        CancelBtn.SetParent(this);
        CancelBtn.SetCaption("Cancel");
        CancelBtn.SetModalResult(mrCancel);
    }
    // Members of the form, so they live as long as it does, and tests can press them directly.
    TButton OkBtn;
    TButton CancelBtn;
};

using FormModal = ToolkitTest;

TEST_F(FormModal, ShowModalReturnsTheResultOfTheButtonTheUserPressed)
{
    OkCancelForm form;
    int shows = 0, closes = 0;
    form.OnShow = [&](TObject*) { ++shows; };
    form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    // Pushed before ShowModal, because the call does not return until the loop ends. The function
    // plays the user inside that loop.
    platform.PushModal([&](TForm& f) {
        EXPECT_EQ(&f, &form);
        EXPECT_TRUE(form.Visible());
        EXPECT_TRUE(form.Modal());
        form.OkBtn.Click();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(form.Visible());
    // The modal state ends with the loop, and the platform no longer lists the form as shown.
    EXPECT_FALSE(form.Modal());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(platform.ShownForms().empty());
}

TEST_F(FormModal, AFormLeftOpenIsClosedByItsCloseBoxWithCancel)
{
    OkCancelForm form;
    // No user was scripted, so the platform closes the form itself and the test cannot hang.
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(platform.ModalRuns, 1);
}

TEST_F(FormModal, ARefusedCloseQueryKeepsTheFormOpen)
{
    OkCancelForm form;
    // Read by the handler through a reference, so the user's script can change the answer between
    // two clicks.
    bool allow = false;
    int questions = 0;
    form.OnCloseQuery = [&](TObject*, bool& canClose) {
        ++questions;
        canClose = allow;
    };
    platform.PushModal([&](TForm&) {
        form.OkBtn.Click();
        EXPECT_TRUE(form.Visible());
        // A refusal also resets the result. Were mrOk left in place, the loop would end although
        // the form is still open.
        EXPECT_EQ(form.ModalResult(), mrNone);
        allow = true;
        form.CancelBtn.Click();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(questions, 2);
}

TEST_F(FormModal, CloseOfAModelessFormAsksAndHides)
{
    TForm form;
    form.Show();
    EXPECT_TRUE(form.Visible());
    ASSERT_EQ(platform.ShownForms().size(), 1u);
    form.OnCloseQuery = [&](TObject*, bool& canClose) {
        canClose = Application->AskYesNo("Are you sure you want to close the program?", "Tonalux");
    };
    // The question appears, and with no answer pushed it counts as No, so the form stays.
    EXPECT_FALSE(form.Close()); // scripted default answer: No
    EXPECT_TRUE(form.Visible());
    platform.PushAnswer(IDYES);
    EXPECT_TRUE(form.Close());
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(platform.ShownForms().empty());
    EXPECT_EQ(platform.Messages.size(), 2u);
}

TEST_F(FormModal, ModalLoopsNest)
{
    OkCancelForm outer, inner;
    int innerResult = 0;
    // Scripts are taken in the order pushed: the outer loop uses this one, and the inner loop,
    // started from within it, uses the next.
    platform.PushModal([&](TForm&) {
        innerResult = inner.ShowModal();
        outer.OkBtn.Click();
    });
    platform.PushModal([&](TForm& f) {
        EXPECT_EQ(&f, &inner);
        inner.CancelBtn.Click();
    });
    EXPECT_EQ(outer.ShowModal(), mrOk);
    EXPECT_EQ(innerResult, mrCancel);
}

TEST_F(FormModal, AnExceptionInsideTheLoopIsShownAndTheLoopEnds)
{
    OkCancelForm form;
    platform.PushModal([](TForm&) { throw Exception("Can not load x.wav"); });
    // The exception does not leave ShowModal. It becomes a message, and the form closes as if
    // cancelled.
    EXPECT_EQ(form.ShowModal(), mrCancel);
    ASSERT_NE(platform.LastMessage(), nullptr);
    EXPECT_TRUE(platform.LastMessage()->IsException);
    EXPECT_EQ(platform.LastMessage()->Text, "Can not load x.wav");
}

TEST_F(FormModal, AFormClosedWhileShowingRunsNoLoop)
{
    OkCancelForm form, next;
    // Pressed while the form is being shown, before any loop has started.
    form.OnShow = [&](TObject*) { form.OkBtn.Click(); };
    int actions = 0;
    platform.PushModal([&](TForm& f) {
        ++actions;
        EXPECT_EQ(&f, &next);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    // The script was not used up by the first form, so it is still there for the next one.
    EXPECT_EQ(actions, 0);
    next.ShowModal();
    EXPECT_EQ(actions, 1);
}

TEST_F(FormModal, DroppedFilesReachTheHandlerOnlyWhenAccepted)
{
    TForm form;
    std::vector<std::string> got;
    form.OnDropFiles = [&](TObject*, const std::vector<std::string>& files) { got = files; };
    // Dropping is off by default, so these files are discarded.
    form.DropFiles({"/tmp/a.wav"});
    EXPECT_TRUE(got.empty());
    form.SetAcceptFiles(true);
    form.DropFiles({"/tmp/a.wav", "/tmp/b.bmp"});
    EXPECT_EQ(got, (std::vector<std::string>{"/tmp/a.wav", "/tmp/b.bmp"}));
}

TEST_F(FormModal, RunShowsTheMainFormAndRunsTheScriptedSession)
{
    TForm main;
    bool ran = false;
    platform.PushModal([&](TForm& f) {
        ran = true;
        EXPECT_TRUE(f.Visible());
        // Run returns once the main form closes, so the script has to close it.
        f.Close();
    });
    Application->Run(main);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(main.Visible());
    // The main form is brought to the front exactly once.
    EXPECT_EQ(platform.FrontRequests.size(), 1u);
}

} // namespace
