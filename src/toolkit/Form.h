#pragma once
// TForm: a window. Show() shows it modeless; ShowModal() runs the platform's
// modal loop and returns the modal result once the form has closed.
// Closing asks OnCloseQuery first; a refusal keeps the form open.
#include "toolkit/Control.h"
#include "toolkit/Menus.h"
#include <functional>
#include <string>
#include <vector>

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition { poDesigned, poScreenCenter };
enum TFormBorderStyle { bsSizeable, bsSingle, bsDialog, bsNone };
enum TWindowState { wsNormal, wsMaximized };

// The smallest size the user may give a window; 0 leaves a side free.
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
};

using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TDropFilesEvent = std::function<void(TObject* Sender, const std::vector<std::string>& Files)>;

class TForm : public TControl {
public:
    TForm();
    ~TForm() override;
    std::string ClassName() const override { return "TForm"; }

    void Show();
    int ShowModal();
    void Hide();
    // Asks OnCloseQuery; when allowed fires OnClose and hides the form (a
    // modal form also ends its loop, with mrCancel unless a result is set).
    // Returns whether the form closed.
    bool Close();
    void SetVisible(bool visible) override;

    // Setting a non-zero result on a modal form closes it (as Close does).
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result);
    bool Modal() const { return m_modal; }

    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position);
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TSizeConstraints Constraints;
    // How the window appears when it is shown.
    TWindowState WindowState() const { return m_windowState; }
    void SetWindowState(TWindowState state);
    // The control that has the focus, or nullptr; cleared when that control goes.
    TControl* ActiveControl() const { return m_activeControl; }
    void SetActiveControl(TControl* control);

    // Whether dropped files reach OnDropFiles.
    bool AcceptFiles() const { return m_acceptFiles; }
    void SetAcceptFiles(bool accept);
    // Called by the front end for files dropped on the form.
    void DropFiles(const std::vector<std::string>& files);
    // Called by the front end when the form becomes the active window.
    void Activate();
    void BringToFront();

    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TDropFilesEvent OnDropFiles;

    // The menu bar, or nullptr. Its actions' keys work wherever the focus is
    // in the form; a key that an edit with the focus takes itself (Space)
    // stays the edit's.
    TMainMenu* Menu = nullptr;
    // Runs the action whose short cut is key, when enabled; false when no action has key.
    bool PressShortCut(const TShortCut& key);
    // The client area lies below the menu bar, whose height the front end tells.
    int ClientHeight() const override { return Height() - m_menuBarHeight; }
    void SetMenuBarHeight(int height) { m_menuBarHeight = height; }

    // Called by a control below this form that is being destroyed.
    void ControlGone(TControl* control);

private:
    bool CloseQuery();
    void DoShow();
    void DoHide();
    int m_modalResult = 0;
    bool m_modal = false;
    bool m_acceptFiles = false;
    bool m_shown = false;
    TPosition m_position = poDesigned;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TWindowState m_windowState = wsNormal;
    TControl* m_activeControl = nullptr;
    int m_menuBarHeight = 0;
};
