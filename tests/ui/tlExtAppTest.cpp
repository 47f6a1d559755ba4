// The external application dialog driven as a user would: a result handed to
// an "editor" (the test, or a small script), watched by the timer and loaded
// back; the lists in the settings file; Copy to the clipboard.
#include "tlmainWorkflowFixture.h"

#include "settings/TSettings.h"
#include "signals/PictureSignal.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Application.h"
#include "toolkit/PosixServices.h"
#include "toolkit/SafeFiles.h"
#include "ui/tlExtApp.h"

#include <chrono>
#include <iterator>
#include <map>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// Each test starts with PATH and HOME inside its own folder and both application lists in that
// folder's tonalux.ini, so the machine's own programs and settings play no part. The dialog is
// reached in two ways: by the main window's button, which runs it modally around an action queued
// with PushModal, or by Open(), which fills it without a modal loop so that a test can step
// through it. The platform's clock is scripted too: a timer tick comes only when a test calls
// AdvanceTime.
class ExtAppTest : public WorkflowTest {
protected:
    void SetUp() override
    {
        WorkflowTest::SetUp();
        // getenv gives null for an unset variable, and a std::string cannot be built from null.
        // The text is copied before setenv, after which the pointer may no longer be valid.
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        // No editor of this machine seeds the lists.
        setenv("PATH", fs::path(Path("x")).parent_path().c_str(), 1);
        // Edited files that fail to load back are kept in the home folder.
        const char* home = std::getenv("HOME");
        savedHome = home ? home : "";
        fs::create_directory(Home());
        setenv("HOME", Home().c_str(), 1);
        extApp = std::make_unique<TExtAppForm>(&imageApps, &waveApps);
        ExtAppForm = extApp.get();
    }

    void TearDown() override
    {
        // Tests that cancel, fail or wait leave their file behind. fs::remove returns false for an
        // absent file instead of throwing, so tests that loaded theirs back pass through here too.
        fs::remove(ImageFile());
        fs::remove(SoundFile());
        // The global is cleared first so that it never points at a dead dialog. The dialog goes
        // before the base is torn down because its Signal can still point at the main window's
        // result.
        ExtAppForm = nullptr;
        extApp.reset();
        setenv("PATH", savedPath.c_str(), 1);
        setenv("HOME", savedHome.c_str(), 1);
        WorkflowTest::TearDown();
    }

    fs::path Home() { return Path("home"); }
    static std::string ImageFile() { return PrivateTempFolder() + "/tl_temp.bmp"; }
    static std::string SoundFile() { return PrivateTempFolder() + "/tl_temp.wav"; }

    // An executable file in the test folder.
    std::string Program(const std::string& name, const std::string& script = "#!/bin/sh\n")
    {
        TempFolder::Write(Path(name), script);
        // Write alone leaves a file without execute permission, which the krita and notes.txt
        // cases count on.
        fs::permissions(Path(name), fs::perms::owner_all);
        return Path(name);
    }

