/*
 * The state, tree and event core shared by the controls. Setters store a value and notify the view
 * only when it differs, and handlers run after the new state is in place. Parent and child
 * pointers do not own: SetParent and the destructor keep both sides of the link in step, while the
 * lifetime of each control is left to others.
 */
#include "toolkit/Control.h"
#include "toolkit/ControlView.h"
#include "toolkit/Form.h"
#include <algorithm>

TControl::~TControl()
{
    if (m_view)
        m_view->ControlDestroyed(this);
    // The search starts at the parent, because in this destructor the object is already just a
    // TControl and a dynamic_cast to TForm would fail. It must run before the link to the parent
    // is cut.
    if (TForm* form = m_parent ? m_parent->ParentForm() : nullptr)
        form->ControlGone(this);
    // Children are not deleted; they are left without a parent, so they never point at a destroyed
    // one.
    for (TControl* child : m_children)
        child->m_parent = nullptr;
    if (m_parent)
        LeaveParent();
}

// Needs a non-null m_parent and leaves it set; the caller replaces it or is being destroyed.
// ChildRemoved runs after the removal, so it sees the list without this control.
void TControl::LeaveParent()
{
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent->ChildRemoved(this);
}

void TControl::Changed()
{
    if (m_view)
        m_view->StateChanged(this);
}

void TControl::Repaint()
{
    if (m_view)
        m_view->Repaint(this);
}

void TControl::SetText(const std::string& text)
{
    if (ChangeState(m_text, text))
        TextChanged();
}

void TControl::SetHint(const std::string& hint)
{
    ChangeState(m_hint, hint);
}

void TControl::SetShowHint(bool show)
{
    ChangeState(m_showHint, show);
}

void TControl::SetEnabled(bool enabled)
{
    ChangeState(m_enabled, enabled);
}

void TControl::SetVisible(bool visible)
{
    ChangeState(m_visible, visible);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Clamped before the comparison, so asking for a width of -5 on a control of width 0 changes
    // nothing.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    bool resized = width != m_width || height != m_height;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    Changed();
    // A mere move does not fire OnResize. It comes last, so the handler sees the new bounds and
    // the view already knows.
    if (resized)
        Fire(OnResize, this);
}

void TControl::SetAlign(TAlign align)
{
    ChangeState(m_align, align);
}

void TControl::SetCursor(TCursor cursor)
{
    ChangeState(m_cursor, cursor);
}

void TControl::SetParent(TControl* parent)
{
    if (parent == m_parent)
        return;
    if (m_parent)
        LeaveParent();
    m_parent = parent;
    if (m_parent) {
        // Added at the end, so a control moved to another parent comes after the children already
        // there.
        m_parent->m_children.push_back(this);
        m_parent->ChildAdded(this);
    }
    Changed();
}

TForm* TControl::ParentForm()
{
    for (TControl* c = this; c; c = c->m_parent)
        if (auto* form = dynamic_cast<TForm*>(c))
            return form;
    return nullptr;
}

void TControl::SetFocus()
{
    // A form is its own ParentForm, so it is excluded here from becoming its own active control.
    if (TForm* form = ParentForm(); form && form != this)
        form->SetActiveControl(this);
}

void TControl::Click()
{
    Fire(OnClick, this);
}

void TControl::DblClick()
{
    Fire(OnDblClick, this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseWheel(TShiftState shift, int delta, int x, int y)
{
    if (OnMouseWheel)
        OnMouseWheel(this, shift, delta, x, y);
}

// Searches depth first in child order, so with duplicate names the first one met wins; root itself
// is tested before its children.
TControl* FindControl(TControl& root, const std::string& name)
{
    if (root.Name() == name)
        return &root;
    for (TControl* child : root.Controls())
        if (TControl* found = FindControl(*child, name))
            return found;
    return nullptr;
}
