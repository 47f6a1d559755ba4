// The tool's command line on arbitrary arguments (separated by NUL bytes):
// parsing refuses with a usage error or makes a command, and its --set values
// go to the controls of a fresh window. Afterwards every value the tool lists
// for a control of the tab is taken back and leaves the control as it was.
#include "DecoderModule.h"
#include "HeadlessProgram.h"

#include "cli/CommandLine.h"
#include "cli/ControlValues.h"
#include "cli/TabPages.h"
#include "cli/UsageError.h"
#include "toolkit/Application.h"
#include "support/ScriptedPlatform.h"
#include "ui/Startup.h"
#include "ui/tlmain.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TScriptedPlatform* g_platform = nullptr;

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    return args;
}

// Lists each control's value and gives it back.
void CheckListedValuesTakeBack(TControl& root)
{
    for (TControl* control : SettableControls(root)) {
        const std::string value = ControlValue(*control);
        try {
            Application->Dispatch(ChangeTo(*control, value));
        } catch (const TUsageError&) {
            __builtin_trap();
        }
        if (ControlValue(*control) != value)
            __builtin_trap();
    }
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
    TCommandLine command;
    try {
        command = ParseCommandLine(Arguments(data, size));
    } catch (const TUsageError&) {
        return 0;
    }
    if (command.Action != caConvert && command.Action != caListControls)
        return 0;
    StartProgram("");
    try {
        TTabSheet& page = TabPage(*Form1, command.Tab);
        Form1->PageControl1.Select(&page);
        try {
            CheckSourceCount(command);
            ApplyAssignments(*Form1, page, command.Assignments);
        } catch (const TUsageError&) {}
        CheckListedValuesTakeBack(page);
        CheckListedValuesTakeBack(Form1->Panel3);
    } catch (const TUsageError&) {}
    EndProgram();
    return 0;
}