    // Writes the keys "1", "2" and so on, the numbering the dialog reads. Keys past the new
    // entries are left alone, so a shorter list needs ClearSection first.
    void Applications(TSettings& store, const Words& entries)
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            store.WriteString(std::to_string(i + 1), entries[i]);
    }

    // Reads from key "1" up to the first missing one, for which ReadString gives back the "?"
    // default. A hole in the numbering cuts the list short, which is how a removal that failed to
    // close up the keys would show.
    Words Stored(TSettings& store)
    {
        Words entries;
        for (int i = 1; store.ReadString(std::to_string(i), "?") != "?"; ++i)
            entries.push_back(store.ReadString(std::to_string(i), "?"));
        return entries;
    }

    // Leaves "Fourie" active with a sound as the source and a picture as the result. The dialog
    // then uses imageApps and offers two tabs for the way back; after SoundResult() it uses
    // waveApps and offers "Fourie" alone.
    void PictureResult()
    {
        SelectTab(form->Sheet("Fourie"));
        LoadByDialog(Wav("tone.wav", Sine(8192, 64.0)));
        Convert();
    }

    void SoundResult()
    {
        SelectTab(form->Sheet("Inverse Fourie"));
        LoadByDialog(Bmp("row.bmp"));
        Convert();
    }

    // The dialog as the main window opens it, outside a modal loop.
    TExtAppForm& Open()
    {
        // FormActivate picks the list and the tabs by the kind of result, so Signal has to be set
        // first. The dialog stays hidden, and tests that check Visible() call Show() themselves.
        extApp->Signal = form->ResultSignal.get();
        extApp->FormActivate(nullptr);
        return *extApp;
    }

    // The editor saves other over the file it was given.
    static void Edit(const std::string& file, const std::string& other)
    {
        // The dialog has already written this file, and copy_file throws for an existing target
        // unless told to overwrite it.
        fs::copy_file(other, file, fs::copy_options::overwrite_existing);
    }

    // Both stores share one file but use separate sections, so each can have its own key "1". They
    // are declared before extApp, which is built with their addresses, and so are destroyed after
    // it.
    TSettings imageApps{"Image Applications", Path("tonalux.ini")};
    TSettings waveApps{"Wave Applications", Path("tonalux.ini")};
    std::unique_ptr<TExtAppForm> extApp;
    std::string savedPath;
    std::string savedHome;
};

TEST_F(ExtAppTest, EditedResultComesBackAsTheSourceOfTheChosenTab)
{
    // item is the row of TabListBox to choose. itemText and tab differ in the first case because
    // the list shortens "Inverse Fourie" to "Inv. Fourie".
    struct Case {
        bool picture;
        int item;
        const char* itemText;
        const char* tab;
    };
    for (const Case& c : {Case{true, 0, "Inv. Fourie", "Inverse Fourie"}, Case{true, 1, "Musical", "Musical"},
                          Case{false, 0, "Fourie", "Fourie"}}) {
        SCOPED_TRACE(c.itemText);
        if (c.picture)
            PictureResult();
        else
            SoundResult();
        TSettings& store = c.picture ? imageApps : waveApps;
        const std::string editor = Program("editor");
        // All three rounds share one fixture, so stored entries, recorded launches and messages
        // are cleared within each round.
        store.ClearSection();
        Applications(store, {editor});
        const std::string file = c.picture ? ImageFile() : SoundFile();
        const std::string edited = c.picture ? Bmp("edited.bmp", 5, 32, 3) : Wav("edited.wav", Sine(1000, 10.0));
        platform.Launched.clear();
        // Runs when the button pressed below opens the dialog. It captures this round's locals by
        // reference, which holds because that press returns before the round ends. A failed ASSERT
        // leaves only this lambda, and the checks after the press still run.
        platform.PushModal([&](TForm& dialog) {
            auto& d = static_cast<TExtAppForm&>(dialog);
            ASSERT_GT(d.TabListBox.Items().Count(), c.item);
            EXPECT_EQ(d.TabListBox.Items()[c.item], c.itemText);
            d.TabListBox.Select(c.item);
            d.ExecBitBtn.Click();
            EXPECT_TRUE(StampOf(file)) << "the result is written before the program starts";
            EXPECT_EQ(d.TmpFileEdit.Text(), file);
            platform.AdvanceTime(1000);
            EXPECT_TRUE(d.RunningProcess) << "still editing";
            // The edit has to land before the process ends. The next tick notices the end, and a
            // file still unchanged then would be left waiting for "Load back" instead of being
            // loaded.
            Edit(file, edited);
            platform.FinishProcesses(0);
            platform.AdvanceTime(500);
        });
        Press(c.picture ? static_cast<TControl&>(form->FourieExtAppBitBtn) : form->InvFourieExtAppBitBtn);

        EXPECT_EQ(platform.Launched, (std::vector<Words>{{editor, file}}));
        EXPECT_EQ(form->PageControl1.ActivePage(), &form->Sheet(c.tab));
        if (c.picture) {
            auto* source = dynamic_cast<PictureSignal*>(form->SourceSignal.get());
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->GetWidth(), 5);
            EXPECT_EQ(source->GetHeight(), 32);
        } else {
            auto* source = dynamic_cast<WaveSignal*>(form->SourceSignal.get());
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(Samples(*source), Sine(1000, 10.0));
        }
        EXPECT_FALSE(PathExists(file));
        EXPECT_EQ(extApp->Signal, nullptr);
        EXPECT_FALSE(extApp->Visible());
        EXPECT_FALSE(extApp->Timer1.Enabled());
        // The streamed text is evaluated only when the check fails, that is, when there is a
        // message for LastMessage() to point at.
        EXPECT_TRUE(platform.Messages.empty()) << platform.LastMessage()->Text;
        platform.Messages.clear();

        // Undo gives back the source and the tab it was edited from.
        EXPECT_EQ(form->History.UndoName(), "Load back");
        form->Undo();
        EXPECT_EQ(form->PageControl1.ActivePage(), c.picture ? &form->Sheet("Fourie") : &form->Sheet("Inverse Fourie"));
        EXPECT_EQ(form->SourceName, c.picture ? "tone.wav" : "row.bmp");
        EXPECT_TRUE(form->SaveBtn.Enabled());
    }
}

