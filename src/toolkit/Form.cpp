/*
 * Carries a window through showing, the modal loop, closing and hiding, while the platform does
 * the actual window work. Showing and hiding pass through DoShow and DoHide, which m_shown guards
 * against repeats. Closing a modal form only ends the platform's loop; ShowModal then hides the
 * form and returns the result.
 */
#include "toolkit/Form.h"
#include "toolkit/ModalResult.h"
#include "toolkit/Platform.h"

TForm::TForm()
{
    // Calls the base class because DoHide would return at once with m_shown still false, leaving
    // the base state untouched.
    TControl::SetVisible(false);
}

TForm::~TForm()
{
    if (m_modal && HasPlatform())
        Platform()->EndModal(*this);
    if (m_shown && HasPlatform())
        Platform()->HideForm(*this);
}

void TForm::DoShow()
{
    if (m_shown)
        return;
    // Set before the event fires, so that an OnShow handler which shows the form again returns at
    // once.
    m_shown = true;
    TControl::SetVisible(true);
    Platform()->ShowForm(*this);
    Fire(OnShow, this);
}

void TForm::DoHide()
{
    if (!m_shown)
        return;
    m_shown = false;
    TControl::SetVisible(false);
    Platform()->HideForm(*this);
    Fire(OnHide, this);
}

void TForm::SetVisible(bool visible)
{
    if (visible)
        DoShow();
    else
        DoHide();
}

void TForm::Show()
{
    DoShow();
    BringToFront();
}

void TForm::Hide()
{
    DoHide();
}

int TForm::ShowModal()
{
    if (m_modal)
        return mrNone;
    m_modalResult = 0;
    m_modal = true;
    DoShow();
    Platform()->RunModal(*this);
    // Cleared before hiding, so that an OnHide handler calling Close does not ask the platform to
    // end a loop that has already returned.
    m_modal = false;
    DoHide();
    return m_modalResult;
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

bool TForm::Close()
{
    if (!CloseQuery()) {
        // A refused result must not linger, or a later close without a result would return it
        // instead of mrCancel.
        if (m_modal)
            m_modalResult = 0;
        return false;
    }
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone) {
        if (m_modal)
            m_modalResult = 0;
        return false;
    }
    if (m_modal) {
        if (m_modalResult == 0)
            m_modalResult = mrCancel;
        Platform()->EndModal(*this);
    } else {
        DoHide();
    }
    return true;
}

void TForm::SetModalResult(int result)
{
    m_modalResult = result;
    if (m_modal && result != 0)
        Close();
}

void TForm::SetPosition(TPosition position)
{
    ChangeState(m_position, position);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    ChangeState(m_borderStyle, style);
}

void TForm::SetWindowState(TWindowState state)
{
    ChangeState(m_windowState, state);
}

void TForm::SetActiveControl(TControl* control)
{
    ChangeState(m_activeControl, control);
}

void TForm::ControlGone(TControl* control)
{
    if (control == m_activeControl)
        m_activeControl = nullptr;
}

void TForm::SetAcceptFiles(bool accept)
{
    ChangeState(m_acceptFiles, accept);
}

void TForm::DropFiles(const std::vector<std::string>& files)
{
    if (m_acceptFiles && OnDropFiles)
        OnDropFiles(this, files);
}

void TForm::Activate()
{
    Fire(OnActivate, this);
}

void TForm::BringToFront()
{
    Platform()->BringToFront(*this);
}

bool TForm::PressShortCut(const TShortCut& key)
{
    TAction* action = Menu ? Menu->FindShortCut(key) : nullptr;
    if (action)
        action->Execute();
    return action != nullptr;
}
