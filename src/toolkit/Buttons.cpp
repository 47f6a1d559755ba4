/*
 * State changes and clicks of the button classes. Setters store a value and tell the view, while
 * Click applies the button's own effect first and then fires OnClick, so a handler sees the new
 * state.
 */
#include "toolkit/Buttons.h"
#include "toolkit/Form.h"

void TButton::SetDefault(bool isDefault)
{
    ChangeState(m_default, isDefault);
}

void TButton::SetCancel(bool isCancel)
{
    ChangeState(m_cancel, isCancel);
}

void TButton::Click()
{
    if (TForm* form = ParentForm(); form && m_modalResult != 0)
        form->SetModalResult(m_modalResult);
    TControl::Click();
}

void TSpeedButton::SetDown(bool down)
{
    if (down == m_down)
        return;
    // Stored before the others are released. They get SetDown(false), which releases nobody, so
    // the calls go no deeper.
    m_down = down;
    if (m_down)
        ReleaseOthersInGroup();
    Changed();
}

void TSpeedButton::SetFlat(bool flat)
{
    ChangeState(m_flat, flat);
}

void TSpeedButton::ReleaseOthersInGroup()
{
    if (m_groupIndex == 0 || !Parent())
        return;
    for (TControl* sibling : Parent()->Controls()) {
        auto* other = dynamic_cast<TSpeedButton*>(sibling);
        if (other && other != this && other->m_groupIndex == m_groupIndex)
            other->SetDown(false);
    }
}

void TSpeedButton::Click()
{
    if (m_groupIndex != 0) {
        // A group button that is already down stays down unless m_allowAllUp is set; OnClick fires
        // either way.
        if (!m_down)
            SetDown(true);
        else if (m_allowAllUp)
            SetDown(false);
    }
    TControl::Click();
}

void TCheckBox::SetChecked(bool checked)
{
    // Click() comes through here too, so a toggle fires OnClick just once.
    if (ChangeState(m_checked, checked))
        Fire(OnClick, this);
}
