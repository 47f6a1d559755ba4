// The menu bar of the main window: each entry runs what its button runs and
// is enabled exactly when that button is in sight and enabled; the recent
// files, Save As, Reset this tab and the views of the shown signals.
#include "tlmainWorkflowFixture.h"

#include "settings/TSettings.h"
#include "signals/PictureSignal.h"
#include "ui/tlimage.h"
#include "ui/tlspectr.h"

namespace {

class MainMenuTest : public WorkflowTest {
protected:
    // The entry captioned path in the menu bar, e.g. {"&File", "Open &Recent"}.
    TMenuItem* Entry(const std::vector<std::string>& path)
    {
        const TMenuItem* item = &form->MainMenu1;
        for (const std::string& caption : path) {
            item = item->Find(caption);
            if (!item)
                return nullptr;
        }
        return const_cast<TMenuItem*>(item);
    }
    std::vector<std::string> RecentCaptions()
    {
        std::vector<std::string> captions;
        for (const auto& item : form->RecentMenu->Items())
            captions.push_back(item->Caption());
        return captions;
    }
    // The window started again on the settings file in the folder.
    void RestartWithSettings()
    {
        store = std::make_unique<TSettings>("Common", Path("tonalux.ini"));
        form.reset();
        form = std::make_unique<TForm1>(store.get());
        Form1 = form.get();
    }
    std::unique_ptr<TSettings> store;
};

TEST_F(MainMenuTest, EachEntryFollowsItsButtonAndDoesWhatItDoes)
{
    struct Pair {
        TAction& action;
        TButton& button;
    };
    const std::vector<Pair> pairs = {{form->OpenAction, form->LoadBtn},      {form->SaveAction, form->SaveBtn},
                                     {form->BatchAction, form->BatchBtn},    {form->QuitAction, form->ExitBtn},
                                     {form->ConvertAction, form->RenderBtn}, {form->PlayAction, form->PlayBtn},
                                     {form->AboutAction, form->AboutBtn}};
    auto expectInStep = [&](const char* when) {
        for (const Pair& p : pairs)
            EXPECT_EQ(p.action.Enabled(), p.button.Enabled()) << p.action.Caption() << " " << when;
    };
    expectInStep("at start");
    EXPECT_FALSE(form->ConvertAction.Enabled());
    EXPECT_FALSE(form->ConvertAction.Execute());

    platform.PushFile(Bmp("row.bmp"));
    ASSERT_TRUE(form->OpenAction.Execute());
    expectInStep("after a load");
    ASSERT_TRUE(form->ConvertAction.Execute());
    ASSERT_NE(ResultSound(), nullptr);
    EXPECT_GT(ResultSound()->GetCount(), 0);
    expectInStep("after a conversion");
    EXPECT_TRUE(form->SaveAction.Enabled());
    form->PlayAction.Execute();
    EXPECT_EQ(form->PlayBtn.Caption(), "Stop");

    SelectTab(form->Sheet("Models"));
    expectInStep("on a tab without source");
    EXPECT_FALSE(form->OpenAction.Enabled());

    // Quit asks as Exit does, and stores the settings whatever the answer.
    platform.PushAnswer(IDNO);
    form->QuitAction.Execute();
    EXPECT_TRUE(platform.HasMessage("Tonalux", "Are you sure you want to close the program?"));
    // Undo and Redo follow the steps kept; Stop waits for a running conversion.
    EXPECT_FALSE(form->StopAction.Enabled());
    EXPECT_FALSE(form->RedoAction.Enabled());
    EXPECT_TRUE(form->UndoAction.Execute());
    EXPECT_TRUE(form->RedoAction.Enabled());
    EXPECT_EQ(Entry({"&Edit", "&Undo"})->Action->ShortCut(), (TShortCut{'Z', true}));
    EXPECT_EQ(Entry({"&Play", "&Loop"})->Action, &form->LoopAction);
}

// Copy, Paste, Ext.App and Use result are the buttons of the active tab.
TEST_F(MainMenuTest, TabEntriesActOnlyWhereTheActiveTabHasTheButton)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    EXPECT_TRUE(form->PasteAction.Enabled());
    EXPECT_FALSE(form->UseResultAction.Enabled());
    SelectTab(form->Sheet("Fourie"));
    EXPECT_FALSE(form->PasteAction.Enabled());
    EXPECT_FALSE(form->CopyAction.Enabled()) << "nothing to copy yet";
    LoadByDialog(Wav("tone.wav", Sine(4096, 32.0)));
    form->ConvertAction.Execute();
    EXPECT_TRUE(form->CopyAction.Enabled());
    EXPECT_TRUE(form->ExtAppAction.Enabled());
    form->CopyAction.Execute();
    EXPECT_TRUE(platform.ClipboardHasBitmap());

    SelectTab(form->Sheet("Musical"));
    EXPECT_TRUE(form->PasteAction.Enabled());
    EXPECT_FALSE(form->CopyAction.Enabled());
    EXPECT_FALSE(form->ExtAppAction.Enabled()) << "the result is Fourie's";
    form->PasteAction.Execute();
    auto* pasted = dynamic_cast<PictureSignal*>(form->SourceSignal.get());
    ASSERT_NE(pasted, nullptr) << "Paste on Musical takes the copied spectrogram";
    EXPECT_GT(pasted->GetWidth(), 0);
    SelectTab(form->Sheet("Filters"));
    EXPECT_TRUE(form->UseResultAction.Enabled());
}

