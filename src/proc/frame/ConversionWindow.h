#pragma once
// What a conversion may ask of the window that runs it.
#include <string>

class TConversionWindow {
public:
    // Whether the window shows the wait (hourglass) cursor.
    virtual bool ShowsWaitCursor() const = 0;
    virtual void ShowWaitCursor(bool Wait) = 0;
    // The channel (0 left, 1 right) the convolution window is cut from when
    // path is a stereo sound file; 0 for any other file. A window that does
    // not ask keeps the left channel.
    virtual int ConvolutionChannel(const std::string& /*path*/) { return 0; }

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
