#include "cli/Conversion.h"

#include "cli/CommandLine.h"
#include "cli/ProgressLine.h"
#include "proc/frame/TabTable.h"
#include "signals/DblPictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "ui/Channel.h"
#include "ui/tlmain.h"

#include <iostream>

namespace {

// The Stereo tab's sounds are named in its edits and loaded by Convert.
void NameStereoSounds(TForm1& form, const TCommandLine& command)
{
    Application->Dispatch([&] {
        form.LeftEdit.SetText(command.Sources[0]);
        form.RightEdit.SetText(command.Sources[1]);
    });
}

// The sources loaded as the window loads files; false when one could not be read.
bool LoadSources(TForm1& form, const TCommandLine& command)
{
    TLoadOutcome outcome;
    if (!Application->Dispatch([&] { outcome = form.LoadSourceFiles(command.Sources, command.Channel); }))
        return false;
    if (auto* sound = dynamic_cast<WaveSignal*>(form.SourceSignal.get()); sound && !sound->LoadNote().empty())
        std::cerr << "tonalux-cli: " << sound->LoadNote() << '\n';
    return outcome.Loaded();
}

// False when a file could not be written, as the writer's message said.
bool SaveResult(TForm1& form, const TCommandLine& command)
{
    auto* pair = dynamic_cast<DblPictureSignal*>(form.ResultSignal.get());
    bool saved = false;
    const bool finished = Application->Dispatch([&] {
        if (!pair) {
            saved = form.ResultSignal->SaveToFile(command.Out);
            return;
        }
        {
            TPictureSelection first(*pair, true);
            saved = pair->SaveToFile(command.Out);
        }
        if (!command.Out2.empty()) {
            TPictureSelection second(*pair, false);
            saved = pair->SaveToFile(command.Out2) && saved;
        }
    });
    return finished && saved;
}

} // namespace

int RunConversion(TForm1& form, TProgressLine& progress, const TCommandLine& command)
{
    // The channel of a stereo file read as mono, for the source and for the
    // sounds Convert loads (the Stereo tab's, the convolution window).
    if (ChannelForm)
        ChannelForm->PresetChannel = command.Channel;
    const TTab& tab = TabNamed(command.Tab);
    if (tab.Composed)
        NameStereoSounds(form, command);
    else if (!tab.Generates() && !LoadSources(form, command))
        return 1;

    progress.Attach(form.ProgressBar1);
    // An error that escapes ends the conversion without a result.
    TOutcome outcome = TOutcome::Refused({});
    Application->Dispatch([&] { outcome = form.Convert(nullptr); });
    progress.Detach();
    if (!outcome.HoldsResult()) {
        const TTab* tab = form.ActiveTab();
        if (outcome.IsRefused() && tab && tab->CommandLineHint && form.Processor)
            if (const char* hint = tab->CommandLineHint(*form.Processor))
                std::cerr << "tonalux-cli: " << hint << '\n';
        std::cerr << "tonalux-cli: the conversion produced no result\n";
        return 1;
    }
    if (!form.ResultNote.empty())
        std::cerr << "tonalux-cli: " << form.ResultNote << '\n';
    return SaveResult(form, command) ? 0 : 1;
}
