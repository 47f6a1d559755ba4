// Reading and writing whole controls, by their class name.
#include "settings/TSettings.h"

#include "core/Assert.h"
#include "settings/IniDocument.h"
#include "settings/ProfileValue.h"
#include "settings/StoredValue.h"
#include "toolkit/Application.h"
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

#include <climits>
#include <optional>

namespace {

template <class T> T* As(TControl* control, const char* kind)
{
    return control->ClassName() == kind ? dynamic_cast<T*>(control) : nullptr;
}

template <class T> const T* As(const TControl& control, const char* kind)
{
    return control.ClassName() == kind ? dynamic_cast<const T*>(&control) : nullptr;
}

void ReportUnknownKind(const TControl* control)
{
    ShowMessage(control->ClassName());
}

// The stored whole number when it lies in first..last; none otherwise.
std::optional<int> FetchInRange(const IniDocument& doc, const std::string& section, const std::string& key, int first,
                                int last)
{
    const std::optional<std::string> value = FetchProfileValue(doc, section, key, kIntBuffer);
    const std::optional<int> number = value ? WholeInt(*value) : std::nullopt;
    if (!number || *number < first || *number > last)
        return std::nullopt;
    return number;
}

// Sets the control from the document. A missing key, or a value the control
// cannot show (an index beyond its items, a position beyond its range, a
// check box's text other than "yes" or "no"), leaves its current state, the
// default. False for a kind that cannot be stored.
bool ReadFrom(const IniDocument& doc, TControl* control, const std::string& section)
{
    const std::string& key = control->Name();
    if (auto* box = As<TCheckBox>(control, "TCheckBox")) {
        const std::string text = FetchProfileText(doc, section, key, "");
        if (text == "yes" || text == "no")
            box->SetChecked(text == "yes");
    } else if (auto* edit = As<TEdit>(control, "TEdit")) {
        edit->SetText(FetchProfileText(doc, section, key, edit->Text()));
    } else if (auto* combo = As<TComboBox>(control, "TComboBox")) {
        if (const auto index = FetchInRange(doc, section, key, 0, combo->Items().Count() - 1))
            combo->SetItemIndex(*index);
    } else if (auto* radio = As<TRadioGroup>(control, "TRadioGroup")) {
        if (const auto index = FetchInRange(doc, section, key, 0, radio->Items().Count() - 1))
            radio->SetItemIndex(*index);
    } else if (auto* bar = As<TTrackBar>(control, "TTrackBar")) {
        if (const auto position = FetchInRange(doc, section, key, bar->Min(), bar->Max()))
            bar->SetPosition(*position);
    } else if (auto* button = As<TSpeedButton>(control, "TSpeedButton")) {
        if (const auto down = FetchInRange(doc, section, key, INT_MIN, INT_MAX))
            button->SetDown(*down != 0);
    } else {
        return false;
    }
    return true;
}

} // namespace

std::optional<std::string> StoredValue(const TControl& control)
{
    if (const auto* box = As<TCheckBox>(control, "TCheckBox"))
        return box->Checked() ? "yes" : "no";
    if (const auto* edit = As<TEdit>(control, "TEdit"))
        return edit->Text();
    if (const auto* combo = As<TComboBox>(control, "TComboBox"))
        return std::to_string(combo->ItemIndex());
    if (const auto* radio = As<TRadioGroup>(control, "TRadioGroup"))
        return std::to_string(radio->ItemIndex());
    if (const auto* bar = As<TTrackBar>(control, "TTrackBar"))
        return std::to_string(bar->Position());
    if (const auto* button = As<TSpeedButton>(control, "TSpeedButton"))
        return button->Down() ? "1" : "0";
    return std::nullopt;
}

void TSettings::ReadControl(TControl* control, const std::string& section)
{
    ReadGroup({control}, section);
}

void TSettings::WriteControl(TControl* control, const std::string& section)
{
    WriteGroup({control}, section);
}

void TSettings::ReadGroup(const std::vector<TControl*>& controls, const std::string& section)
{
    const IniDocument doc = Load();
    for (TControl* control : controls) {
        TL_ASSERT(control);
        if (!ReadFrom(doc, control, section))
            ReportUnknownKind(control);
    }
}

void TSettings::WriteGroup(const std::vector<TControl*>& controls, const std::string& section)
{
    std::vector<TControl*> unknown;
    Update([&](IniDocument& doc) {
        for (TControl* control : controls) {
            TL_ASSERT(control);
            if (const auto value = StoredValue(*control))
                doc.Set(section, control->Name(), OneLine(*value));
            else
                unknown.push_back(control);
        }
    });
    for (const TControl* control : unknown)
        ReportUnknownKind(control);
}
