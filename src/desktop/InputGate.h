#pragma once
// TInputGate: lets Qt run its pending events while a handler is busy (a
// conversion polling for Esc): paints and timers go on, but the user's input
// to the windows is swallowed, and a press of Esc is noticed.
#include <QObject>

// The property of a widget whose mouse clicks go through while input is swallowed.
constexpr const char* kRespondsWhileBusy = "respondsWhileBusy";

class TInputGate : public QObject {
public:
    TInputGate();
    ~TInputGate() override;
    // Runs the pending events with input swallowed; true when Esc was pressed meanwhile.
    bool Pump();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // True while Pump runs.
    bool m_closed = false;
    bool m_escape = false;
};
