#include "cli/Conversion.h"

#include "cli/CliPlatform.h"
#include "cli/CommandLine.h"
#include "cli/ProgressLine.h"
#include "proc/frame/TabTable.h"
#include "signals/DblPictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"
#include "signals/ChannelQuestion.h"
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

// The Load action with its file dialog answered by the sources; false when
// nothing was loaded or a source could not be read.
bool LoadSources(TForm1& form, TCliPlatform& platform, const TCommandLine& command)
{
    platform.AnswerFileDialogs(command.Sources);
    const int errors = platform.ErrorsShown();
    bool loaded = false;
    Application->Dispatch([&] { loaded = form.LoadSource(command.Channel); });
    if (auto* sound = dynamic_cast<WaveSignal*>(form.SourceSignal.get()); sound && !sound->LoadNote().empty())
        std::cerr << "tonalux-cli: " << sound->LoadNote() << '\n';
    return loaded && platform.ErrorsShown() == errors;
}

bool SaveResult(TForm1& form, TCliPlatform& platform, const TCommandLine& command)
{
    const int errors = platform.ErrorsShown();
    auto* pair = dynamic_cast<DblPictureSignal*>(form.ResultSignal.get());
    const bool saved = Application->Dispatch([&] {
        if (!pair) {
            form.ResultSignal->SaveToFile(command.Out);
            return;
        }
        {
            TPictureSelection first(*pair, true);
            pair->SaveToFile(command.Out);
        }
        if (!command.Out2.empty()) {
            TPictureSelection second(*pair, false);
            pair->SaveToFile(command.Out2);
        }
    });
    return saved && platform.ErrorsShown() == errors;
}

} // namespace

int RunConversion(TForm1& form, TCliPlatform& platform, TProgressLine& progress, const TCommandLine& command)
{
    // The channel of a stereo file read as mono: given to the source's load,
    // and the answer to the loader's question for the Stereo tab's sounds.
    SetChannelQuestion([channel = command.Channel](const std::string&, int) { return channel; });
    if (TabNamed(command.Tab).Composed)
        NameStereoSounds(form, command);
    else if (!LoadSources(form, platform, command))
        return 1;

    const int dialogs = platform.DialogsAsked();
    progress.Attach(form.ProgressBar1);
    bool produced = false;
    Application->Dispatch([&] { produced = form.Convert(nullptr); });
    progress.Detach();
    if (!produced) {
        // Convert asks for a source again when the loaded one does not fit the tab's settings.
        const bool asked = platform.DialogsAsked() > dialogs;
        if (asked && platform.LastDialogTitle() == form.ConvOpenDialog.Title)
            std::cerr << "tonalux-cli: name the convolution window with --set ConvolutionWindowLabel=FILE\n";
        else if (asked)
            std::cerr << "tonalux-cli: Convert asked for another source (\"" << platform.LastDialogTitle()
                      << "\"): the source does not fit the tab's settings\n";
        std::cerr << "tonalux-cli: the conversion produced no result\n";
        return 1;
    }
    if (!form.ResultNote.empty())
        std::cerr << "tonalux-cli: " << form.ResultNote << '\n';
    return SaveResult(form, platform, command) ? 0 : 1;
}
