// The main window's settings groups: their members in stored order, the
// restore at construction and the write by Exit.
#include "ui/tlmain.h"

#include "settings/StoredValue.h"
#include "settings/TSettings.h"
#include "toolkit/Platform.h"
#include "ui/FirstStartBounds.h"

#include <utility>

namespace {

// The groups with their sections, in the order of restoring and writing.
const std::pair<const char*, std::vector<TControl*> TForm1::*> kGroups[] = {
    {"Fourie", &TForm1::FourieGroup},   {"Musical", &TForm1::MusicalGroup},     {"Misc", &TForm1::MiscGroup},
    {"Threads", &TForm1::ThreadsGroup}, {"Vibro", &TForm1::VibroGroup},         {"Model", &TForm1::ModelGroup},
    {"Shuffle", &TForm1::ShuffleGroup}, {"Envelopes", &TForm1::EnvelopesGroup}, {"Filters", &TForm1::FiltersGroup},
};

// The section of the window's place and tab, apart from the groups.
const char* const kWindowSection = "Window";
const char* const kFoldersSection = "Folders";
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
    if (!FourieGroup.empty())
        return;
    FourieGroup = {&FourieRange,        &FourieSizes,       &FourieLog,
                   &FourColors,         &InvFourieSampling, &InvFourieTransposeEdit,
                   &InvFourieRange,     &InvFourieSizes,    &InvFourStereo,
                   &InFourColors,       &InvFourieLog,      &InvFouriePhase,
                   &InvFourieIterations};
    MusicalGroup = {&MusicalSampling, &MusicalRange, &MusicalLowest, &MusicalPack, &MusicalPixels, &MusicalLog};
    MiscGroup = {&PauseEdit, &ModeRadio,   &AutoPlayCheckBox, &MorphStyleComboBox, &MorphInterpolCheckBox,
                 &ConvSizes, &SpeedButton1};
    ThreadsGroup = {&ThreadFreqBar,      &ThreadAmplBar,       &ThreadSampleEdit,
                    &ThreadSizes,        &ThreadColorCheckBox, &ThreadQuintCheckBox,
                    &ThreadSnapCheckBox, &ThreadLogCheckBox,   &ThreadRangeEdit};
    VibroGroup = {&VibrFreqBar,      &VibrAmplBar,       &VibrSamplingEdit,  &VibrPeriodEdit,
                  &VibrSizes,        &VibrColorCheckBox, &VibrQuintCheckBox, &VibrShowCheckBox,
                  &VibrSnapCheckBox, &VibrLogCheckBox,   &VibrRangeEdit};
    ModelGroup = {&ModelSizes,         &ModelsSamplEdit,  &ModelTypes,        &ModelTimes,     &ModelsParEdit,
                  &FormulaeEdit,       &PhysModelSizes,   &PhysModelSampling, &PhysModelTimes, &PhysModelModulFreq,
                  &PhysModelModulAmpl, &PhysModelCarrier, &PhysCoeff1,        &PhysCoeff2};
    ShuffleGroup = {&ShuffleMinEdit, &ShuffleMaxEdit, &ShuffleGranEdit, &ShuffleResEdit};
    EnvelopesGroup = {&EnvRangeEdit,   &EnvLogCheckBox,    &EnvPackEdit,       &EnvMinFreqEdit,
                      &EnvMaxFreqEdit, &EnvSizeCombo,      &InvEnvRangeEdit,   &InvEnvLogCheckBox,
                      &InvEnvPackEdit, &InvEnvMinFreqEdit, &InvEnvMaxFreqEdit, &InvEnvelopSampling};
    // SmoothFilterSynchroCheck after the four edits on purpose: restored while
    // it is still ticked, each final value is copied over its original one,
    // as the program has always come up.
    FiltersGroup = {&FrontSmoothEdit1, &BackSmoothEdit1, &FrontSmoothEdit2, &BackSmoothEdit2, &SmoothFilterSynchroCheck,
                    &FiltSmoothDir,    &FiltMedianXEdit, &FiltMedianYEdit,  &FiltEchoXEdit,   &FiltEchoYEdit,
                    &FiltEchoNum,      &FiltEchoFade,    &FiltEnvDirection};
}

void TForm1::RestoreSettings()
{
    if (!Settings)
        return;
    BuildSettingsGroups();
    for (const auto& [section, group] : kGroups)
        Settings->ReadGroup(this->*group, section);
}

void TForm1::KeepDefaults()
{
    BuildSettingsGroups();
    for (const auto& [section, group] : kGroups)
        for (const TControl* control : this->*group)
            DefaultValues[control] = StoredValue(*control).value_or("");
}

void TForm1::ResetTab()
{
    const TTabSheet* page = PageControl1.ActivePage();
    // In the order of restoring, so that the controls' handlers see what a first start sees.
    for (const auto& [section, group] : kGroups)
        for (TControl* control : this->*group)
            if (OnPage(*control, page))
                SetStoredValue(*control, DefaultValues[control]);
    AlignRestoredControls();
}

void TForm1::WriteSettings()
{
    if (!Settings)
        return;
    BuildSettingsGroups();
    for (const auto& [section, group] : kGroups)
        Settings->WriteGroup(this->*group, section);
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
    RecentFiles.Write(*Settings);
    for (const auto& [key, folder] : DialogFolders)
        if (!folder.empty())
            Settings->WriteString(key, kFoldersSection, folder);
}