// The edit comes back as a Load would bring it: a stereo sound on "Fourie"
// with colours ticked is taken whole, without a question.
TEST_F(ExtAppTest, AStereoEditComesBackAsTheLoadDialogWouldLoadIt)
{
    SoundResult();
    Applications(waveApps, {Program("editor")});
    form->FourColors.SetChecked(true);
    TExtAppForm& d = Open();
    d.Show();
    d.ExecBitBtn.Click();
    Edit(SoundFile(), Wav("stereo.wav", Stereo(Sine(1000, 10.0), Sine(1000, 20.0)), 44100, 2));
    platform.FinishProcesses(0);
    platform.AdvanceTime(500);
    EXPECT_EQ(form->ActiveCaption(), "Fourie");
    auto* source = dynamic_cast<StereoWaveSignal*>(form->SourceSignal.get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(Samples(*source), Stereo(Sine(1000, 10.0), Sine(1000, 20.0)));
    // Open() starts no modal loop, so a run counted here could only be a question.
    EXPECT_EQ(platform.ModalRuns, 0) << "no channel question";
}

// A shell would split or expand these names: they hold blanks, quotes, a semicolon, a command
// substitution and leading dashes. "-editor" has no folder in front, to show that a bare name
// passes unchanged too. Each launch must hold exactly two words, the entry and the file.
TEST_F(ExtAppTest, ProgramsGetExactlyTheirPathAndThePrivateFile)
{
    PictureResult();
    const Words programs{Program("my editor"), Program("it's \"quoted\""),
                         Program("a;b"),       Program("$(touch x)"),
                         Program("-rf"),       "-editor"};
    Applications(imageApps, programs);
    TExtAppForm& d = Open();
    for (std::size_t i = 0; i < programs.size(); ++i) {
        d.ExtAppListBox.Select(static_cast<int>(i));
        platform.PushAnswer(IDYES); // Busy: the previous one is ended
        d.ExecBitBtn.Click();
        EXPECT_EQ(platform.Launched.back(), (Words{programs[i], PrivateTempFolder() + "/tl_temp.bmp"}));
    }
    EXPECT_EQ(platform.Launched.size(), programs.size());
    EXPECT_FALSE(fs::exists(Path("x")));
    struct stat info {};
    ASSERT_EQ(stat(PrivateTempFolder().c_str(), &info), 0);
    // The mask drops the file type bits; what is left must be 0700, which gives rights to the
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(ExtAppTest, BusyQuestionKeepsOrEndsTheRunningProgram)
{
    PictureResult();
    Applications(imageApps, {Program("first"), Program("second")});
    TExtAppForm& d = Open();
    platform.Messages.clear();
    d.ExecBitBtn.Click();
    // Kept to compare identity: after No, the dialog must still hold this very process and not a
    // restarted one.
    TProcess* first = d.RunningProcess.get();
    ASSERT_NE(first, nullptr);

    // Execute again, and closing: No keeps the program and the dialog.
    d.ExtAppListBox.Select(1);
    platform.PushAnswer(IDNO);
    d.ExecBitBtn.Click();
    platform.PushAnswer(IDNO);
    EXPECT_FALSE(d.Close());
    EXPECT_EQ(d.RunningProcess.get(), first);
    EXPECT_TRUE(first->Running());
    EXPECT_EQ(platform.Launched.size(), 1u);
    ASSERT_EQ(platform.Messages.size(), 2u);
    for (const TRecordedMessage& m : platform.Messages) {
        EXPECT_EQ(m.Title, "Busy");
        EXPECT_EQ(m.Text, "An external application is currently working.\nDo you want to cancel it?");
        EXPECT_EQ(m.Flags, MB_YESNO | MB_ICONQUESTION);
    }

    // Yes ends it and starts the new one.
    platform.PushAnswer(IDYES);
    d.ExecBitBtn.Click();
    EXPECT_EQ(platform.Launched.size(), 2u);
    EXPECT_EQ(platform.Launched.back().front(), Path("second"));
    ASSERT_TRUE(d.RunningProcess);
    EXPECT_TRUE(d.Timer1.Enabled());

    // Yes on closing: the program ends, the file stays, nothing is loaded.
    platform.PushAnswer(IDYES);
    d.Show();
    EXPECT_TRUE(d.Close());
    EXPECT_FALSE(d.RunningProcess);
    EXPECT_FALSE(d.Timer1.Enabled());
    // The dialog forgets the name while the file stays in the private folder; closing the main
    // window decides later what becomes of it.
    EXPECT_EQ(d.TmpFileEdit.Text(), "");
    EXPECT_TRUE(StampOf(ImageFile()));
    EXPECT_EQ(form->ActiveCaption(), "Fourie");
}

TEST_F(ExtAppTest, AFileThatFailsToLoadIsKeptOutsideThePrivateFolderAndTheMessageSaysWhere)
{
    PictureResult();
    Applications(imageApps, {Program("editor")});
    TExtAppForm& d = Open();
    d.Show();
    d.ExecBitBtn.Click();
    // Text in place of a bitmap counts as a change, so the tick tries to load it and fails.
    TempFolder::Write(ImageFile(), "not a picture any more");
    platform.FinishProcesses(0);
    platform.AdvanceTime(500);
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(Home()))
        kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].extension(), ".bmp");
    EXPECT_TRUE(platform.HasMessage("Error", "The edited file is kept as " + kept[0].string() + "."));
    EXPECT_EQ(TempFolder::Read(kept[0].string()), "not a picture any more");
    EXPECT_FALSE(PathExists(ImageFile()));
    // The tab has already been switched when loading fails, and it stays switched.
    EXPECT_EQ(form->ActiveCaption(), "Inverse Fourie");
    EXPECT_FALSE(d.Visible()) << "the dialog closes whatever happens";
    EXPECT_EQ(d.Signal, nullptr);
}

