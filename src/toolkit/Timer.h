#pragma once
// TTimer: fires OnTimer every Interval milliseconds while Enabled, through the
// platform's timer service.
#include "toolkit/Object.h"

class TTimer : public TObject {
public:
    // Starts at once (enabled, 1000 ms) when a platform is installed.
    TTimer() { Restart(); }
    ~TTimer() override;
    std::string ClassName() const override { return "TTimer"; }
    int Interval() const { return m_interval; }
    void SetInterval(int ms);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Called by the platform when the interval has passed.
    void Fire();

    TNotifyEvent OnTimer;

private:
    void Restart();
    int m_interval = 1000;
    bool m_enabled = true;
    bool m_running = false;
};
