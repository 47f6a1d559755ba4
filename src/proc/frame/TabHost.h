#pragma once
// What the handlers of a tab's own controls may ask of the window that shows the tab.

class TProcessor;

class TTabHost {
public:
    // The window's current conversion; null without one.
    virtual TProcessor* Conversion() = 0;

protected:
    ~TTabHost() = default;
};
