#pragma once
// TControlMirror: the widget that shows one control. It copies the control's
// state into the widget whenever the control reports a change, and turns the
// user's actions on the widget into calls of the control's setters and
// user-action functions, run through the exception dispatcher.
#include "toolkit/ControlView.h"
#include <QRect>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

class QWidget;
class TControl;

class TControlMirror : public TControlView {
public:
    TControlMirror(TControl& control, QWidget* widget);
    ~TControlMirror() override;
    TControlMirror(const TControlMirror&) = delete;
    TControlMirror& operator=(const TControlMirror&) = delete;

    TControl* Control() const { return m_control; }
    QWidget* Widget() const { return m_widget; }
    // Where the widgets of the children live.
    virtual QWidget* ChildHost() const;
    // The part of the child host that the children share.
    virtual QRect ClientRect() const;

    TControlMirror* ParentMirror() const { return m_parent; }
    const std::vector<TControlMirror*>& Children() const { return m_children; }
    void AddChild(TControlMirror* child);

    // The size the control asks for: set in the description or from code, 0 where unset.
    QSize WantedSize() const { return m_wanted; }
    // The size the widget needs to show its content.
    virtual QSize PreferredSize() const;
    // The height the widget needs at width w.
    virtual int HeightForWidth(int w) const;
    // Puts widget and control at r, in the parent's client coordinates.
    void Place(const QRect& r);
    // Lays the children out in the client rectangle.
    virtual void LayoutChildren();

    // Copies every part of the control's state into the widget.
    void Refresh();

    void StateChanged(TControl* control) override;
    void Repaint(TControl* control) override;
    void ControlDestroyed(TControl* control) override;

protected:
    // Copies the state of the control's own kind into the widget.
    virtual void Sync() {}
    // Runs a user's action on the control through the exception dispatcher,
    // then brings the widget back in line with the control.
    void UserAction(const std::function<void()>& action);
    // True while the mirror writes into the widget (widget signals are then not the user's).
    bool Syncing() const { return m_syncing; }
    // Whether the control's hint shows as a tooltip.
    virtual bool HintShown() const;
    // Shows or hides the widget as the control's Visible says.
    virtual void ApplyVisible(bool visible);

private:
    void SyncCommon();
    void RemoveChild(TControlMirror* child);
    TControl* m_control;
    QWidget* m_widget;
    TControlMirror* m_parent = nullptr;
    std::vector<TControlMirror*> m_children;
    QSize m_wanted;
    QRect m_placed;
    bool m_placing = false;
    bool m_syncing = false;
    bool m_lastVisible = true;
    int m_lastAlign = 0;
    std::string m_lastText;
};

// Text for Qt from the toolkit's UTF-8 text.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);
