/*
 * Drives the progress bar from a conversion's loops and estimates the time left. Two clocks are
 * kept: the run's start decides when the figures may appear, the loop's start, set by Begin, feeds
 * the estimate. Reach and Step move the bar first, because ShowFigures reads the progress back
 * from it.
 */
#include "proc/frame/BarProgress.h"

#include "toolkit/Application.h"
#include "toolkit/Platform.h"
#include "toolkit/RangeControls.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The figures show once a run has taken this long.
constexpr std::int64_t kQuietMilliseconds = 500;

} // namespace

std::string ProgressFigures(int Percent, double SecondsLeft)
{
    // Rounding up comes before the choice of form, so 59.3 gives "1 min 0 s" and not "60 s".
    const auto left = static_cast<long long>(std::ceil(SecondsLeft));
    std::string time = left < 60 ? std::to_string(left) + " s"
                                 : std::to_string(left / 60) + " min " + std::to_string(left % 60) + " s";
    return std::to_string(Percent) + " %, " + time + " left";
}

void TBarProgress::StartRun()
{
    m_runStart = Platform()->Milliseconds();
    m_running = true;
    m_stopRequested = false;
}

void TBarProgress::EndRun()
{
    m_runEnd = Platform()->Milliseconds();
    m_running = false;
    m_bar.SetCaption("");
}

double TBarProgress::RunSeconds() const
{
    // Before the first run both times are 0, and so is the answer.
    const std::int64_t end = m_running ? Platform()->Milliseconds() : m_runEnd;
    return static_cast<double>(end - m_runStart) / 1000.0;
}

void TBarProgress::Begin(int Units)
{
    m_bar.SetPosition(0);
    m_bar.SetMin(0);
    m_bar.SetMax(Units);
    m_bar.SetStep(1);
    m_loopStart = Platform()->Milliseconds();
}

void TBarProgress::Reach(int Done)
{
    m_bar.SetPosition(Done);
    ShowFigures();
}

void TBarProgress::Step()
{
    m_bar.StepIt();
    ShowFigures();
}

bool TBarProgress::EscapePressed()
{
    // Reading the request clears it, so one Stop is reported once.
    return Application->PollEscape() || std::exchange(m_stopRequested, false);
}

void TBarProgress::End()
{
    m_bar.SetPosition(0);
    m_bar.SetCaption("");
}

void TBarProgress::ShowFigures()
{
    const std::int64_t now = Platform()->Milliseconds();
    // Within a run the quiet time is not counted afresh for each loop, so later loops can show
    // figures at once.
    if (now - (m_running ? m_runStart : m_loopStart) < kQuietMilliseconds)
        return;
    const int done = m_bar.Position() - m_bar.Min();
    const int units = m_bar.Max() - m_bar.Min();
    // Leaves the fraction above 0 for the division below.
    if (done <= 0 || units <= 0)
        return;
    // At 25 of 100 units after 4 s the fraction is 0.25 and the time left 4 * 0.75 / 0.25 = 12 s.
    const double fraction = std::min(1.0, static_cast<double>(done) / units);
    const double spent = static_cast<double>(now - m_loopStart) / 1000.0;
    m_bar.SetCaption(ProgressFigures(static_cast<int>(fraction * 100.0), spent * (1.0 - fraction) / fraction));
}
