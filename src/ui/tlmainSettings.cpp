// The main window's settings groups: their members in stored order, the
// restore at construction and the write by Exit.
#include "ui/tlmain.h"

#include "core/Assert.h"
#include "settings/TSettings.h"

#include <utility>

namespace {

// The section of the window's place and tab, apart from the groups.
const char* const kWindowSection = "Window";
const char* const kFoldersSection = "Folders";
const char* const kDialogKinds[] = {"Sources", "Results", "Channels", "Curves", "Convolution", "Batch", "Envelopes"};
// A restored size below this is not taken.
constexpr int kSmallestSide = 100;

} // namespace

void TForm1::BuildSettingsGroups()
{
    if (!SettingsGroups.empty())
        return;
    for (const TSettingsPart& section : SettingsSections()) {
        std::vector<TControl*> controls;
        for (const char* key : section.Keys) {
            controls.push_back(FindControl(*this, key));
            TL_ASSERT(controls.back());
        }
        SettingsGroups.emplace_back(section.Section, std::move(controls));
    }
}

void TForm1::RestoreSettings()
{
    if (!Settings)
        return;
    BuildSettingsGroups();
    for (const auto& [section, group] : SettingsGroups)
        Settings->ReadGroup(group, section);
}

void TForm1::WriteSettings()
{
    if (!Settings)
        return;
    BuildSettingsGroups();
    for (const auto& [section, group] : SettingsGroups)
        Settings->WriteGroup(group, section);
}

void TForm1::RestoreWindowPlace()
{
    if (!Settings)
        return;
    const int width = Settings->ReadInt("Width", kWindowSection, 0);
    const int height = Settings->ReadInt("Height", kWindowSection, 0);
    if (width >= kSmallestSide && height >= kSmallestSide)
        SetBounds(Settings->ReadInt("Left", kWindowSection, 0), Settings->ReadInt("Top", kWindowSection, 0), width,
                  height);
    ShowTab(Settings->ReadString("Tab", kWindowSection, ""));
    for (const char* key : kDialogKinds)
        DialogFolders[key] = Settings->ReadString(key, kFoldersSection, "");
}

void TForm1::WriteWindowPlace()
{
    if (!Settings)
        return;
    Settings->WriteInt("Left", kWindowSection, Left());
    Settings->WriteInt("Top", kWindowSection, Top());
    Settings->WriteInt("Width", kWindowSection, Width());
    Settings->WriteInt("Height", kWindowSection, Height());
    Settings->WriteString("Tab", kWindowSection, ActiveCaption());
    for (const auto& [key, folder] : DialogFolders)
        if (!folder.empty())
            Settings->WriteString(key, kFoldersSection, folder);
}
