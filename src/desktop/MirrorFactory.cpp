/*
 * Finds the mirror class for a control by trying dynamic casts in a fixed order, then walks the
 * control tree depth first. Each mirror is added to its parent before its own children are built,
 * so in the owned list a parent's mirror stands before those of its descendants.
 */
#include "desktop/MirrorFactory.h"
#include "desktop/ButtonMirrors.h"
#include "desktop/ContainerMirrors.h"
#include "desktop/GridMirror.h"
#include "desktop/ImageMirror.h"
#include "desktop/ListMirrors.h"
#include "desktop/RangeMirrors.h"
#include "desktop/TextMirrors.h"
#include "toolkit/Buttons.h"
#include "toolkit/Containers.h"
#include "toolkit/EditControls.h"
#include "toolkit/Grids.h"
#include "toolkit/Image.h"
#include "toolkit/ListControls.h"
#include "toolkit/PageControl.h"
#include "toolkit/RangeControls.h"

namespace {

// Returns true once out is filled, which stops the || chain in CreateMirror. A failed cast leaves
// out empty and returns false, so the next pair is tried.
template <class C, class M> bool Make(TControl& control, QWidget* host, std::unique_ptr<TControlMirror>& out)
{
    if (out)
        return true;
    if (auto* typed = dynamic_cast<C*>(&control))
        out = std::make_unique<M>(*typed, host);
    return out != nullptr;
}

std::unique_ptr<TControlMirror> CreateMirror(TControl& control, QWidget* host)
{
    std::unique_ptr<TControlMirror> m;
    // The first match wins, and dynamic_cast also accepts derived classes: a class derived from
    // another in this chain must be tried before its base.
    Make<TButton, TButtonMirror>(control, host, m) || Make<TSpeedButton, TSpeedButtonMirror>(control, host, m) ||
        Make<TCheckBox, TCheckBoxMirror>(control, host, m) || Make<TEdit, TEditMirror>(control, host, m) ||
        Make<TLabel, TLabelMirror>(control, host, m) || Make<TMemo, TMemoMirror>(control, host, m) ||
        Make<TRadioGroup, TRadioGroupMirror>(control, host, m) || Make<TComboBox, TComboBoxMirror>(control, host, m) ||
        Make<TListBox, TListBoxMirror>(control, host, m) || Make<TTrackBar, TTrackBarMirror>(control, host, m) ||
        Make<TUpDown, TUpDownMirror>(control, host, m) || Make<TProgressBar, TProgressBarMirror>(control, host, m) ||
        Make<TStringGrid, TStringGridMirror>(control, host, m) || Make<TImage, TImageMirror>(control, host, m) ||
        Make<TGroupBox, TGroupBoxMirror>(control, host, m) || Make<TScrollBox, TScrollBoxMirror>(control, host, m) ||
        Make<TTabSheet, TTabSheetMirror>(control, host, m) || Make<TPageControl, TPageControlMirror>(control, host, m);
    // Any class not matched above gets a panel mirror, so the result is never null.
    if (!m)
        m = std::make_unique<TPanelMirror>(control, host);
    return m;
}

} // namespace

void MirrorChildren(TControlMirror& parent, TMirrorList& owned)
{
    for (TControl* child : parent.Control()->Controls()) {
        std::unique_ptr<TControlMirror> mirror = CreateMirror(*child, parent.ChildHost());
        // Taken before the move below empties the pointer. It stays valid while owned grows, since
        // only the unique_ptrs are moved, not the mirrors.
        TControlMirror& ref = *mirror;
        parent.AddChild(mirror.get());
        owned.push_back(std::move(mirror));
        MirrorChildren(ref, owned);
    }
    // Comes after the recursion, so children are refreshed before their parent.
    parent.Refresh();
}
