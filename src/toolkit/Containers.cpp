/*
 * Stores the containers' own state and notifies the view.
 */
#include "toolkit/Containers.h"

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    ChangeState(m_bevelOuter, bevel);
}

void TScrollBox::ScrollTo(int x, int y)
{
    m_scrollPos = {x, y};
    // Counts repeats of the same point too, so a view can tell a new request from an old one.
    ++m_scrollRequests;
    Changed();
}
