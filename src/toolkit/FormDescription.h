/*
 * Sets up controls for form descriptions, so that a name, a parent and the starting values are
 * given in one call. The Add helpers begin with Place and then set what their kind of control
 * needs. They work on controls the caller already has and hand back the same reference, creating
 * and owning nothing.
 */
#pragma once
// Helpers of the form descriptions: a control named and put under its parent,
// with its caption, text or hint.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/Image.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

#include <initializer_list>
#include <string>

// Returns the control as its own type rather than as TControl, so that a call can go straight on
// to a setter of the derived class, as AddList does with SetStyle.
template <class C> C& Place(C& control, const char* name, TControl* parent)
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

// An edit reports text changes made from code too, so an OnChange handler assigned before this
// call can run for the starting text.
inline TEdit& AddEdit(TEdit& edit, const char* name, TControl* parent, const std::string& text)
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
    // The limits come before the position, so that the position meets the final range and not the
    // spinner's defaults.
    spinner.SetMin(min);
    spinner.SetMax(max);
    spinner.SetIncrement(increment);
    spinner.SetPosition(position);
    // The edit is joined last, once range, step and position have their final values.
    spinner.SetAssociate(&edit);
    return spinner;
}

inline TComboBox& AddList(TComboBox& list, const char* name, TControl* parent, std::initializer_list<const char*> items,
                          TComboBoxStyle style = csDropDownList)
{
    // Leaves the choice of an item to the caller, unlike AddRadioGroup, which takes an index.
    Place(list, name, parent).SetStyle(style);
    for (const char* item : items)
        list.Items().Add(item);
    return list;
}

inline TRadioGroup& AddRadioGroup(TRadioGroup& group, const char* name, TControl* parent, const char* caption,
                                  std::initializer_list<const char*> items, int index)
{
    Place(group, name, parent).SetCaption(caption);
    for (const char* item : items)
        group.Items().Add(item);
    // Must follow the items, because the index refers to one of them.
    group.SetItemIndex(index);
    return group;
}

inline TTrackBar& AddTrackBar(TTrackBar& bar, const char* name, TControl* parent, int min, int max, int position)
{
    Place(bar, name, parent);
    bar.SetMin(min);
    bar.SetMax(max);
    bar.SetPosition(position);
    return bar;
}

// A picture of width by height that the user draws on with the cross cursor.
inline TImage& AddGraph(TImage& image, const char* name, TControl* parent, int width, int height)
{
    // Only the size is given by the caller; the corner is put at 0, 0, so a picture wanted
    // elsewhere has to be moved after this call.
    Place(image, name, parent).SetBounds(0, 0, width, height);
    image.SetCursor(crCross);
    return image;
}
