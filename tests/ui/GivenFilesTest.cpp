// Files named on the program's command line open on a tab that takes them.
#include "tlmainWorkflowFixture.h"

#include "ui/GivenFiles.h"

namespace {

using GivenFilesTest = WorkflowTest;

// A tab that can take the files stays active; otherwise another one is opened. Two pictures
// together go to Morphing, and files that cannot be loaded leave no source and cause one beep.
TEST_F(GivenFilesTest, EachKindOpensOnATabThatTakesIt)
{
    const std::string wav = Wav("a.wav", Sine(8192, 64.0));
    const std::string bmp = Bmp("p.bmp");
    const std::string bmp2 = Bmp("q.bmp", 4, 32, 3);
    const std::string text = Path("notes.txt");
    std::ofstream(text) << "not a source";
    // A failed load may still change the tab: the text file moves from Fourie to Inverse Fourie,
    // while two sounds stay on Fourie.
    const struct {
        TTabSheet* Before;
        std::vector<std::string> Files;
        TTabSheet* After;
        bool Loads;
    } cases[] = {
        {&form->Sheet("Inverse Fourie"), {wav}, &form->Sheet("Fourie"), true},
        {&form->Sheet("Shuffle"), {wav}, &form->Sheet("Shuffle"), true},
        {&form->Sheet("Fourie"), {bmp}, &form->Sheet("Inverse Fourie"), true},
        {&form->Sheet("Filters"), {bmp}, &form->Sheet("Filters"), true},
        {&form->Sheet("Models"), {bmp, bmp2}, &form->Sheet("Morphing"), true},
        {&form->Sheet("Fourie"), {text}, &form->Sheet("Inverse Fourie"), false},
        {&form->Sheet("Fourie"), {wav, wav}, &form->Sheet("Fourie"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Before->Caption() + " " + c.Files[0]);
        SelectTab(*c.Before);
        // Emptied so that a source found afterwards comes from this case and not the one before.
        form->SourceSignal.reset();
        // Beeps adds up over all cases, so only the difference counts.
        const int beeps = platform.Beeps;
        OpenGivenFiles(*form, c.Files);
        EXPECT_EQ(form->PageControl1.ActivePage(), c.After);
        EXPECT_EQ(form->SourceSignal != nullptr, c.Loads);
        EXPECT_EQ(platform.Beeps, beeps + (c.Loads ? 0 : 1));
    }
}

} // namespace
