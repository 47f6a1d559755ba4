// Files named on the program's command line open on a tab that takes them.
#include "tlmainWorkflowFixture.h"

#include "ui/GivenFiles.h"

namespace {

using GivenFilesTest = WorkflowTest;

TEST_F(GivenFilesTest, EachKindOpensOnATabThatTakesIt)
{
    const std::string wav = Wav("a.wav", Sine(8192, 64.0));
    const std::string bmp = Bmp("p.bmp");
    const std::string bmp2 = Bmp("q.bmp", 4, 32, 3);
    const std::string text = Path("notes.txt");
    std::ofstream(text) << "not a source";
    const struct {
        TTabSheet* Before;
        std::vector<std::string> Files;
        TTabSheet* After;
        bool Loads;
    } cases[] = {
        {&form->InvFourieTabSheet, {wav}, &form->FourieTabSheet, true},
        {&form->ShuffleTabSheet, {wav}, &form->ShuffleTabSheet, true},
        {&form->FourieTabSheet, {bmp}, &form->InvFourieTabSheet, true},
        {&form->FilterTabSheet, {bmp}, &form->FilterTabSheet, true},
        {&form->ModelSheet, {bmp, bmp2}, &form->MorphTabSheet, true},
        {&form->FourieTabSheet, {text}, &form->InvFourieTabSheet, false},
        {&form->FourieTabSheet, {wav, wav}, &form->FourieTabSheet, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Before->Caption() + " " + c.Files[0]);
        SelectTab(*c.Before);
        form->SourceSignal.reset();
        const int beeps = platform.Beeps;
        OpenGivenFiles(*form, c.Files);
        EXPECT_EQ(form->PageControl1.ActivePage(), c.After);
        EXPECT_EQ(form->SourceSignal != nullptr, c.Loads);
        EXPECT_EQ(platform.Beeps, beeps + (c.Loads ? 0 : 1));
    }
}

} // namespace