TEST_F(ExtAppTest, AProgramThatEndsWithoutChangingTheFileLeavesItForLoadBack)
{
    PictureResult();
    const std::string edited = Bmp("edited.bmp", 6, 16, 2);
    Applications(imageApps, {Program("launcher")});
    TExtAppForm& d = Open();
    d.Show();
    EXPECT_FALSE(d.LoadBackBitBtn.Enabled());
    d.ExecBitBtn.Click();
    // Ending without an edit is what a launcher does that hands the file to another process and
    // returns at once. The edit may still come, so the dialog keeps the file and enables "Load
    // back".
    platform.FinishProcesses(0);
    platform.AdvanceTime(500);
    EXPECT_TRUE(platform.HasMessage(Application->Title(),
                                    "The program ended without changing " + ImageFile() +
                                        ".\nPress \"Load back\" once the file holds your edit."));
    EXPECT_TRUE(StampOf(ImageFile())) << "kept for the program that edits it";
    EXPECT_EQ(form->ActiveCaption(), "Fourie");
    EXPECT_TRUE(dynamic_cast<WaveSignal*>(form->SourceSignal.get())) << "the old source stays";
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(d.LoadBackBitBtn.Enabled());
    EXPECT_EQ(d.TmpFileEdit.Text(), ImageFile());

    // Closed and opened again, the file still waits; the edit arrives later.
    d.Close();
    // Closing raised no Busy question because the process had ended. Activating the dialog again
    // with the same result must not drop the waiting file.
    Open();
    d.Show();
    ASSERT_TRUE(d.LoadBackBitBtn.Enabled());
    Edit(ImageFile(), edited);
    // This path needs no timer: the click itself loads the file and then clears up as a tick
    // would.
    d.LoadBackBitBtn.Click();
    auto* source = dynamic_cast<PictureSignal*>(form->SourceSignal.get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetWidth(), 6);
    EXPECT_EQ(form->ActiveCaption(), "Inverse Fourie");
    EXPECT_FALSE(PathExists(ImageFile()));
    EXPECT_FALSE(d.Visible());
    EXPECT_FALSE(d.LoadBackBitBtn.Enabled());
}

