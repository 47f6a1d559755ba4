/*
 * Drives a borrowed progress bar for one loop: construction sets its range and step of 1, finished
 * units move it on, and destruction clears it however the scope ends.
 */
#include "proc/frame/UnitProgress.h"

#include "toolkit/Application.h"
#include "toolkit/RangeControls.h"

TUnitProgress::TUnitProgress(TProgressBar& Bar, int Units) : m_bar(Bar)
{
    m_bar.SetPosition(0);
    m_bar.SetMin(0);
    m_bar.SetMax(Units);
    m_bar.SetStep(1);
}

TUnitProgress::~TUnitProgress()
{
    m_bar.SetPosition(0);
}

void TUnitProgress::Restart()
{
    m_bar.SetPosition(0);
}

void TUnitProgress::Step()
{
    m_bar.StepIt();
}

bool TUnitProgress::StepAndPollEscape()
{
    m_bar.StepIt();
    return Application->PollEscape();
}
