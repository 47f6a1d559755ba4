#pragma once
// Helpers of the form descriptions: a control named and put under its parent,
// with its caption, text or hint.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/RangeControls.h"

#include <string>

template <class C>
C& Place(C& control, const char* name, TControl* parent)
{
    control.SetName(name);
    control.SetParent(parent);
    return control;
}

inline void ShowHintText(TControl& control, const std::string& hint)
{
    control.SetHint(hint);
    control.SetShowHint(true);
}

inline TLabel& AddLabel(TLabel& label, const char* name, TControl* parent, const char* caption)
{
    Place(label, name, parent).SetCaption(caption);
    return label;
}

inline TEdit& AddEdit(TEdit& edit, const char* name, TControl* parent, const char* text)
{
    Place(edit, name, parent).SetText(text);
    return edit;
}

inline TCheckBox& AddCheckBox(TCheckBox& box, const char* name, TControl* parent, const char* caption, bool checked)
{
    Place(box, name, parent).SetCaption(caption);
    box.SetChecked(checked);
    return box;
}

inline TButton& AddButton(TButton& button, const char* name, TControl* parent, const char* caption)
{
    Place(button, name, parent).SetCaption(caption);
    return button;
}

// A spinner for edit; its position is the edit's default.
inline TUpDown& AddSpinner(TUpDown& spinner, const char* name, TControl* parent, TEdit& edit, int min, int max,
                           int increment, int position)
{
    Place(spinner, name, parent);
    spinner.SetMin(min);
    spinner.SetMax(max);
    spinner.SetIncrement(increment);
    spinner.SetPosition(position);
    spinner.SetAssociate(&edit);
    return spinner;
}