TEST_F(ExtAppTest, ClosingTonaluxKeepsEveryFileAProgramWroteThatWasNotLoadedBack)
{
    PictureResult();
    Applications(imageApps, {Program("launcher")});
    TExtAppForm& d = Open();
    d.Show();
    d.ExecBitBtn.Click();
    platform.FinishProcesses(0);
    platform.AdvanceTime(500);
    ASSERT_TRUE(d.LoadBackBitBtn.Enabled());
    d.Close();
    // The edit arrives after the dialog closed, with a copy the program exported beside it.
    TempFolder::Write(ImageFile(), "the edit");
    // Only the .bmp was handed out. The .png shows that closing also looks at what else lies in
    // the private folder.
    const std::string exported = PrivateTempFolder() + "/tl_temp.png";
    TempFolder::Write(exported, "the export");
    platform.Messages.clear();

    platform.PushAnswer(IDYES);
    ASSERT_TRUE(form->Close());
    std::map<std::string, fs::path> kept;
    for (const auto& entry : fs::directory_iterator(Home()))
        kept[entry.path().extension().string()] = entry.path();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(TempFolder::Read(kept[".bmp"].string()), "the edit");
    EXPECT_EQ(TempFolder::Read(kept[".png"].string()), "the export");
    for (const auto& [extension, path] : kept)
        EXPECT_TRUE(platform.HasMessage("Error", "The edited file is kept as " + path.string() + ".")) << extension;
    EXPECT_FALSE(PathExists(ImageFile()));
    EXPECT_FALSE(PathExists(exported));
}

