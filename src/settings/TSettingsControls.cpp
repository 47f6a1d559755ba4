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

// The whole number of text when it lies in first..last; none otherwise.
std::optional<int> InRange(const std::string& text, int first, int last)
{
    const std::optional<int> number = WholeInt(text);
    if (!number || *number < first || *number > last)
        return std::nullopt;
    return number;
}

bool IsTextKind(const TControl& control)
{
    return As<TCheckBox>(control, "TCheckBox") || As<TEdit>(control, "TEdit");
}

// Sets the control from the document. A missing key leaves its current
// state, the default. False for a kind that cannot be stored.
bool ReadFrom(const IniDocument& doc, TControl* control, const std::string& section)
{
    if (!StoredValue(*control))
        return false;
    const auto value =
        FetchProfileValue(doc, section, control->Name(), IsTextKind(*control) ? kTextBuffer : kIntBuffer);
    if (value)
        SetStoredValue(*control, *value);
    return true;
}

} // namespace

bool SetStoredValue(TControl& control, const std::string& value)
{
    TControl* c = &control;
    if (auto* box = As<TCheckBox>(c, "TCheckBox")) {
        if (value != "yes" && value != "no")
            return false;
        box->SetChecked(value == "yes");
    } else if (auto* edit = As<TEdit>(c, "TEdit")) {
        edit->SetText(value);
    } else if (auto* combo = As<TComboBox>(c, "TComboBox")) {
        const auto index = InRange(value, 0, combo->Items().Count() - 1);
        if (!index)
            return false;
        combo->SetItemIndex(*index);
    } else if (auto* radio = As<TRadioGroup>(c, "TRadioGroup")) {
        const auto index = InRange(value, 0, radio->Items().Count() - 1);
        if (!index)
            return false;
        radio->SetItemIndex(*index);
    } else if (auto* bar = As<TTrackBar>(c, "TTrackBar")) {
        const auto position = InRange(value, bar->Min(), bar->Max());
        if (!position)
            return false;
        bar->SetPosition(*position);
    } else if (auto* button = As<TSpeedButton>(c, "TSpeedButton")) {
        const auto down = InRange(value, INT_MIN, INT_MAX);
        if (!down)
            return false;
        button->SetDown(*down != 0);
    } else {
        return false;
    }
    return true;
}

// The counterpart of ReadFrom: a kind added or a text changed here needs the same change there, or
// stored controls will not read back.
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
    // A group of one, so single controls follow the same rules and reporting as lists.
    ReadGroup({control}, section);
}

void TSettings::WriteControl(TControl* control, const std::string& section)
{
    WriteGroup({control}, section);
}

void TSettings::ReadGroup(const std::vector<TControl*>& controls, const std::string& section)
{
    // One snapshot serves the whole list, so a write to the file while the controls are being set
    // does not affect the later ones.
    const IniDocument doc = Load();
    for (TControl* control : controls) {
        TL_ASSERT(control);
        if (!ReadFrom(doc, control, section))
            ReportUnknownKind(control);
    }
}

void TSettings::WriteGroup(const std::vector<TControl*>& controls, const std::string& section)
{
    // Collected inside the edit and reported after Update returns, so no message box waits between
    // reading the file and replacing it. If Update throws, none is shown.
    std::vector<TControl*> unknown;
    Update([&](IniDocument& doc) {
        for (TControl* control : controls) {
            TL_ASSERT(control);
            // Controls that can be stored are still written when others in the list cannot.
            if (const auto value = StoredValue(*control))
                doc.Set(section, control->Name(), OneLine(*value));
            else
                unknown.push_back(control);
        }
    });
    for (const TControl* control : unknown)
        ReportUnknownKind(control);
}