TEST_F(MainMenuTest, OpenRecentKeepsTheLastTenFilesBetweenRunsAndOpensThemOnATabThatTakesThem)
{
    RestartWithSettings();
    EXPECT_FALSE(Entry({"&File", "Open &Recent"})->Enabled()) << "nothing opened yet";
    SelectTab(form->Sheet("Inverse Fourie"));
    std::vector<std::string> pictures;
    for (int i = 0; i < 11; ++i) {
        pictures.push_back(Bmp("p" + std::to_string(i) + ".bmp"));
        form->DropFiles({pictures.back()});
    }
    SelectTab(form->Sheet("Fourie"));
    const std::string sound = Wav("a&b.wav", Sine(4096, 32.0));
    LoadByDialog(sound);
    // A file opened again moves to the top instead of showing twice.
    SelectTab(form->Sheet("Inverse Fourie"));
    form->DropFiles({pictures[9]});

    // Newest first, numbered 1 to 9 and 0; a '&' in a name shows as itself.
    const std::vector<std::string> expected = {
        "&1 " + pictures[9], "&2 " + Path("a&&b.wav"), "&3 " + pictures[10], "&4 " + pictures[8], "&5 " + pictures[7],
        "&6 " + pictures[6], "&7 " + pictures[5],      "&8 " + pictures[4],  "&9 " + pictures[3], "&0 " + pictures[2]};
    EXPECT_EQ(RecentCaptions(), expected);

    // Exit keeps them; the next start offers them again.
    platform.PushAnswer(IDYES);
    form->ExitBtn.Click();
    RestartWithSettings();
    EXPECT_EQ(RecentCaptions(), expected);

    // A sound chosen on a picture tab opens on "Fourie".
    SelectTab(form->Sheet("Inverse Fourie"));
    form->RecentMenu->Items()[1]->Click();
    EXPECT_EQ(form->ActiveCaption(), "Fourie");
    EXPECT_EQ(form->SourceName, "a&b.wav");
    EXPECT_EQ(RecentCaptions()[0], "&1 " + Path("a&&b.wav"));

    // A file that has gone says so and leaves the list.
    std::filesystem::remove(pictures[9]);
    form->RecentMenu->Items()[1]->Click();
    ASSERT_NE(platform.LastMessage(), nullptr);
    EXPECT_EQ(platform.LastMessage()->Text, pictures[9] + " is no longer there.");
    EXPECT_EQ(RecentCaptions().size(), 9u);
    EXPECT_EQ(form->SourceName, "a&b.wav") << "the source stays";
}

TEST_F(MainMenuTest, SaveAsOffersTheSourcesNameWithTheResultsExtension)
{
    SelectTab(form->Sheet("Fourie"));
    LoadByDialog(Wav("song.wav", Sine(4096, 32.0)));
    form->ConvertAction.Execute();
    platform.PushCancel();
    form->SaveAsAction.Execute();
    ASSERT_EQ(platform.Dialogs.size(), 2u);
    EXPECT_EQ(platform.Dialogs[1].Title, "Save Result");
    EXPECT_EQ(platform.Dialogs[1].FileName, Path("song.bmp"));

    // Save starts from the last name chosen, as the Save button does.
    platform.PushFile(Path("elsewhere.bmp"));
    form->SaveAction.Execute();
    platform.PushCancel();
    form->SaveAction.Execute();
    EXPECT_EQ(platform.Dialogs.back().FileName, Path("elsewhere.bmp"));
    EXPECT_TRUE(std::filesystem::exists(Path("elsewhere.bmp")));
}

TEST_F(MainMenuTest, ResetPutsOnlyTheActiveTabsParametersBackAtTheirDefaults)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    form->InvFourieSizes.SetItemIndex(1);
    form->InvFourieSampling.SetText("8000");
    form->InvFourieLog.SetChecked(false);
    form->InvFouriePhase.Select(1);
    ASSERT_TRUE(form->InvFourieIterations.Enabled());
    form->FourieRange.SetText("90");

    form->ResetTabAction.Execute();
    EXPECT_EQ(form->InvFourieSizes.ItemIndex(), 5);
    EXPECT_EQ(form->InvFourieSampling.Text(), "44100");
    EXPECT_TRUE(form->InvFourieLog.Checked());
    EXPECT_EQ(form->InvFouriePhase.ItemIndex(), 0);
    EXPECT_FALSE(form->InvFourieIterations.Enabled()) << "brought in line as at start";
    EXPECT_EQ(form->FourieRange.Text(), "90") << "another tab keeps its values";
}

TEST_F(MainMenuTest, TheViewEntriesOpenTheShownPictureAndTheShownSound)
{
    TImageForm imageForm;
    TSpectrumForm spectrumForm;
    ImageForm = &imageForm;
    SpectrumForm = &spectrumForm;
    SelectTab(form->Sheet("Fourie"));
    EXPECT_FALSE(form->BitmapViewAction.Enabled());
    EXPECT_FALSE(form->SpectrumViewAction.Enabled());
    LoadByDialog(Wav("tone.wav", Sine(4096, 32.0)));
    EXPECT_FALSE(form->BitmapViewAction.Enabled());
    form->ConvertAction.Execute();
    TForm* shown = nullptr;
    platform.PushModal([&](TForm& window) { shown = &window; });
    form->BitmapViewAction.Execute();
    EXPECT_EQ(shown, &imageForm);
    EXPECT_EQ(imageForm.Picture, form->ResultSignal.get());
    platform.PushModal([&](TForm& window) { shown = &window; });
    form->SpectrumViewAction.Execute();
    EXPECT_EQ(shown, &spectrumForm);
    ImageForm = nullptr;
    SpectrumForm = nullptr;
}

} // namespace