TEST_F(ExtAppTest, ClosingAfterACancelledProgramKeepsItsFileOnlyWhenItChangedIt)
{
    // The unchanged round comes first because both rounds share the home folder: it must leave the
    // folder empty for the count of one in the second to hold.
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        PictureResult();
        Applications(imageApps, {Program("editor")});
        TExtAppForm& d = Open();
        d.Show();
        d.ExecBitBtn.Click();
        if (changed)
            Edit(ImageFile(), Bmp("edited.bmp", 5, 32, 3));
        // Two questions are answered in turn: this Yes ends the running program, and the next one,
        // queued after the messages are cleared, closes the main window.
        platform.PushAnswer(IDYES);
        ASSERT_TRUE(d.Close());
        platform.Messages.clear();

        platform.PushAnswer(IDYES);
        ASSERT_TRUE(form->Close());
        const auto files = std::distance(fs::directory_iterator(Home()), fs::directory_iterator());
        EXPECT_EQ(files, changed ? 1 : 0);
        EXPECT_EQ(platform.Messages.size(), changed ? 2u : 1u) << "the question, and the file kept";
        // The changed file has been moved to the home folder, so both sides are false; the
        // unchanged copy is still in the private folder here, so both are true.
        EXPECT_EQ(PathExists(ImageFile()), !changed) << "an unchanged copy goes with the folder";
    }
}

TEST_F(ExtAppTest, ClosingSaysSoWhenAnEditCannotBeKept)
{
    PictureResult();
    Applications(imageApps, {Program("editor")});
    TExtAppForm& d = Open();
    d.Show();
    d.ExecBitBtn.Click();
    TempFolder::Write(ImageFile(), "the edit");
    platform.PushAnswer(IDYES);
    ASSERT_TRUE(d.Close());
    const std::string missing = Path("no such home");
    // HOME changes only now, after the dialog was built and used, so a message naming this folder
    // shows that the variable is read when the file is moved.
    setenv("HOME", missing.c_str(), 1);

    platform.PushAnswer(IDYES);
    ASSERT_TRUE(form->Close());
    EXPECT_TRUE(platform.HasMessage("Error",
                                    "The edited file " + ImageFile() + " could not be moved to " + missing +
                                        " and goes with the temporary folder."));
    EXPECT_FALSE(PathExists(missing));
}

TEST_F(ExtAppTest, ExecuteStartsNothingWithoutAWrittenResult)
{
    PictureResult();
    Applications(imageApps, {Program("editor")});
    TExtAppForm& d = Open();
    d.Signal = nullptr;
    d.ExecBitBtn.Click();
    EXPECT_TRUE(platform.HasMessage("Error", "There is no result to hand to an application."));
    EXPECT_TRUE(platform.Launched.empty());

    // A result that holds nothing is refused the same way.
    auto* result = dynamic_cast<PictureSignal*>(form->ResultSignal.get());
    ASSERT_NE(result, nullptr);
    // The signal object still exists but has no bitmap, so a null check of Signal alone would let
    // this case through.
    result->SetBitmap(nullptr);
    // Cleared so that the refusal found next cannot be the earlier one. Open() then sets Signal
    // again, which has been null since the first part.
    platform.Messages.clear();
    Open().ExecBitBtn.Click();
    EXPECT_TRUE(platform.HasMessage("Error", "There is no result to hand to an application."));
    EXPECT_TRUE(platform.Launched.empty());
    EXPECT_FALSE(d.Timer1.Enabled());
}

TEST_F(ExtAppTest, AFailedLaunchSaysWhichProgramCouldNotStart)
{
    PictureResult();
    // With real launching the system itself refuses these entries. "%f" must appear in the message
    // as it stands, not replaced by a file name.
    platform.SetRealLaunch(true);
    Applications(imageApps, {Path("missing editor"), "%f"});
    TExtAppForm& d = Open();
    for (int i = 0; i < 2; ++i) {
        d.ExtAppListBox.Select(i);
        d.ExecBitBtn.Click();
        EXPECT_FALSE(d.RunningProcess);
        EXPECT_FALSE(d.Timer1.Enabled());
        // The result is written before the start is tried, so a failed start has to remove it
        // again.
        EXPECT_FALSE(PathExists(ImageFile()));
    }
    EXPECT_TRUE(platform.HasMessage("Error", "Can not start " + Path("missing")));
    EXPECT_TRUE(platform.HasMessage("Error", "Can not start %f"));
}

