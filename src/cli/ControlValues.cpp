/*
 * Turns text values into changes of form controls and reads controls back as text. ChangeTo picks
 * a helper by the control's kind; the value is checked at once, with TUsageError thrown for a bad
 * one, and the change itself is returned as a function to run later. A caller can thus have a
 * whole set of values checked before the first control moves. The returned functions refer to the
 * control rather than own it, so the control must outlive them.
 */
#include "cli/ControlValues.h"

#include "cli/UsageError.h"
#include "settings/StoredValue.h"
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/PageControl.h"
#include "toolkit/RangeControls.h"

#include <charconv>
#include <optional>

namespace {

// Both the reported class name and the C++ type must match, so a derived class that reports
// another name gives null.
template <class T> T* As(TControl& control, const char* kind)
{
    return control.ClassName() == kind ? dynamic_cast<T*>(&control) : nullptr;
}

// The whole text as a decimal integer.
std::optional<int> WholeNumber(const std::string& text)
{
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first character that does not fit, so "12x" leaves end short of last
    // and is refused, as are "+5", " 5" and a number too large for int.
    if (error != std::errc() || end != last || text.empty())
        return std::nullopt;
    return value;
}

[[noreturn]] void Refuse(const TControl& control, const std::string& value, const std::string& takes)
{
    throw TUsageError("\"" + value + "\" is not a value for " + control.Name() + " (" + control.ClassName() +
                      "), which takes " + takes);
}

// The index value names among the items of owner: "#N", or an item's text;
// with plainIndex also a plain index. None when it names no item; a "#N" that
// is no index of the items is refused.
std::optional<int> ItemIndexOf(const TControl& owner, const std::vector<std::string>& items, const std::string& value,
                               bool plainIndex)
{
    const int count = static_cast<int>(items.size());
    const auto inRange = [count](std::optional<int> index) { return index && *index >= 0 && *index < count; };
    if (value.size() > 1 && value[0] == '#') {
        // A "#" followed by something other than a number is no index and goes on to be compared
        // with the item texts.
        if (const std::optional<int> index = WholeNumber(value.substr(1))) {
            if (!inRange(index))
                throw TUsageError(owner.Name() + " has no item " + value + " (its items are #0 to #" +
                                  std::to_string(count - 1) + ")");
            return index;
        }
    }
    // With duplicate texts the first item wins; a later one can be reached as "#N".
    for (int i = 0; i < count; ++i)
        if (items[i] == value)
            return i;
    // Texts were tried first, so a plain index counts only when no item reads the same: among the
    // items 1, 2 and 4 the value "2" gives index 1, the item's own, and "0" gives index 0.
    if (const std::optional<int> index = WholeNumber(value); plainIndex && inRange(index))
        return index;
    return std::nullopt;
}

std::optional<int> ItemIndexOf(const TItemsControl& list, const std::string& value, bool plainIndex)
{
    return ItemIndexOf(list, list.Items().Items(), value, plainIndex);
}

// A page control inside a tab: which of its pages is shown is a parameter of the tab.
const TPageControl* InnerPageControl(const TControl& control)
{
    const auto* pages = control.ClassName() == "TPageControl" ? dynamic_cast<const TPageControl*>(&control) : nullptr;
    // Only a page control whose direct parent is a tab sheet counts, which leaves out one placed
    // straight on a form.
    return pages && dynamic_cast<const TTabSheet*>(control.Parent()) ? pages : nullptr;
}

std::vector<std::string> PageCaptions(const TPageControl& pages)
{
    std::vector<std::string> captions;
    for (int i = 0; i < pages.PageCount(); ++i)
        captions.push_back(pages.Pages(i)->Caption());
    return captions;
}

// Each returns the user's change to the value, or refuses the value.
std::function<void()> CheckBoxChange(TCheckBox& box, const std::string& value)
{
    if (value != "yes" && value != "no")
        Refuse(box, value, "yes or no");
    // The value is compared now and only the resulting bool is kept, so the function does not
    // depend on the caller's string.
    return [&box, checked = value == "yes"] { box.SetChecked(checked); };
}

std::function<void()> RadioGroupChange(TRadioGroup& radio, const std::string& value)
{
    // A radio group also takes a plain index, the form in which ControlValue reports it.
    const std::optional<int> index = ItemIndexOf(radio, value, true);
    if (!index)
        Refuse(radio, value, "an index from 0 to " + std::to_string(radio.Items().Count() - 1) + ", an item or #N");
    return [&radio, i = *index] { radio.SetItemIndex(i); };
}

std::function<void()> ComboBoxChange(TComboBox& combo, const std::string& value)
{
    // A plain number is not taken as an index here, since it may be text meant for an editable
    // box; "#N" is the way to give an index.
    if (const std::optional<int> index = ItemIndexOf(combo, value, false))
        return [&combo, i = *index] { combo.Select(i); };
    // A drop-down list has no free text, so a value that matches no item is refused; the other
    // styles take it as typed text.
    if (combo.Style() == csDropDownList)
        Refuse(combo, value, "one of its items or #N");
    return [&combo, value] { combo.Edit(value); };
}

std::function<void()> PageChange(TPageControl& pages, const std::string& value)
{
    const std::optional<int> index = ItemIndexOf(pages, PageCaptions(pages), value, false);
    if (!index)
        Refuse(pages, value, "the caption of one of its pages or #N");
    // The page is looked up now, so the function selects the page that was checked.
    return [&pages, page = pages.Pages(*index)] { pages.Select(page); };
}

std::function<void()> TrackBarChange(TTrackBar& bar, const std::string& value)
{
    const std::optional<int> position = WholeNumber(value);
    // Both ends of the range are allowed: a bar from 0 to 10 takes 0 and 10 and refuses 11.
    if (!position || *position < bar.Min() || *position > bar.Max())
        Refuse(bar, value, "a position from " + std::to_string(bar.Min()) + " to " + std::to_string(bar.Max()));
    return [&bar, p = *position] { bar.Move(p); };
}

std::function<void()> SpeedButtonChange(TSpeedButton& button, const std::string& value)
{
    if (value != "1" && value != "0")
        Refuse(button, value, "1 (down) or 0 (up)");
    // Down is compared when the function runs, not when it is made, so changes run in between are
    // taken into account. A button already in the wanted state is not clicked, and its click
    // handler does not run.
    return [&button, down = value == "1"] {
        if (button.Down() != down)
            button.Click();
    };
}

// Depth first, each control before those inside it. Children are searched even when their parent
// is not settable, as controls can sit in plain panels.
void CollectSettable(TControl& root, std::vector<TControl*>& found)
{
    for (TControl* child : root.Controls()) {
        if (IsSettable(*child))
            found.push_back(child);
        CollectSettable(*child, found);
    }
}

} // namespace

