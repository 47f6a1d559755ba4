#include "proc/frame/BarProgress.h"

#include "toolkit/Application.h"
#include "toolkit/RangeControls.h"

void TBarProgress::Begin(int Units)
{
    m_bar.SetPosition(0);
    m_bar.SetMin(0);
    m_bar.SetMax(Units);
    m_bar.SetStep(1);
}

void TBarProgress::Reach(int Done)
{
    m_bar.SetPosition(Done);
}

void TBarProgress::Step()
{
    m_bar.StepIt();
}

bool TBarProgress::EscapePressed()
{
    return Application->PollEscape();
}

void TBarProgress::End()
{
    m_bar.SetPosition(0);
}