TEST_F(ExtAppTest, TheTimerIsOffUntilAProgramRunsAndAStrayTickDoesNothing)
{
    PictureResult();
    EXPECT_FALSE(extApp->Timer1.Enabled());
    EXPECT_EQ(extApp->Timer1.Interval(), 500);
    TExtAppForm& d = Open();
    d.Show();
    // Enough time for four ticks, had the timer been on. The handler is then called by hand, as if
    // a tick had already been on its way.
    platform.AdvanceTime(2000);
    d.Timer1Timer(nullptr);
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(form->ActiveCaption(), "Fourie");
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(ExtAppTest, AddAndRemoveKeepTheKeysInListOrder)
{
    PictureResult();
    TExtAppForm& d = Open();
    EXPECT_FALSE(d.ExecBitBtn.Enabled()) << "an empty list";
    const std::string one = Program("one");
    platform.PushFile(one);
    d.AddBitBtn.Click();
    ASSERT_EQ(platform.Dialogs.size(), 2u);
    EXPECT_EQ(platform.Dialogs.back().Title, "External Application");
    EXPECT_EQ(platform.Dialogs.back().Filter, "Programs (*)|*");
    EXPECT_EQ(d.OpenDialog1.InitialDir, "/usr/bin");
    EXPECT_EQ(imageApps.ReadString("1", "?"), one);
    EXPECT_TRUE(d.ExecBitBtn.Enabled());

    // A file that cannot run is added only when the user insists.
    TempFolder::Write(Path("notes.txt"), "text");
    // Each Add takes one queued file, and a file that cannot run also takes an answer: No stores
    // nothing, Yes stores it under the next key.
    platform.PushFile(Path("notes.txt"));
    platform.PushAnswer(IDNO);
    d.AddBitBtn.Click();
    EXPECT_TRUE(
        platform.HasMessage("Warning", Path("notes.txt") + " is not an executable program.\nAdd it all the same?"));
    platform.PushFile(Path("notes.txt"));
    platform.PushAnswer(IDYES);
    d.AddBitBtn.Click();
    platform.PushFile(Program("three"));
    d.AddBitBtn.Click();
    EXPECT_EQ(Stored(imageApps), (Words{one, Path("notes.txt"), Path("three")}));
    EXPECT_EQ(d.ExtAppListBox.ItemIndex(), 2);

    // Removing the middle of three entries has to move "three" from key "3" to key "2" and leave
    // nothing at "3"; the selection falls back to row 0.
    d.ExtAppListBox.Select(1);
    d.RemoveBitBtn.Click();
    EXPECT_EQ(Stored(imageApps), (Words{one, Path("three")}));
    EXPECT_EQ(d.ExtAppListBox.Items().Items(), (Words{one, Path("three")}));
    EXPECT_EQ(d.ExtAppListBox.ItemIndex(), 0);
    EXPECT_EQ(waveApps.ReadString("1", "?"), "?") << "the sound list is apart";
}

TEST_F(ExtAppTest, AddRefusesPathsTheSettingsWouldNotGiveBack)
{
    PictureResult();
    TExtAppForm& d = Open();
    struct Case {
        std::string path;
        const char* message;
    };
    // A slash and 259 letters make 260 characters, one past the limit.
    const Case cases[] = {
        {"/usr/bin/ed\nitor", "The program path holds control characters."},
        {"/usr/bin/ed\titor", "The program path holds control characters."},
        {"/" + std::string(259, 'x'), "The program path is longer than 259 characters."},
        {"/usr/bin/what??", "The program path holds \"??\"."},
        {"/usr/bin/editor ", "The program path begins or ends with a blank."},
    };
    for (const Case& c : cases) {
        platform.PushFile(c.path);
        d.AddBitBtn.Click();
        EXPECT_TRUE(platform.HasMessage("Error", c.message)) << c.path;
    }
    EXPECT_TRUE(d.ExtAppListBox.Items().Items().empty());
    EXPECT_EQ(imageApps.ReadString("1", "?"), "?");
}

TEST_F(ExtAppTest, FirstRunSeedsTheListsFromThePathAndAnEmptiedListStaysEmpty)
{
    // PATH points at the test folder, so the search finds these files, written before the first
    // Open(). krita has no execute permission and must be passed over; gimp belongs to the picture
    // list and audacity to the sound list.
    const std::string gimp = Program("gimp");
    const std::string audacity = Program("audacity");
    TempFolder::Write(Path("krita"), "not executable");
    PictureResult();
    TExtAppForm& d = Open();
    EXPECT_EQ(d.ExtAppListBox.Items().Items(), Words{gimp});
    EXPECT_EQ(Stored(imageApps), Words{gimp});
    d.RemoveBitBtn.Click();
    // gimp is still on the PATH, so this second opening would bring it back if an empty list alone
    // were enough to start the search.
    Open();
    EXPECT_TRUE(d.ExtAppListBox.Items().Items().empty());
    EXPECT_FALSE(d.ExecBitBtn.Enabled());

    SoundResult();
    Open();
    EXPECT_EQ(Stored(waveApps), Words{audacity});
    EXPECT_EQ(d.TabListBox.Items().Items(), Words{"Fourie"});
}

TEST_F(ExtAppTest, AScriptStandingInForAnEditorChangesTheResultThatComesBack)
{
    PictureResult();
    platform.SetRealLaunch(true);
    setenv("PATH", savedPath.c_str(), 1); // the script's own tools
    // The script below moves a copy of this picture over the file it is given. The path then leads
    // to a new file rather than to changed contents of the old one, and the edit must still be
    // noticed.
    const std::string edited = Bmp("edited.bmp", 7, 24, 5);
    // Saved through a temporary file, the way editors save.
    const std::string editor =
        Program("fake editor", "#!/bin/sh\nsleep 1\ncp '" + edited + "' \"$1.new\" && mv \"$1.new\" \"$1\"\n");
    Applications(imageApps, {editor});
    platform.PushModal([&](TForm& dialog) {
        auto& d = static_cast<TExtAppForm&>(dialog);
        d.TabListBox.Select(1);
        d.ExecBitBtn.Click();
        // Two clocks run here: the sleep gives the real script time to finish, and AdvanceTime
        // gives the dialog one timer tick per round. The limit of 200 rounds of 50 ms, about 10
        // seconds, ends the wait if the script hangs.
        for (int i = 0; i < 200 && d.RunningProcess; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            platform.AdvanceTime(500);
        }
    });
    Press(form->FourieExtAppBitBtn);
    EXPECT_EQ(form->ActiveCaption(), "Musical");
    auto* source = dynamic_cast<PictureSignal*>(form->SourceSignal.get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetWidth(), 7);
    EXPECT_EQ(source->GetHeight(), 24);
    EXPECT_FALSE(PathExists(ImageFile()));
    EXPECT_TRUE(platform.Messages.empty()) << platform.LastMessage()->Text;
}

TEST_F(ExtAppTest, CopyPutsThePictureResultOnTheClipboard)
{
    PictureResult();
    auto* result = dynamic_cast<PictureSignal*>(form->ResultSignal.get());
    ASSERT_NE(result, nullptr);
    // The clipboard starts without a bitmap, so the one read back must come from the button.
    EXPECT_FALSE(platform.ClipboardHasBitmap());
    Press(form->FourieCopyBitBtn);
    QImage copied;
    ASSERT_TRUE(platform.ClipboardGetBitmap(copied));
    EXPECT_EQ(copied.width(), result->GetWidth());
    EXPECT_EQ(copied.height(), result->GetHeight());
    EXPECT_EQ(copied.pixel(0, 0), result->GetBitmap()->Image().pixel(0, 0));
}

} // namespace
