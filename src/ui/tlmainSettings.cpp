// The main window's settings groups: their members in stored order, the
// restore at construction and the write by Exit.
#include "ui/tlmain.h"

#include "core/Assert.h"
#include "settings/StoredValue.h"
#include "settings/TSettings.h"
#include "toolkit/Platform.h"
#include "ui/FirstStartBounds.h"

#include <utility>

namespace {

// The section of the window's place and tab, apart from the groups.
const char* const kWindowSection = "Window";
const char* const kFoldersSection = "Folders";
// The memory the undo steps may take, in MiB.
const char* const kUndoMemoryKey = "UndoMemoryMiB";
constexpr int kDefaultUndoMiB = static_cast<int>(kDefaultUndoBytes >> 20);
const char* const kDialogKinds[] = {"Sources", "Results", "Channels", "Curves", "Convolution", "Batch", "Envelopes"};
// Whether control lies on page.
bool OnPage(const TControl& control, const TTabSheet* page)
{
    for (const TControl* c = control.Parent(); c; c = c->Parent())
        if (c == page)
            return true;
    return false;
}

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

void TForm1::KeepDefaults()
{
    BuildSettingsGroups();
    for (const auto& [section, group] : SettingsGroups)
        for (const TControl* control : group)
            DefaultValues[control] = StoredValue(*control).value_or("");
}

void TForm1::ResetTab()
{
    const TTabSheet* page = PageControl1.ActivePage();
    // In the order of restoring, so that the controls' handlers see what a first start sees.
    for (const auto& [section, group] : SettingsGroups)
        for (TControl* control : group)
            if (OnPage(*control, page))
                SetStoredValue(*control, DefaultValues[control]);
    AlignRestoredControls();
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
    RecentFiles.Restore(*Settings);
    for (const char* key : kDialogKinds)
        DialogFolders[key] = Settings->ReadString(key, kFoldersSection, "");
    const int undoMiB = Settings->ReadInt(kUndoMemoryKey, kWindowSection, kDefaultUndoMiB);
    History.SetLimit(static_cast<std::size_t>(undoMiB >= 0 ? undoMiB : kDefaultUndoMiB) << 20);
}

void TForm1::PlaceAtFirstStart()
{
    const TRect bounds = FirstStartBounds(Platform()->AvailableScreen(), MainMinWidth, MainMinHeight);
    if (bounds.Width() > 0)
        SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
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
    Settings->WriteInt(kUndoMemoryKey, kWindowSection, static_cast<int>(History.Limit() >> 20));
    RecentFiles.Write(*Settings);
    for (const auto& [key, folder] : DialogFolders)
        if (!folder.empty())
            Settings->WriteString(key, kFoldersSection, folder);
}
