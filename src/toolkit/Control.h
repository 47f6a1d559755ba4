#pragma once
// TControl: a plain object with state, a parent, children in creation order
// and event handlers. Setting state from code notifies the view; which
// handlers fire is decided by each control class.
#include "toolkit/Object.h"
#include <string>
#include <vector>

class TControlView;
class TForm;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TCursor { crDefault, crCross, crHourGlass, crHandPoint };

class TControl : public TObject {
public:
    TControl() = default;
    ~TControl() override;
    std::string ClassName() const override { return "TControl"; }

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

    // Caption and Text are one string, as in the classic toolkit.
    const std::string& Caption() const { return m_text; }
    void SetCaption(const std::string& caption) { SetText(caption); }
    const std::string& Text() const { return m_text; }
    void SetText(const std::string& text);

    const std::string& Hint() const { return m_hint; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetLeft(int left) { SetBounds(left, m_top, m_width, m_height); }
    void SetTop(int top) { SetBounds(m_left, top, m_width, m_height); }
    void SetWidth(int width) { SetBounds(m_left, m_top, width, m_height); }
    void SetHeight(int height) { SetBounds(m_left, m_top, m_width, height); }
    // A change of size fires OnResize.
    void SetBounds(int left, int top, int width, int height);
    // A control has no frame: its client area is its whole size.
    int ClientWidth() const { return m_width; }
    virtual int ClientHeight() const { return m_height; }
    void SetClientWidth(int width) { SetWidth(width); }
    void SetClientHeight(int height) { SetHeight(height); }

    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);
    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor);
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    // Takes the user's clicks also while a handler is busy (a Stop button);
    // other input waits, and is swallowed, until the handler ends.
    bool RespondsWhileBusy() const { return m_respondsWhileBusy; }
    void SetRespondsWhileBusy(bool responds) { m_respondsWhileBusy = responds; }

    TControl* Parent() const { return m_parent; }
    void SetParent(TControl* parent);
    const std::vector<TControl*>& Controls() const { return m_children; }
    int ControlCount() const { return static_cast<int>(m_children.size()); }
    // The form this control lies on (itself for a form), or nullptr.
    TForm* ParentForm();

    TControlView* View() const { return m_view; }
    void SetView(TControlView* view) { m_view = view; }
    // Tells the view to repaint the control's picture.
    void Repaint();
    // Makes this control the active control of its form.
    void SetFocus();

    // User actions, called by a front end (and by tests acting as the user).
    virtual void Click();
    void DblClick();
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseMove(TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void MouseWheel(TShiftState shift, int delta, int x, int y);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;

protected:
    // Tells the view that the state changed.
    void Changed();
    // Stores value in field and tells the view, when it differs; true then.
    template <class T> bool ChangeState(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        Changed();
        return true;
    }
    // Hooks for subclasses.
    virtual void TextChanged() {}
    virtual void ChildAdded(TControl*) {}
    virtual void ChildRemoved(TControl*) {}
    static void Fire(const TNotifyEvent& handler, TObject* sender)
    {
        if (handler)
            handler(sender);
    }

private:
    // Takes this control out of its parent's children.
    void LeaveParent();
    std::string m_name;
    std::string m_text;
    std::string m_hint;
    bool m_showHint = false;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_respondsWhileBusy = false;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    TAlign m_align = alNone;
    TCursor m_cursor = crDefault;
    int m_tag = 0;
    TControl* m_parent = nullptr;
    std::vector<TControl*> m_children;
    TControlView* m_view = nullptr;
};

// The control named name among root and everything below it, or null.
TControl* FindControl(TControl& root, const std::string& name);
