#pragma once
// The observer through which a front end mirrors a control. The control calls
// it whenever its state changes from code; the front end changes the control
// only through the control's setters and user-action calls.
class TControl;

class TControlView {
public:
    virtual ~TControlView() = default;
    // Any property of the control changed (text, value, items, bounds, visibility ...).
    virtual void StateChanged(TControl* control) = 0;
    // The control's picture changed (a canvas was drawn on).
    virtual void Repaint(TControl* control) = 0;
    // The control is being destroyed; the view must drop it.
    virtual void ControlDestroyed(TControl* control) = 0;
};
