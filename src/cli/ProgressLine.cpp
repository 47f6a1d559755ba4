/*
 * Shows a progress bar's position as a percentage on one terminal line that is rewritten in place.
 * Attach makes this object the bar's view, so that the bar's changes arrive in StateChanged, until
 * Detach or the bar's destruction ends the link.
 */
#include "cli/ProgressLine.h"

#include "toolkit/RangeControls.h"

TProgressLine::TProgressLine(std::ostream& out, bool shown) : m_out(out), m_shown(shown) {}

TProgressLine::~TProgressLine()
{
    Detach();
}

void TProgressLine::Attach(TProgressBar& bar)
{
    // Lets go of an earlier bar, so one at most reports here.
    Detach();
    m_bar = &bar;
    bar.SetView(this);
}

void TProgressLine::Detach()
{
    if (m_bar)
        m_bar->SetView(nullptr);
    m_bar = nullptr;
    Clear();
}

void TProgressLine::Clear()
{
    // A negative percentage means that nothing is shown.
    if (m_percent < 0)
        return;
    // Returns to the line's start and erases to its end.
    m_out << "\r\033[K" << std::flush;
    m_percent = -1;
}

void TProgressLine::StateChanged(TControl* control)
{
    if (!m_shown || control != m_bar)
        return;
    // Widened so that neither the difference nor the product by 100 overflows int. From 0 to 200,
    // position 50 gives 25; an empty range gives 0.
    const long long span = static_cast<long long>(m_bar->Max()) - m_bar->Min();
    const long long done = static_cast<long long>(m_bar->Position()) - m_bar->Min();
    const int percent = span > 0 ? static_cast<int>(done * 100 / span) : 0;
    if (percent == m_percent)
        return;
    // The bar going back to its start ends the figure.
    if (percent == 0 && m_percent > 0) {
        Clear();
        return;
    }
    m_percent = percent;
    m_out << "\rConverting: " << percent << "%" << std::flush;
}

void TProgressLine::ControlDestroyed(TControl* control)
{
    // Forgotten so that a later Detach does not call into a destroyed bar.
    if (control == m_bar)
        m_bar = nullptr;
}
