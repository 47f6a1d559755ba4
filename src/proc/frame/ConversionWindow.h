#pragma once
// What a conversion may ask of the window that runs it.

class TConversionWindow {
public:
    // Whether the window shows the wait (hourglass) cursor.
    virtual bool ShowsWaitCursor() const = 0;
    virtual void ShowWaitCursor(bool Wait) = 0;

protected:
    ~TConversionWindow() = default;
};

// Shows the wait cursor for its lifetime and then puts back the cursor it found.
class TWaitCursor {
public:
    explicit TWaitCursor(TConversionWindow& Window) : m_window(Window), m_waited(Window.ShowsWaitCursor())
    {
        m_window.ShowWaitCursor(true);
    }
    ~TWaitCursor() { m_window.ShowWaitCursor(m_waited); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    TConversionWindow& m_window;
    bool m_waited;
};
