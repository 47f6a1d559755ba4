/*
 * Checks the About window: its fixed pages and texts, its two buttons, and the address it takes
 * from the settings. The scripted platform records opened addresses instead of starting a browser,
 * so a click on Go can be compared with the address in the edit. The last test writes a settings
 * file of its own and calls ReadSettings twice on the same window.
 */
#include "core/ProgramVersion.h"
#include "settings/TSettings.h"
#include "support/ScriptedPlatform.h"
#include "ui/TAboutForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class AboutWindowTest : public ::testing::Test {
protected:
    void SetUp() override { SetPlatform(&platform); }
    void TearDown() override { SetPlatform(nullptr); }
    TScriptedPlatform platform;
};

TEST_F(AboutWindowTest, ThreePagesWithHelpHistoryAndTheUpdateAddress)
{
    TAboutForm about;
    EXPECT_EQ(about.Caption(), "About Tonalux");
    ASSERT_EQ(about.PageControl1.PageCount(), 3);
    EXPECT_EQ(about.PageControl1.Pages(0)->Caption(), "General");
    EXPECT_EQ(about.PageControl1.Pages(1)->Caption(), "History");
    EXPECT_EQ(about.PageControl1.Pages(2)->Caption(), "Update");
    for (TMemo* memo : {&about.Memo1, &about.Memo2}) {
        EXPECT_TRUE(memo->ReadOnly());
        EXPECT_EQ(memo->ScrollBars(), ssVertical);
        EXPECT_GT(memo->Lines().Count(), 3);
    }
    // The first line is built from ProgramVersion, so this holds when the version changes.
    EXPECT_EQ(about.Memo1.Lines()[0], std::string("Tonalux ") + ProgramVersion());
    EXPECT_EQ(about.Label1.Caption(), "The latest version is available at the URL:");
    EXPECT_TRUE(about.URLEdit.ReadOnly());
    EXPECT_EQ(about.URLEdit.Text(), TAboutForm::kDefaultUpdateURL);
    EXPECT_TRUE(about.GoButton.Default());
    EXPECT_TRUE(about.CloseButton.Cancel());
}

TEST_F(AboutWindowTest, GoOpensTheAddressAndCloseCloses)
{
    TAboutForm about;
    about.Show();
    EXPECT_TRUE(about.Visible());
    // Show opens the window without a modal run, so the test goes on and can click the buttons
    // itself.
    EXPECT_EQ(platform.ModalRuns, 0);
    about.GoButton.Click();
    EXPECT_EQ(platform.OpenedUrls, std::vector<std::string>{TAboutForm::kDefaultUpdateURL});
    about.CloseButton.Click();
    EXPECT_FALSE(about.Visible());
}

TEST_F(AboutWindowTest, TheAddressComesFromTheSettings)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tonalux-about-" + std::to_string(getpid()) + ".ini")).string();
    // The unnamed stream closes at the end of the statement, so the file is complete before
    // TSettings is given its path.
    std::ofstream(path) << "[About]\nUpdateURL=https://example.org/tonalux\n";
    TSettings settings("Common", path);
    TAboutForm about;
    about.ReadSettings(settings);
    EXPECT_EQ(about.URLEdit.Text(), "https://example.org/tonalux");
    about.GoButton.Click();
    EXPECT_EQ(platform.OpenedUrls, std::vector<std::string>{"https://example.org/tonalux"});

    // Opening the stream empties the file first, so the About section is gone. Reading again
    // through the same settings object must bring back the default address instead of keeping the
    // earlier one.
    std::ofstream(path) << "[Fourie]\nFourieRange=120\n";
    about.ReadSettings(settings);
    EXPECT_EQ(about.URLEdit.Text(), TAboutForm::kDefaultUpdateURL);
    std::filesystem::remove(path);
}

} // namespace
