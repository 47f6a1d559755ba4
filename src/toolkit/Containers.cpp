#include "toolkit/Containers.h"

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    if (bevel == m_bevelOuter) return;
    m_bevelOuter = bevel;
    Changed();
}