bool IsSettable(const TControl& control)
{
    // ChangeTo has its own list of kinds, so a kind newly kept by StoredValue also needs a branch
    // there, or setting it ends in its final throw.
    return StoredValue(control).has_value() || InnerPageControl(control);
}

std::vector<TControl*> SettableControls(TControl& root)
{
    std::vector<TControl*> found;
    CollectSettable(root, found);
    return found;
}

std::string ControlValue(const TControl& control)
{
    // A list is given its item, where the settings file keeps the index.
    if (control.ClassName() == "TComboBox")
        return control.Text();
    // With no active page the value is empty.
    if (const TPageControl* pages = InnerPageControl(control))
        return pages->ActivePage() ? pages->ActivePage()->Caption() : std::string();
    // A control without a stored value gives its text instead.
    return StoredValue(control).value_or(control.Text());
}

std::vector<std::string> ControlItems(const TControl& control)
{
    if (const TPageControl* pages = InnerPageControl(control))
        return PageCaptions(*pages);
    const auto* list = dynamic_cast<const TItemsControl*>(&control);
    return list ? list->Items().Items() : std::vector<std::string>();
}

std::function<void()> ChangeTo(TControl& control, const std::string& value)
{
    // An edit takes any text, the empty one included; the value is copied because the function may
    // outlive the argument.
    if (auto* edit = As<TEdit>(control, "TEdit"))
        return [edit, value] { edit->SetText(value); };
    if (auto* box = As<TCheckBox>(control, "TCheckBox"))
        return CheckBoxChange(*box, value);
    if (auto* radio = As<TRadioGroup>(control, "TRadioGroup"))
        return RadioGroupChange(*radio, value);
    if (auto* combo = As<TComboBox>(control, "TComboBox"))
        return ComboBoxChange(*combo, value);
    if (auto* bar = As<TTrackBar>(control, "TTrackBar"))
        return TrackBarChange(*bar, value);
    if (auto* button = As<TSpeedButton>(control, "TSpeedButton"))
        return SpeedButtonChange(*button, value);
    // InnerPageControl has already confirmed the type by dynamic_cast, so the static_cast holds.
    if (InnerPageControl(control))
        return PageChange(static_cast<TPageControl&>(control), value);
    throw TUsageError(control.Name() + " (" + control.ClassName() + ") cannot be set");
}
