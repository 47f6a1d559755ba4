// The scripted platform's simulated processes, addresses and pop-up menus.
#include "ToolkitFixture.h"
#include "toolkit/Process.h"
#include <chrono>
#include <thread>

namespace {

using HeadlessServices = ToolkitTest;

// The calls go through Platform(), as the program's own do, and land in the fixture's platform,
// which plays the outside world: it ends the processes and keeps what was asked of it.
TEST_F(HeadlessServices, SimulatedProcessesRunUntilFinishedOrTerminated)
{
    auto editor = Platform()->Launch({"gimp", "/tmp/tl_temp.bmp"});
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->Running());
    // While a process runs, -1 stands in for its exit code.
    EXPECT_EQ(editor->ExitCode(), -1);
    platform.FinishProcesses(3);
    EXPECT_FALSE(editor->Running());
    EXPECT_EQ(editor->ExitCode(), 3);

    auto second = Platform()->Launch({"audacity"});
    second->Terminate();
    EXPECT_FALSE(second->Running());
    EXPECT_EQ(second->ExitCode(), 0);
    // An empty command starts nothing but is still recorded, which makes three entries in Launched
    // with the two before it.
    EXPECT_EQ(Platform()->Launch({}), nullptr);
    ASSERT_EQ(platform.Launched.size(), 3u);
    EXPECT_EQ(platform.Launched[0], (std::vector<std::string>{"gimp", "/tmp/tl_temp.bmp"}));
}

TEST_F(HeadlessServices, RealLaunchRunsTheProgram)
{
    platform.SetRealLaunch(true);
    auto p = Platform()->Launch({"sh", "-c", "exit 5"});
    ASSERT_TRUE(p);
    // Waits at most 500 times 10 ms, about five seconds, so a program that hangs fails the test
    // instead of blocking it.
    for (int i = 0; i < 500 && p->Running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(p->ExitCode(), 5);
}

TEST_F(HeadlessServices, AddressesAreRecordedAndMenusAnswerFromTheScript)
{
    EXPECT_TRUE(Platform()->OpenURL("https://example.org/tonalux"));
    EXPECT_EQ(platform.OpenedUrls, (std::vector<std::string>{"https://example.org/tonalux"}));
    const std::vector<std::string> items{"Save time envelope", "Save frequency envelope"};
    // Choices count from 1 and 0 means none: with two items, 2 is the last one and 3 is out of
    // range. The third call finds the script used up and also gets 0.
    platform.PushMenuChoice(2);
    platform.PushMenuChoice(3); // no such item: closed without a choice
    EXPECT_EQ(Platform()->PopupMenu(items), 2);
    EXPECT_EQ(Platform()->PopupMenu(items), 0);
    EXPECT_EQ(Platform()->PopupMenu(items), 0);
}

} // namespace
