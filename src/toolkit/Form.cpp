#include "toolkit/Form.h"
#include "toolkit/ModalResult.h"
#include "toolkit/Platform.h"

TForm::TForm() { TControl::SetVisible(false); }

TForm::~TForm()
{
    if (m_modal && HasPlatform()) Platform()->EndModal(*this);
    if (m_shown && HasPlatform()) Platform()->HideForm(*this);
}

void TForm::DoShow()
{
    if (m_shown) return;
    m_shown = true;
    TControl::SetVisible(true);
    Platform()->ShowForm(*this);
    Fire(OnShow, this);
}

void TForm::DoHide()
{
    if (!m_shown) return;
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

void TForm::Hide() { DoHide(); }

int TForm::ShowModal()
{
    if (m_modal) return mrNone;
    m_modalResult = 0;
    m_modal = true;
    DoShow();
    Platform()->RunModal(*this);
    m_modal = false;
    DoHide();
    return m_modalResult;
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

bool TForm::Close()
{
    if (!CloseQuery()) {
        if (m_modal) m_modalResult = 0;
        return false;
    }
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) {
        if (m_modal) m_modalResult = 0;
        return false;
    }
    if (m_modal) {
        if (m_modalResult == 0) m_modalResult = mrCancel;
        Platform()->EndModal(*this);
    } else {
        DoHide();
    }
    return true;
}

void TForm::SetModalResult(int result)
{
    m_modalResult = result;
    if (m_modal && result != 0) Close();
}

void TForm::SetPosition(TPosition position)
{
    if (position == m_position) return;
    m_position = position;
    Changed();
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == m_borderStyle) return;
    m_borderStyle = style;
    Changed();
}

void TForm::SetActiveControl(TControl* control)
{
    if (control == m_activeControl) return;
    m_activeControl = control;
    Changed();
}

void TForm::ControlGone(TControl* control)
{
    if (control == m_activeControl) m_activeControl = nullptr;
}

void TForm::SetAcceptFiles(bool accept)
{
    if (accept == m_acceptFiles) return;
    m_acceptFiles = accept;
    Changed();
}

void TForm::DropFiles(const std::vector<std::string>& files)
{
    if (m_acceptFiles && OnDropFiles) OnDropFiles(this, files);
}

void TForm::Activate() { Fire(OnActivate, this); }

void TForm::BringToFront() { Platform()->BringToFront(*this); }
