// A settings file on arbitrary bytes applied to the whole program at start-up:
// every kind of control of the main window, its place and tab, the about
// window and both application lists. A list written back reads as it was, and
// once Exit has written the settings, a start from that file writes the same
// text again.
#include "DecoderModule.h"
#include "HeadlessProgram.h"
#include "FuzzInputFile.h"

#include "settings/TSettings.h"
#include "support/ScriptedPlatform.h"
#include "ui/ApplicationList.h"
#include "ui/Startup.h"
#include "ui/tlExtApp.h"
#include "ui/tlmain.h"

#include <fstream>
#include <iterator>

namespace {

TScriptedPlatform* g_platform = nullptr;

std::string TextOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The dialog's list of store, written back and read again: as long, and every
// entry that the dialog would let the user add the same. (A hand-made file may
// hold others, with control characters, that come back with blanks.)
void CheckListKept(TSettings* store)
{
    ExtAppForm->Store = store;
    ExtAppForm->LoadList();
    const std::vector<std::string> listed = ExtAppForm->ExtAppListBox.Items().Items();
    WriteApplications(*store, listed);
    ExtAppForm->LoadList();
    const std::vector<std::string> again = ExtAppForm->ExtAppListBox.Items().Items();
    if (again.size() != listed.size())
        __builtin_trap();
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (StoredPathProblem(listed[i]).empty() && again[i] != listed[i])
            __builtin_trap();
}

// A start from the file, its lists checked, and Exit.
std::string StartAndExit(const std::string& path)
{
    StartProgram(path);
    Form1->Show();
    CheckListKept(ImageAppSettings);
    CheckListKept(WaveAppSettings);
    Form1->ExitBtnClick(nullptr);
    EndProgram();
    return TextOf(path);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_platform = &HeadlessProgram(argc, argv);
    KeepDecoderModuleLoaded();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_platform->Messages.clear();
    const TFuzzInputFile input(data, size, ".ini");
    const std::string written = StartAndExit(input.Path());
    if (StartAndExit(input.Path()) != written)
        __builtin_trap();
    return 0;
}
