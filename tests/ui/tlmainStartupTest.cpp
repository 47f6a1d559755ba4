// Start-up makes the stores and the windows the program reaches by pointer,
// and the end takes them all down again.
#include "settings/TSettings.h"
#include "support/TempFolder.h"
#include "toolkit/Application.h"
#include "support/ScriptedPlatform.h"
#include "toolkit/ModalResult.h"
#include "ui/Channel.h"
#include "ui/Startup.h"
#include "ui/TAboutForm.h"
#include "ui/tlimage.h"
#include "ui/tlspectr.h"
#include "ui/tlExtApp.h"
#include "ui/tlmain.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Runs the start-up and the end of the program on a scripted platform. StartProgram fills global
// pointers, so each test calls it first, reads the stores and windows through those pointers, and
// can leave the clearing to TearDown.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPlatform(&platform);
        // The title belongs to the global Application and outlasts a test, so it is reset for the
        // check to prove that StartProgram sets it.
        Application->SetTitle("");
    }

    void TearDown() override
    {
        // Runs a second time after a test that has ended the program itself, so EndProgram has to
        // bear repeated calls. It comes first so that the windows go while the platform is still
        // installed.
        EndProgram();
        SetPlatform(nullptr);
    }

    TScriptedPlatform platform;
    TempFolder folder;
};

TEST_F(StartupTest, WithoutASettingsFileTheWindowsKeepTheirDefaults)
{
    StartProgram("");
    EXPECT_EQ(Application->Title(), "Tonalux");
    ASSERT_NE(Form1, nullptr);
    EXPECT_NE(AboutForm, nullptr);
    EXPECT_NE(ImageForm, nullptr);
    EXPECT_NE(SpectrumForm, nullptr);
    EXPECT_NE(ChannelForm, nullptr);
    EXPECT_NE(ExtAppForm, nullptr);
    EXPECT_EQ(MainSettings, nullptr);
    EXPECT_EQ(Form1->ActiveCaption(), "Inverse Fourie");
    EXPECT_EQ(Form1->FourieRange.Text(), "120");

    // The about window stays modeless beside the main window.
    Form1->AboutBtn.Click();
    EXPECT_TRUE(AboutForm->Visible());
    EXPECT_EQ(platform.ModalRuns, 0);

    EndProgram();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(AboutForm, nullptr);
    EXPECT_EQ(ImageForm, nullptr);
    EXPECT_EQ(SpectrumForm, nullptr);
    EXPECT_EQ(ChannelForm, nullptr);
    EXPECT_EQ(ExtAppForm, nullptr);
}

TEST_F(StartupTest, TheStoresShareTheFileAndTheMainWindowRestoresFromIt)
{
    const std::string path = folder.Path("tonalux.ini");
    std::ofstream(path) << "[Fourie]\nFourieRange=90\n";
    StartProgram(path);
    ASSERT_NE(MainSettings, nullptr);
    EXPECT_EQ(MainSettings->Section, "Common");
    // The stores write to one file and are kept apart by section name.
    EXPECT_EQ(ImageAppSettings->Section, "Image Applications");
    EXPECT_EQ(WaveAppSettings->Section, "Wave Applications");
    EXPECT_EQ(MainSettings->FileName, path);
    EXPECT_EQ(Form1->FourieRange.Text(), "90");

    // The message loop ends when the main window has closed.
    platform.PushModal([](TForm&) { Form1->ExitBtn.Click(); });
    // Answers the question that the queued click raises inside RunProgram; without Yes the window
    // would stay open.
    platform.PushAnswer(IDYES);
    Form1->Show();
    RunProgram();
    EXPECT_FALSE(Form1->Visible());
}

} // namespace
