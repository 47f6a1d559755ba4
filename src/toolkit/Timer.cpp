/*
 * Keeps the platform's timer in step with the interval and the enabled flag: a change of either
 * goes through Restart, which stops a running timer before starting it anew.
 */
#include "toolkit/Timer.h"
#include "toolkit/Platform.h"

TTimer::~TTimer()
{
    if (m_running && HasPlatform())
        Platform()->StopTimer(*this);
}

void TTimer::SetInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    Restart();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Restart();
}

void TTimer::Restart()
{
    if (!HasPlatform())
        return;
    if (m_running)
        Platform()->StopTimer(*this);
    // An interval of 0 or less stops the timer while Enabled stays true.
    m_running = m_enabled && m_interval > 0;
    if (m_running)
        Platform()->StartTimer(*this);
}

void TTimer::Fire()
{
    if (m_running && OnTimer)
        OnTimer(this);
}
